#pragma once
// The language of a run, put in place for every window: the game's own
// texts (the catalogue, through Qt's translation of it: translations/), the
// texts of Qt's own dialogs (はい/いいえ or Yes/No), and the built-in
// pictures that carry words. Japanese is the catalogue's own language: its
// texts are shown as written, with Qt's Japanese translation.
//
// One language holds at a time. A second QtLanguage (a test that looks at
// the English windows) puts its own in place and, when it goes, the one
// before it again.

#include "shell/Language.h"

#include <QTranslator>

class QtLanguage {
public:
    explicit QtLanguage(Language language);
    ~QtLanguage();
    QtLanguage(const QtLanguage&) = delete;
    QtLanguage& operator=(const QtLanguage&) = delete;

    Language language() const { return language_; }
    // The game's translation was found and put in place (always, for
    // Japanese, which needs none).
    bool hasGameTexts() const { return language_ == Language::Japanese || gameLoaded_; }

private:
    void install();
    void uninstall();

    Language language_;
    QTranslator game_;
    QTranslator qt_;
    bool gameLoaded_ = false;
    bool qtLoaded_ = false;
    QtLanguage* before_ = nullptr;
};

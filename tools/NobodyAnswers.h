#pragma once

// Nobody is at the screen while a tool runs the game: messages are taken as
// read, questions answered No, modal windows closed.

#include "qt/QtModal.h"

#include <QDialog>
#include <QString>

class NobodyAnswers : public ModalAnswerer {
public:
    void message(const QString&) override {}
    bool question(const QString&) override { return false; }
    void dialog(QDialog&) override {}
};

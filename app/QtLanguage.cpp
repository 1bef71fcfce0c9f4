#include "app/QtLanguage.h"

#include "qt/QtInterfaceLanguage.h"
#include "texts/CatalogueText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace {

QtLanguage* gCurrent = nullptr;

// A text of the catalogue in the language of Qt's installed translators.
std::string TranslateByQt(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

QtLanguage::QtLanguage(Language language) : language_(language)
{
    const QString code = QString::fromLatin1(LanguageCode(language));
    // The game's texts: built in by CMake (qt_add_translations) under :/i18n.
    if (language != Language::Japanese)
        gameLoaded_ = game_.load(QStringLiteral(":/i18n/flipstakes_%1.qm").arg(code));
    // Qt's own: English is Qt's source language; the others come from
    // Debian's qt6-translations-l10n, when installed.
    if (language != Language::English)
        qtLoaded_ = qt_.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    before_ = gCurrent;
    if (before_)
        before_->uninstall();
    install();
    gCurrent = this;
}

QtLanguage::~QtLanguage()
{
    uninstall();
    gCurrent = before_;
    if (before_)
        before_->install();
}

void QtLanguage::install()
{
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
    if (gameLoaded_) {
        QCoreApplication::installTranslator(&game_);
        SetTranslateFunction(&TranslateByQt);
    } else {
        SetTranslateFunction(nullptr);
    }
    SetInterfaceLanguage(QString::fromLatin1(LanguageCode(language_)));
}

void QtLanguage::uninstall()
{
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
    SetTranslateFunction(nullptr);
    SetInterfaceLanguage(QString::fromLatin1(LanguageCode(Language::Japanese)));
}

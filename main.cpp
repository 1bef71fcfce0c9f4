// Flipstakes: a card game for two players at one computer.

#include "platform/QtProgram.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the run ends through the menu or a game window

    // Standard buttons in Japanese: はい(&Y) / いいえ(&N).
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);

    QtProgram program(QCoreApplication::applicationDirPath().toStdString());
    program.start();
    return app.exec();
}

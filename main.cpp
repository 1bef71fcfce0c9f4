// Flipstakes: a card game for two players at one computer.

#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/QtDataFolderLock.h"
#include "platform/QtMessageFilter.h"
#include "shell/QtProgram.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <malloc.h>

int main(int argc, char* argv[])
{
    // Large blocks (a decoded title frame is 131 KB) go back to the system as
    // soon as they are freed. Left to itself, glibc raises this threshold the
    // first time such a block is freed, and later ones then stay in the heap:
    // the title's 3.5 MB of frames would be held for the whole run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    SilenceHarmlessPlatformMessages();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the run ends through the menu or a game window

    // Standard buttons in Japanese: はい(&Y) / いいえ(&N).
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);

    // The program's folder as the system's bytes (a QString would mangle a
    // name that is not UTF-8).
    std::string programFolder = RunningProgramFolder();
    if (programFolder.empty())
        programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::string dataFolder = ChooseDataFolder(programFolder);
    // One running copy per data folder: a second start says so and ends.
    const auto lock = LockDataFolderForRun(dataFolder);
    if (!lock)
        return 1;
    QtProgram program(programFolder, nullptr, dataFolder);
    program.start();
    return app.exec();
}

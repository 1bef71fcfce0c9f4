// Flipstakes: a card game for two players at one computer.

#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "qt/QtDataFolderLock.h"
#include "qt/QtMessageFilter.h"
#include "qt/QtModal.h"
#include "shell/CommandLine.h"
#include "shell/FormerInstallFiles.h"
#include "app/QtLanguage.h"
#include "app/QtProgram.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <system_error>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // Where this copy's card pictures and sound lie, and what it writes
    // where: FLIPSTAKES_INSTALLED_DATA is the data folder of an installed
    // program, relative to the program's folder (cmake/Install.cmake).
    // The program's folder is taken as the system's bytes (a QString would
    // mangle a name that is not UTF-8).
    std::string executableFolder = RunningProgramFolder();
    if (executableFolder.empty()) {
        std::error_code ignored;
        executableFolder = std::filesystem::current_path(ignored).native();
    }
    const GameCopy copy = FindGameCopy(executableFolder, FLIPSTAKES_INSTALLED_DATA, FLIPSTAKES_BUILT_FOR_THE_SYSTEM);

    // --help and --version before Qt, which would need a display.
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.request != CommandLineRequest::Play) {
        const std::string dataFolder = DataFolderFor(copy, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        return AnswerCommandLine(command, FLIPSTAKES_VERSION, copy.programFolder, dataFolder, std::cout, std::cerr);
    }

    // Large blocks (a decoded title frame is 131 KB) go back to the system as
    // soon as they are freed. Left to itself, glibc raises this threshold the
    // first time such a block is freed, and later ones then stay in the heap:
    // the title's 3.5 MB of frames would be held for the whole run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    SilenceHarmlessPlatformMessages();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the run ends through the menu or a game window

    // The language of the windows, Qt's standard buttons included (はい(&Y) /
    // いいえ(&N) in Japanese): the desktop's, or --language for this run.
    const QtLanguage language(command.language.value_or(LanguageFor(LocaleVariablesOfThisProcess())));

    // An installed game starts in its data folder, as its shortcut always
    // did, so the card-back chooser opens on the card sets installed with it.
    if (copy.kind != CopyKind::BuildFolder) {
        std::error_code ignored;
        std::filesystem::current_path(copy.programFolder, ignored);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flipstakes.Flipstakes"));
    const std::string dataFolder = ChooseDataFolder(copy);
    // One running copy per data folder: a second start says so and ends.
    const auto lock = LockDataFolderForRun(dataFolder);
    if (!lock)
        return 1;
    // A copy installed over the game's 1.0 finds its players where that
    // version kept them: one user's own, and root's of the package. A
    // carrying-over cut short is said, and goes on at the next start.
    if (const std::string former = FormerFolderToCarryOver(copy, geteuid() == 0); !former.empty()) {
        if (const CarryOverResult carried = CarryOverFormerFiles(former, dataFolder); !carried.complete)
            ShowMessage(nullptr, QString::fromStdString(CarryOverCutShortMessage(former, carried.errorNumber)));
    }
    QtProgram program(copy.programFolder, nullptr, dataFolder);
    program.start();
    return app.exec();
}

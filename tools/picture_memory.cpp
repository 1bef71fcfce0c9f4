// Measures what pictures cost in memory and time: a card set of large
// pictures is shown as a game shows it, every face turned on the two-player
// table, then the set's backs in the card-back chooser. Prints the resident
// memory before, the peak, the memory kept afterwards and the time taken.
//
//   flipstakes_picture_memory SET_FOLDER
//
// SET_FOLDER holds card1.gif to card52.gif, ura0.gif to ura6.gif and a set
// file big.ura naming seven backs; tools/make_big_card_set.py makes one.
// Runs on the platform it is given: offscreen unless QT_QPA_PLATFORM says
// otherwise; QT_SCALE_FACTOR=2 shows the pictures of a high-density screen.

#include "NobodyAnswers.h"
#include "ScratchProgramFolder.h"
#include "windows/frmMain.h"
#include "qt/QtModal.h"
#include "qt/QtPictures.h"
#include "rules/TableDeal.h"
#include "app/QtProgram.h"
#include "windows/frmCopyRight.h"
#include "windows/frmUra.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Resident memory now, in MB.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

double PeakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: flipstakes_picture_memory SET_FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // as the program does
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    std::string setFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString() + "/";

    const ScratchProgramFolder scratch(QStringLiteral("flipstakes-picture-memory"));
    if (!scratch.isValid())
        return 1;
    const QString folder = scratch.path();

    NobodyAnswers nobody;
    SetModalAnswerer(&nobody);
    QtProgram program(folder.toStdString());
    program.setEndProgramHandler([] {});
    program.mainMenu().showCentred();
    program.settings().cardFolder = setFolder;
    program.settings().cardBackPath = setFolder + "ura1.gif";
    QApplication::processEvents();
    const double before = ResidentMegabytes();

    // A game: the table dealt with the set's back, then every card turned
    // face up, one after the other, each with its repaint.
    auto start = std::chrono::steady_clock::now();
    TwoPlayerGame& game = program.twoPlayerGame();
    game.DealTwoPlayerTable();
    PlayerRecord first, second;
    first.playerName = "あきら";
    second.playerName = "ゆう";
    game.seatPlayers({first, second});
    program.showTwoPlayerGame();
    frmMain& window = program.twoPlayerWindow();
    window.repaint();
    TableView view = ViewOf(game.state());
    for (int position = 1; position <= 52; ++position) {
        view.board[position].faceUp = true;
        window.showView(view);
        window.repaint();
        QApplication::processEvents();
    }
    const double gameSeconds = SecondsSince(start);
    const double afterGame = ResidentMegabytes();

    // The chooser with the set's seven backs.
    start = std::chrono::steady_clock::now();
    {
        frmUra chooser(program);
        chooser.show();
        chooser.Dir1->setPath(QString::fromStdString(setFolder));
        chooser.File1->pickFile(QStringLiteral("big.ura"));
        chooser.repaint();
        QApplication::processEvents();
    }
    const double chooserSeconds = SecondsSince(start);

    std::printf("resident before the game      %8.1f MB\n", before);
    std::printf("resident after every face     %8.1f MB  (%.2f s)\n", afterGame, gameSeconds);
    std::printf("resident after the chooser    %8.1f MB  (%.2f s)\n", ResidentMegabytes(), chooserSeconds);
    std::printf("peak resident                 %8.1f MB\n", PeakMegabytes());
    std::printf("pictures decoded              %8d\n", DecodedPictureCount());
    return 0;
}

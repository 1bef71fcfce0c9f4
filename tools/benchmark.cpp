// Times the two things a player waits on during a game, in the program
// itself, with the picture cache warm: a deal onto the shown frmMain and a
// card turn, each with the repaint of the window that shows it. The turn is
// timed as the program plays it, keeping the game in progress in the data
// folder once the card is drawn, and again without keeping it; for each, the
// time until the turned card's cell is painted, and the whole turn with the
// keeping. Prints the median and the 90th percentile of many runs.
//
//   flipstakes_benchmark [RUNS]
//
// Runs on the platform it is given (tools/benchmark.sh runs it under Xvfb),
// in a program folder of its own under /tmp with the card pictures and the
// sound linked from the source tree, which is also the data folder the game
// in progress is kept in. Every message box is answered at once.
//
// Under callgrind, only the timed parts are counted, and the counts are
// written after the deals and after the turns, each as a part of its own:
//
//   valgrind --tool=callgrind --collect-atstart=no flipstakes_benchmark 100

#include "NobodyAnswers.h"
#include "ScratchProgramFolder.h"
#include "windows/frmMain.h"
#include "platform/ProgramFolder.h"
#include "qt/QtModal.h"
#include "qt/QtPictures.h"
#include "app/QtProgram.h"
#include "shell/GameSession.h"
#include "windows/frmCopyRight.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

#include <malloc.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The moment a widget last began to paint.
class PaintClock : public QObject {
public:
    Clock::time_point painted{};

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = Clock::now();
        return false;
    }
};

struct Samples {
    std::vector<double> total;
    std::vector<double> procedure; // the game's procedure with the labels it sets
    std::vector<double> repaint;   // the repaint of the window afterwards
};

double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void ReportShown(const char* what, const std::vector<double>& samples)
{
    std::printf("%-34s median %.3f ms  p90 %.3f ms  (%zu runs)\n", what, Quantile(samples, 0.5),
        Quantile(samples, 0.9), samples.size());
}

void Report(const char* what, const Samples& samples)
{
    std::printf("%-34s median %.3f ms  p90 %.3f ms  (procedure %.3f + repaint %.3f; %zu runs)\n", what,
        Quantile(samples.total, 0.5), Quantile(samples.total, 0.9), Quantile(samples.procedure, 0.5),
        Quantile(samples.repaint, 0.5), samples.total.size());
}

} // namespace

int main(int argc, char* argv[])
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // as the program does
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    const ScratchProgramFolder scratch(QStringLiteral("flipstakes-benchmark"));
    if (!scratch.isValid())
        return 1;
    const QString folder = scratch.path();

    NobodyAnswers nobody;
    SetModalAnswerer(&nobody);
    Samples deals;
    Samples turns;
    Samples turnsNotKept;
    std::vector<double> shown;        // until the turned card's cell is painted
    std::vector<double> shownNotKept;
    {
        QtProgram program(folder.toStdString());
        program.setEndProgramHandler([] {});
        TwoPlayerGame& game = program.twoPlayerGame();
        // A deal onto the shown table: the game's deal, and the window
        // showing the new table.
        auto deal = [&](frmMain& window) {
            game.DealTwoPlayerTable();
            window.showGame();
        };

        // The menu's Load reads the settings; the two players are seated as
        // the selection seats them, and the game window is shown.
        frmCopyRight& menu = program.mainMenu();
        menu.showCentred();
        game.DealTwoPlayerTable();
        PlayerRecord first, second;
        first.playerName = "あきら";
        second.playerName = "ゆう";
        game.seatPlayers({first, second});
        program.showTwoPlayerGame();
        frmMain& window = program.twoPlayerWindow();
        QApplication::processEvents();

        // A warm cache: the back and every face decoded once, every cell
        // painted once.
        for (int card = 1; card <= 52; ++card)
            LoadPictureFile(TwoPlayerFacePath(program.settings().cardFolder, program.deck()[card].imageNumber),
                window.devicePixelRatioF());
        for (int position = 1; position <= 52; ++position) {
            deal(window);
            window.Image1_Click(position);
            window.repaint();
        }
        QApplication::processEvents();
        const int decodedWarm = DecodedPictureCount();

        for (int run = 0; run < runs; ++run) {
            auto start = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            deal(window);
            CALLGRIND_TOGGLE_COLLECT;
            const double procedure = MillisecondsSince(start);
            auto painted = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            window.repaint();
            CALLGRIND_TOGGLE_COLLECT;
            const double repaint = MillisecondsSince(painted);
            deals.total.push_back(MillisecondsSince(start));
            deals.procedure.push_back(procedure);
            deals.repaint.push_back(repaint);
            QApplication::processEvents();
        }
        CALLGRIND_DUMP_STATS_AT("deal with its repaint");

        // The first card of a fresh deal: a face-down card, never a bust or a
        // 21. As the program plays it (the click, through the run's session,
        // which keeps the game), and through a session that keeps nothing,
        // presented by the same window; the two alternate, so that a busy
        // machine weighs on both alike.
        GameSession notKeeping(game, folder.toStdString());
        PaintClock cellPainted;
        for (int run = 0; run < 2 * runs; ++run) {
            deal(window);
            window.repaint();
            QApplication::processEvents();
            const int position = 1 + (run / 2 * 19) % 52;
            const bool kept = run % 2 == 0;
            window.Image1[position]->installEventFilter(&cellPainted);
            auto start = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            if (kept)
                window.Image1_Click(position);
            else
                window.present(notKeeping.play(Move::turnCard(position)));
            CALLGRIND_TOGGLE_COLLECT;
            const double procedure = MillisecondsSince(start);
            auto painted = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            window.repaint();
            CALLGRIND_TOGGLE_COLLECT;
            const double repaint = MillisecondsSince(painted);
            window.Image1[position]->removeEventFilter(&cellPainted);
            Samples& samples = kept ? turns : turnsNotKept;
            samples.total.push_back(MillisecondsSince(start));
            samples.procedure.push_back(procedure);
            samples.repaint.push_back(repaint);
            (kept ? shown : shownNotKept)
                .push_back(std::chrono::duration<double, std::milli>(cellPainted.painted - start).count());
            QApplication::processEvents();
        }
        CALLGRIND_DUMP_STATS_AT("card turn with its repaint");
        if (DecodedPictureCount() != decodedWarm)
            std::printf("note: %d pictures decoded during the timed runs\n", DecodedPictureCount() - decodedWarm);
    }
    SetModalAnswerer(nullptr);

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    Report("deal onto frmMain with repaint", deals);
    ReportShown("card drawn after a turn, kept", shown);
    ReportShown("card drawn after a turn, not kept", shownNotKept);
    Report("card turn with repaint, game kept", turns);
    Report("card turn with repaint, not kept", turnsNotKept);
    return 0;
}

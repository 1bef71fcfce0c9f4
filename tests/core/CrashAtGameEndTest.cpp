// The game killed at the end of a two-player game, while both players'
// files are saved: a child process plays the last stop of a game again and
// again, each game seating the two players from their files, and is killed
// with SIGKILL at random moments. Each file is whole after every kill, and
// the two files almost always count the same games: both temporary files
// are written before either is renamed, so only a kill in the moment
// between the two renames leaves one file updated and the other not. Runs
// with a timeout.

#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "shell/GameSession.h"

#include "KilledChild.h"

#include <chrono>
#include <random>
#include <unistd.h>

namespace {

// One two-player game from the seating to its last stop: both players are
// read from their files and seated, every card but one is gone, and seat 0
// turns it and stops, which ends the game and writes both files.
void PlayOneGame(const std::string& folder, TwoPlayerGame& twoPlayer)
{
    SelectionState selection;
    for (int seat = 0; seat < 2; ++seat) {
        const auto record = ReadPlayerRecord(folder, static_cast<std::int16_t>(seat));
        if (!record)
            _exit(3);
        selection.browsedRecord = *record;
        FillSeat(selection, seat);
    }
    twoPlayer.DealTwoPlayerTable();
    twoPlayer.seatPlayers(selection.seats);
    GameState& s = twoPlayer.state();
    for (int p = 2; p <= 52; ++p)
        s.board[p].onTable = false;
    GameSession session(twoPlayer, folder);
    session.play(Move::turnCard(1));
    session.play(Move::stop());
}

TEST(CrashAtGameEndTest, AKillLeavesBothFilesWholeAndAlmostNeverOnlyOneUpdated)
{
    TempFolder folder;
    ASSERT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 0)));
    ASSERT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("ゆう", 1)));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> killAfterMicroseconds(2000, 30000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    int kills = 0;
    int onlyOneUpdated = 0;
    int lastGap = 0;
    while (kills < 100 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(KillWhileRunning(
            [&] {
                FixedStride random{1};
                const Deck deck = BuildDeck();
                TwoPlayerGame twoPlayer{deck, random};
                for (;;)
                    PlayOneGame(folder.path(), twoPlayer);
            },
            std::chrono::microseconds(killAfterMicroseconds(rng))));
        ++kills;

        std::array<PlayerRecord, 2> records;
        for (int id = 0; id < 2; ++id) {
            const auto record = ReadPlayerRecord(folder.path(), static_cast<std::int16_t>(id));
            ASSERT_TRUE(record) << "kill " << kills;
            records[id] = *record;
        }
        // Both files count every game that ended before the kill; a game
        // whose end was cut between the two files counts in one only.
        const int gap = records[0].versusGames - records[1].versusGames;
        if (gap != lastGap)
            ++onlyOneUpdated;
        lastGap = gap;
    }
    RecordProperty("kills", kills);
    RecordProperty("onlyOneUpdated", onlyOneUpdated);
    // Written one after the other, with a flush and the freeing of the old
    // file between them, about half the kills fell between the two files;
    // renamed one right after the other, one kill in a hundred or fewer.
    EXPECT_GE(kills, 50);
    EXPECT_LE(onlyOneUpdated * 10, kills) << onlyOneUpdated << " of " << kills
                                          << " kills left one player's file updated and the other's not";
}

} // namespace

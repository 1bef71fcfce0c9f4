/*
 * Tests that a game between a person and a computer level is saved in the person's file and in a
 * file of the level's own under a negative ID, and that a level without a file reads as a record
 * of zeros. GameFixture supplies the folder, settings, twoPlayer, twoPlayerSession and state the
 * tests use. After the game, the person's and the level's records must agree with each other and
 * with the seats.
 */
#include "TestSupport.h"

#include "games/ComputerPlayer.h"
#include "players/ComputerRecord.h"
#include "players/RecordViewer.h"

namespace {

class ComputerRecordTest : public GameFixture {};

TEST_F(ComputerRecordTest, AGameAgainstTheComputerIsStoredInThePersonsRecordAndInTheLevelsOwn)
{
    // あきら (ID 0) against the strongest level, which has played before.
    PlayerRecord person = NewPlayerRecord("あきら", 0);
    // Earlier totals are set so the checks below can subtract them and see this one game alone.
    person.versusGames = 2;
    person.wins = 1;
    person.losses = 1;
    person.versusTotalScore = 150;
    ASSERT_FALSE(WritePlayerRecord(folder.path(), person));
    // ID -3 is the strong level's, as its file name Flipstakes-3.tsd below shows.
    PlayerRecord strong = NewPlayerRecord("COM（つよい）", -3);
    strong.versusGames = 5;
    strong.wins = 4;
    strong.draws = 1;
    ASSERT_FALSE(WritePlayerRecord(folder.path(), strong));
    settings.nextPlayerId = 1;
    ASSERT_FALSE(SaveSettings(folder.path(), settings));

    // Seated as the selection seats them: the computer in seat 1.
    PlayerRecord computerSeat = ReadComputerRecord(folder.path(), ComputerLevel::Strong);
    EXPECT_EQ(computerSeat, strong);
    // The game count is raised before seating, as the selection does; the files end at 3 and 6, so
    // the session adds no further game.
    AddCapped(computerSeat.versusGames, 1);
    PlayerRecord personSeat = *ReadPlayerRecord(folder.path(), 0);
    AddCapped(personSeat.versusGames, 1);
    twoPlayer.DealTwoPlayerTable();
    twoPlayer.seatPlayers({personSeat, computerSeat});

    // The person turns one card and stops; the computer plays its turns.
    ComputerPlayer computer(ComputerLevel::Strong, 5);
    int moves = 0;
    // The cap of 5000 moves keeps a game that never ends from hanging the test; the gameOver
    // assertion then fails.
    while (!state.gameOver && moves < 5000) {
        const PublicTable table = PublicTableOf(state);
        Move move = Move::stop();
        if (table.seatToMove == 1) {
            move = computer.decide(table);
        } else if (table.turnCardCount == 0) {
            for (int p = 52; p >= 1; --p) {
                if (table.cells[p] == CellShows::Back) {
                    move = Move::turnCard(p);
                    break;
                }
            }
        }
        // Both records are written through the session when the game ends; no write may fail.
        const PlayedMove played = twoPlayerSession.play(move);
        EXPECT_TRUE(played.failedWrites.empty());
        if (const auto seen = SeenCardOf(played.outcome))
            computer.see(*seen);
        ++moves;
    }
    ASSERT_TRUE(state.gameOver);

    const PlayerRecord personAfter = *ReadPlayerRecord(folder.path(), 0);
    const PlayerRecord strongAfter = *ReadPlayerRecord(folder.path(), -3);
    EXPECT_EQ(personAfter, state.seats[0]);
    EXPECT_EQ(strongAfter, state.seats[1]);
    EXPECT_EQ(personAfter.versusGames, 3);
    EXPECT_EQ(strongAfter.versusGames, 6);
    EXPECT_EQ(strongAfter.playerName, "COM（つよい）");
    // One result each, the one the other's opposite.
    EXPECT_EQ(personAfter.wins - 1, strongAfter.losses);
    EXPECT_EQ(personAfter.losses - 1, strongAfter.wins - 4);
    EXPECT_EQ(personAfter.draws, strongAfter.draws - 1);
    EXPECT_EQ(personAfter.wins + personAfter.losses + personAfter.draws, 3);
    // The person's total grows by this game's score.
    EXPECT_EQ(personAfter.versusTotalScore, 150 + state.scores[0]);
    EXPECT_EQ(strongAfter.versusHighScore, state.scores[1]);
    // The level's file takes its negative ID in the name.
    EXPECT_TRUE(FileExists(folder.path() + "/Flipstakes-3.tsd"));

    // The viewer shows the level's record; the next ID the players get is
    // where it was, and the levels' files do not move it.
    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    // From the loaded view, three steps back reach the level's record.
    for (int i = 0; i < 3; ++i)
        viewer.back();
    EXPECT_EQ(viewer.view().versusGames, "6回");
    // Player IDs are unchanged: the levels' files with negative IDs do not count as player files.
    EXPECT_EQ(LoadSettings(folder.path(), folder.path()).settings.nextPlayerId, 1);
    EXPECT_EQ(HighestPlayerFileId(folder.path()), 0);
}

TEST_F(ComputerRecordTest, ALevelWithoutAFileHasARecordOfZerosUnderItsNameAndId)
{
    for (ComputerLevel level : kComputerLevels) {
        const PlayerRecord record = ReadComputerRecord(folder.path(), level);
        // A missing file reads as a new record under the level's spoken name and its ID.
        EXPECT_EQ(record, NewPlayerRecord(Say(ComputerName(level)), ComputerPlayerId(level)));
    }
    EXPECT_EQ(ReadComputerRecord(folder.path(), ComputerLevel::Normal).playerName, "COM（ふつう）");
    EXPECT_EQ(PlayerFilePath(folder.path(), ComputerPlayerId(ComputerLevel::Weak)), folder.path() + "/Flipstakes-1.tsd");
    EXPECT_EQ(ComputerLevelOfId(-2), ComputerLevel::Normal);
    // 0 and -4 lie outside the levels' IDs -1 to -3, so they name no level.
    EXPECT_EQ(ComputerLevelOfId(0), std::nullopt);
    EXPECT_EQ(ComputerLevelOfId(-4), std::nullopt);
}

} // namespace

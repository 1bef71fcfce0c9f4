/*
 * Tests how turning a card and stopping play out in both games: the face shown, the sound, the
 * running total with its Aces recounted, the messages for a bust, for 21 and for a stop, who is
 * paid and how much, the lives lost, and whether the cards go back face down or leave the table.
 * Most tests drive the fixture's turn and stop calls, which play through a session and present on
 * the screen recorder, then check the game state and the recorded screen together. Two tests call
 * RecountedTotal and SortTurnedValues directly on a bare TableState. The one-player fixture
 * rebinds state to the one-player game.
 */
#include "TestSupport.h"

#include "rules/TurnRules.h"

namespace {

constexpr int kSpades = 1, kHearts = 2, kDiamonds = 3, kClubs = 4;
constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;
// Compared exactly with the first recorded message, so the text must match character for
// character.
const std::string kBust = "２1を超えてしまいました";
const std::string kTwentyOne = "おめでとう！２１になりました。";

class TurnRulesTest : public GameFixture {
protected:
    // Stride 1 puts each card at the table position of its deck index, so CardAt gives the
    // position to turn.
    void SetUp() override { startTwoPlayerGame(); }
};

TEST_F(TurnRulesTest, TurningACardShowsItsFacePlaysTheSoundAndAddsItsValue)
{
    // Hearts 7 is 13 x 1 + 7 = 20, which is both its position and the number in its face file.
    const int seven = CardAt(kHearts, 7);
    turnTwo({seven});
    const auto& cell = screen.cell(GameKind::TwoPlayer, seven);
    EXPECT_EQ(cell.picture.kind, CellPicture::Kind::Face);
    EXPECT_EQ(cell.picture.path, folder.path() + "/card/standard/card20.gif");
    EXPECT_EQ(cell.picture.card.value, 7);
    EXPECT_FALSE(cell.clickable);
    // One sound for one turning move, under the program folder's sound directory.
    EXPECT_EQ(screen.playedSounds, std::vector<std::string>{folder.path() + "/sound/card.wav"});
    EXPECT_EQ(state.cardTotal, 7);
    EXPECT_EQ(state.turnCardCount, 1);
    EXPECT_TRUE(state.board[seven].faceUp);
    // The turned card is copied into the first turn slot and is equal to the board card, now face
    // up.
    EXPECT_EQ(state.turnCards[0], state.board[seven]);
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).point, "7");
}

TEST_F(TurnRulesTest, AFaceUpOrTakenCardCannotBeCountedTwice)
{
    const int five = CardAt(kSpades, 5);
    // The second turn of a face-up card is refused: the total and the count stay at one card.
    turnTwo({five, five});
    EXPECT_EQ(state.cardTotal, 5);
    EXPECT_EQ(state.turnCardCount, 1);
    stopTwo();
    // A stop at 5 takes the card off the table, so turning it again must leave the whole state
    // unchanged.
    const GameState before = state;
    turnTwo({five});
    EXPECT_EQ(state, before);
}

TEST_F(TurnRulesTest, TheTwoPlayerGameShowsFacesFromTheChosenCardFolder)
{
    // Changed after the deal, yet used, because the fixture passes the settings on each move.
    settings.cardFolder = "/sets/night/";
    turnTwo({CardAt(kClubs, kKing)});
    // Clubs King is 13 x 3 + 13 = 52.
    EXPECT_EQ(screen.cell(GameKind::TwoPlayer, 52).picture.path, "/sets/night/card52.gif");
}

struct RecountCase {
    const char* name;
    std::vector<int> cards;
    // For each card, the total with its value added, and the total that
    // counts after the card (the Aces recounted when it passed 21).
    std::vector<std::pair<int, int>> totals;
    int total;             // card total afterwards (0 once the turn has ended)
    bool bust;
    bool twentyOne;
};

// Each case deals again and clears the recorder, so messages[0] belongs to that case alone. For
// Ace 5 9, the totals run 11, 16, then 25, which passes 21, so the Ace falls to 1 and 15 counts.
TEST_F(TurnRulesTest, AcesFallBackToOneWhenTheTotalPasses21)
{
    const RecountCase cases[] = {
        {"Ace 5 9", {CardAt(kSpades, kAce), CardAt(kSpades, 5), CardAt(kHearts, 9)}, {{11, 11}, {16, 16}, {25, 15}}, 15,
            false, false},
        {"Ace Ace", {CardAt(kSpades, kAce), CardAt(kHearts, kAce)}, {{11, 11}, {22, 12}}, 12, false, false},
        // Every Ace counts 1 and one of them 11 only if that stays within 21:
        // Ace, Ace, 10 is 12, not a bust at 22.
        {"Ace Ace 10", {CardAt(kSpades, kAce), CardAt(kHearts, kAce), CardAt(kSpades, 10)},
            {{11, 11}, {22, 12}, {22, 12}}, 12, false, false},
        {"Ace Ace Ace 9",
            {CardAt(kSpades, kAce), CardAt(kHearts, kAce), CardAt(kDiamonds, kAce), CardAt(kSpades, 9)},
            {{11, 11}, {22, 12}, {23, 13}, {22, 12}}, 12, false, false},
        {"Ace Ace 9", {CardAt(kSpades, kAce), CardAt(kHearts, kAce), CardAt(kSpades, 9)}, {{11, 11}, {22, 12}, {21, 21}},
            0, false, true},
        {"Queen King Ace", {CardAt(kSpades, kQueen), CardAt(kSpades, kKing), CardAt(kHearts, kAce)},
            {{10, 10}, {20, 20}, {31, 21}}, 0, false, true},
        {"Ace King", {CardAt(kSpades, kAce), CardAt(kHearts, kKing)}, {{11, 11}, {21, 21}}, 0, false, true},
        {"Ace 5 9 then 8",
            {CardAt(kSpades, kAce), CardAt(kSpades, 5), CardAt(kHearts, 9), CardAt(kHearts, 8)},
            {{11, 11}, {16, 16}, {25, 15}, {23, 23}}, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startTwoPlayerGame();
        screen = ScreenRecorder{};
        std::vector<std::pair<int, int>> totals;
        for (int card : c.cards) {
            const Outcome outcome = playTwo(Move::turnCard(card));
            ASSERT_TRUE(outcome.turned);
            totals.emplace_back(outcome.turned->countedTotal, outcome.turned->total);
            // The flag follows the counted total alone. In the last case, 23 has no Ace left to
            // lower and still sets it.
            EXPECT_EQ(outcome.turned->acesRecounted, outcome.turned->countedTotal > 21);
            // The window shows the total that counts after the card, before
            // the message of a bust or a 21.
            EXPECT_EQ(outcome.steps.front().view.cardTotal, outcome.turned->total);
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(state.cardTotal, c.total);
        // Only the first message is checked, so a later notice of the same move does not decide
        // bust or 21.
        const bool busted = !screen.messages.empty() && screen.messages[0] == kBust;
        const bool madeTwentyOne = !screen.messages.empty() && screen.messages[0] == kTwentyOne;
        EXPECT_EQ(busted, c.bust);
        EXPECT_EQ(madeTwentyOne, c.twentyOne);
    }
}

// Aces are the values of 11. For {4, 11, 11, 4}, 30 passes 21; all Aces as 1 gives 10, and one Ace
// as 11 gives 20, which fits. For {10, 9, 5} there is no Ace, so 24 stays.
TEST_F(TurnRulesTest, TheRecountedTotalCountsOneAceAs11OnlyWhenItFits)
{
    struct Case {
        std::vector<int> values;
        int total;
    };
    // The long case has seven other values summing to 17, plus four Aces at 1, for 21. One Ace at
    // 11 would make 31, so 21 stands.
    const Case cases[] = {
        {{11, 5, 9}, 15}, {{11, 11}, 12}, {{11, 11, 10}, 12}, {{11, 11, 11, 9}, 12}, {{10, 10, 11}, 21},
        {{2, 11, 2, 11, 3, 11, 2, 11, 3, 2, 3}, 21}, {{11, 5, 9, 8}, 23}, {{10, 9, 5}, 24}, {{4, 11, 11, 4}, 20},
    };
    for (const auto& c : cases) {
        TableState s;
        s.turnCardCount = static_cast<std::int16_t>(c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i)
            s.turnCards[i].value = static_cast<std::int16_t>(c.values[i]);
        EXPECT_EQ(RecountedTotal(s), c.total) << ::testing::PrintToString(c.values);
    }
}

// imageNumber numbers each slot in the order turned, so the test can see that only value moves
// between slots.
TEST_F(TurnRulesTest, SortTurnedValuesMovesOnlyValuesWithItsShortenedPasses)
{
    struct Case {
        std::vector<int> values;
        std::vector<int> sorted;
    };
    // Traced for {11, 3, 4, 5, 6, 2}: each pass swaps neighbours in rising order, carrying 11,
    // then 6, 5 and 4 to the back, and after four passes 3 and 2 are still out of order in front.
    const Case cases[] = {
        {{10, 2}, {10, 2}},                       // two cards: no pass
        {{11, 10, 10}, {10, 10, 11}},             // one pass
        {{11, 3, 4, 5, 6, 2}, {3, 2, 4, 5, 6, 11}}, // four passes leave 3 and 2 in front
        {{11, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 11}},
        {{7, 11, 11, 11, 11}, {7, 11, 11, 11, 11}},
        {{11, 11, 11, 11, 7}, {11, 7, 11, 11, 11}},
        {{9, 8, 7, 6, 5, 4, 3}, {5, 4, 3, 6, 7, 8, 9}}, // the front slots keep no set order
    };
    for (const auto& c : cases) {
        TableState s;
        s.turnCardCount = static_cast<std::int16_t>(c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            s.turnCards[i].value = static_cast<std::int16_t>(c.values[i]);
            s.turnCards[i].imageNumber = static_cast<std::int16_t>(i + 1);
        }
        SortTurnedValues(s);
        std::vector<int> values, order;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            values.push_back(s.turnCards[i].value);
            order.push_back(s.turnCards[i].imageNumber);
        }
        EXPECT_EQ(values, c.sorted) << ::testing::PrintToString(c.values);
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i], static_cast<int>(i + 1)) << "the other fields stay in the order turned";
    }
}

TEST_F(TurnRulesTest, ATwoPlayerBustLaysTheCardsBackAndPaysTheOpponent)
{
    // 10 + 9 + 5 = 24, a bust on the third card.
    const std::vector<int> cards = {CardAt(kSpades, 10), CardAt(kSpades, 9), CardAt(kSpades, 5)};
    turnTwo({cards[0], cards[1], cards[2]});
    EXPECT_EQ(screen.messages, std::vector<std::string>{kBust});
    for (int p : cards) {
        EXPECT_EQ(screen.cell(GameKind::TwoPlayer, p).picture.kind, CellPicture::Kind::Back);
        EXPECT_TRUE(screen.cell(GameKind::TwoPlayer, p).clickable);
        EXPECT_FALSE(state.board[p].faceUp);
        EXPECT_TRUE(state.board[p].onTable);
    }
    // currentPlayer counts from 1, while the recorder's playerToMove is the 0-based seat, so both
    // name the second player.
    EXPECT_EQ(state.currentPlayer, 2);
    EXPECT_EQ(screen.playerToMove, 1);
    EXPECT_EQ(state.scores[0], 0);
    EXPECT_EQ(state.scores[1], 9); // (24 - 21) x 3
    EXPECT_EQ(state.cardTotal, 0);
    EXPECT_EQ(state.turnCardCount, 0);
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).scores[1], "9");
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).point, "0");
    // The cards can be turned again, by the other player.
    turnTwo({cards[0]});
    EXPECT_EQ(state.cardTotal, 10);
}

TEST_F(TurnRulesTest, ABustAfterTheRecountIsABustOfTheRecountedTotal)
{
    // The Ace recount brings 25 down to 15, then the 8 makes 23. The pay uses that recounted total
    // and the four cards turned.
    turnTwo({CardAt(kSpades, kAce), CardAt(kSpades, 5), CardAt(kHearts, 9), CardAt(kHearts, 8)});
    EXPECT_EQ(screen.messages, std::vector<std::string>{kBust});
    EXPECT_EQ(state.scores[1], 8); // (23 - 21) x 4
    EXPECT_EQ(state.currentPlayer, 2);
}

struct StopCase {
    std::vector<int> cards;
    int total;
    std::string message;
    int points;
    bool turnPasses;
};

// At 15 or less the opponent gets 21 minus the total and the move passes; from 16 to 20 the player
// who stopped gets the total minus 16 and keeps the move. A total of 21 ends the turn by itself,
// so it is never stopped.
TEST_F(TurnRulesTest, ATwoPlayerStopIsScoredByTheTotal)
{
    const std::vector<StopCase> cases = {
        {{}, 0, "１５以下なので相手に21ポイントが入ります。", 21, true},
        {{CardAt(kSpades, 10), CardAt(kSpades, 2)}, 12, "１５以下なので相手に9ポイントが入ります。", 9, true},
        {{CardAt(kSpades, 10), CardAt(kSpades, 5)}, 15, "１５以下なので相手に6ポイントが入ります。", 6, true},
        {{CardAt(kSpades, 10), CardAt(kSpades, 6)}, 16, "１６なので0ポイントが入ります。", 0, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, 7)}, 17, "１７なので1ポイントが入ります。", 1, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, 8)}, 18, "１８なので2ポイントが入ります。", 2, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, 9)}, 19, "１９なので3ポイントが入ります。", 3, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, kJack)}, 20, "２０なので4ポイントが入ります。", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // A fresh deal and recorder for each case, so scores start at zero and the messages hold
        // only this stop.
        startTwoPlayerGame();
        screen = ScreenRecorder{};
        for (int card : c.cards)
            turnTwo({card});
        ASSERT_EQ(state.cardTotal, c.total);
        stopTwo();

        EXPECT_EQ(screen.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(state.turnPoints, c.points);
        EXPECT_EQ(state.currentPlayer, c.turnPasses ? 2 : 1);
        // Slot 1 is the opponent's, paid when the move passes; otherwise the points go to slot 0.
        EXPECT_EQ(state.scores[c.turnPasses ? 1 : 0], c.points);
        EXPECT_EQ(state.scores[c.turnPasses ? 0 : 1], 0);
        EXPECT_EQ(state.cardTotal, 0);
        EXPECT_EQ(state.turnCardCount, 0);
        EXPECT_EQ(screen.table(GameKind::TwoPlayer).point, "0");
        // In every two-player stop the turned cards leave the table, unlike a bust, which lays
        // them back.
        for (int p : c.cards) {
            EXPECT_EQ(screen.cell(GameKind::TwoPlayer, p).picture.kind, CellPicture::Kind::Nothing);
            EXPECT_FALSE(screen.cell(GameKind::TwoPlayer, p).clickable);
            EXPECT_FALSE(state.board[p].onTable);
            EXPECT_FALSE(state.board[p].faceUp);
        }
    }
}

class OnePlayerTurnTest : public GameFixture {
protected:
    void SetUp() override { startOnePlayerGame(); }

    // Hides GameFixture::state, so in these tests state names the one-player game's state.
    GameState& state = onePlayer.state();
};

TEST_F(OnePlayerTurnTest, FacesComeFromTheProgramsOwnCardFolderWhateverSetIsChosen)
{
    settings.cardFolder = "/sets/night/";
    turnOne({CardAt(kDiamonds, 4)});
    // Diamonds 4 is 13 x 2 + 4 = 30. The path is built from the program folder and ignores the
    // chosen card folder.
    EXPECT_EQ(screen.cell(GameKind::OnePlayer, 30).picture.path, folder.path() + "/card/card30.gif");
    EXPECT_EQ(screen.table(GameKind::OnePlayer).point, "4");
}

// Unlike the two-player game, a one-player bust takes the cards off the table. It pays the player
// the same 9, (24 - 21) x 3, and lowers the lives from 5 to 3.
TEST_F(OnePlayerTurnTest, ABustTakesTheCardsOffPaysThePlayerAndCostsTwoLives)
{
    const std::vector<int> cards = {CardAt(kSpades, 10), CardAt(kSpades, 9), CardAt(kSpades, 5)};
    turnOne({cards[0], cards[1], cards[2]});
    EXPECT_EQ(screen.messages, std::vector<std::string>{kBust});
    for (int p : cards) {
        EXPECT_EQ(screen.cell(GameKind::OnePlayer, p).picture.kind, CellPicture::Kind::Nothing);
        EXPECT_FALSE(screen.cell(GameKind::OnePlayer, p).clickable);
        EXPECT_FALSE(state.board[p].onTable);
    }
    EXPECT_EQ(state.scores[0], 9);
    EXPECT_EQ(state.lives, 3);
    EXPECT_EQ(screen.lives, "3");
    EXPECT_EQ(screen.table(GameKind::OnePlayer).scores[0], "9");
    EXPECT_EQ(state.currentPlayer, 1);
}

// One-player stops score only for the player: nothing at 15 or less, the total minus 16 from 16 to
// 20. The cards are laid back face down and no life is lost.
TEST_F(OnePlayerTurnTest, AStopIsScoredByTheTotalAndLaysTheCardsBack)
{
    const std::vector<StopCase> cases = {
        {{}, 0, "１５以下なのでポイントは入りません。", 0, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, 5)}, 15, "１５以下なのでポイントは入りません。", 0, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, 6)}, 16, "１６なので0ポイントが入ります。", 0, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, 8)}, 18, "１８なので2ポイントが入ります。", 2, false},
        {{CardAt(kSpades, 10), CardAt(kSpades, kQueen)}, 20, "２０なので4ポイントが入ります。", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        startOnePlayerGame();
        screen = ScreenRecorder{};
        // A sentinel value: it can survive only if a stop at 15 or less never writes turnPoints.
        state.turnPoints = 77; // a stop at 15 or less leaves it as it was
        for (int card : c.cards)
            turnOne({card});
        stopOne();
        EXPECT_EQ(screen.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(state.scores[0], c.points);
        EXPECT_EQ(state.turnPoints, c.total <= 15 ? 77 : c.points);
        EXPECT_EQ(state.lives, 5);
        EXPECT_EQ(screen.table(GameKind::OnePlayer).point, "0");
        for (int p : c.cards) {
            EXPECT_EQ(screen.cell(GameKind::OnePlayer, p).picture.kind, CellPicture::Kind::Back);
            EXPECT_TRUE(screen.cell(GameKind::OnePlayer, p).clickable);
            EXPECT_TRUE(state.board[p].onTable);
            EXPECT_FALSE(state.board[p].faceUp);
        }
    }
}

// Stopping at 10 + 8 pays 2 and lays both cards back. Turning them again rebuilds 18 without
// scoring, so the score stays 2.
TEST_F(OnePlayerTurnTest, AStopAt18LetsTheSameCardsBeTurnedAgain)
{
    turnOne({CardAt(kSpades, 10), CardAt(kSpades, 8)});
    stopOne();
    turnOne({CardAt(kSpades, 10), CardAt(kSpades, 8)});
    EXPECT_EQ(state.cardTotal, 18);
    EXPECT_EQ(state.scores[0], 2);
}

TEST_F(OnePlayerTurnTest, ABustAfterTheRecountCostsLivesAndTheEndCheckFollows)
{
    // Two lives lost from 1 leave -1, below zero; the check does not stop at zero.
    state.lives = 1;
    turnOne({CardAt(kSpades, kAce), CardAt(kSpades, 5), CardAt(kHearts, 9), CardAt(kHearts, 8)});
    EXPECT_EQ(screen.messages, std::vector<std::string>{kBust});
    EXPECT_EQ(state.lives, -1);
    // The check after the card found cards on the table and no lives: game over.
    EXPECT_EQ(screen.closedWindows, 1);
    EXPECT_EQ(screen.log.back(), "[main menu]");
}

} // namespace

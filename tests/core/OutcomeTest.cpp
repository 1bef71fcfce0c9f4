// The rules and the games as values: the rules turn a table and its turn
// into what happened, with no game and no window; a game's move returns the
// steps a window shows, each the table as it stands behind its message box
// or bonus panel.

#include "TestSupport.h"

#include "rules/BonusScoring.h"
#include "rules/TableDeal.h"
#include "rules/TurnRules.h"

namespace {

// Suit and rank numbers given to CardAt.
constexpr int S = 1, H = 2;
constexpr int A = 1, Q = 12, K = 13;

TEST(RulesAsValuesTest, TurningACardOnATableValueSaysWhatHappened)
{
    const Deck deck = BuildDeck();
    TableState table;
    table.board = DealtBoard(deck, 1); // position p holds deck card p

    // The turned fields read: position, the cell as it now lies, counted total 9, no ace
    // recounted, total 9, no end.
    const auto nine = TurnCard(table, CardAt(H, 9));
    ASSERT_TRUE(nine);
    EXPECT_EQ(*nine, (CardTurned{CardAt(H, 9), table.board[CardAt(H, 9)], 9, false, 9, TurnEnd::None}));
    EXPECT_TRUE(table.board[CardAt(H, 9)].faceUp);

    EXPECT_FALSE(TurnCard(table, CardAt(H, 9))) << "a face-up card is not turned again";
    // Positions outside 1 to 52 are refused as well.
    EXPECT_FALSE(TurnCard(table, 0));
    EXPECT_FALSE(TurnCard(table, 53));

    const auto ace = TurnCard(table, CardAt(S, A));
    ASSERT_TRUE(ace);
    // 9 + 11 = 20: the Ace first counts 11.
    EXPECT_EQ(ace->countedTotal, 20);
    EXPECT_EQ(ace->end, TurnEnd::None);
    const auto five = TurnCard(table, CardAt(S, 5));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->countedTotal, 25);
    // 9 + 11 + 5 = 25 would bust, so the Ace is recounted as 1 and the total drops to 15 with no
    // end.
    EXPECT_TRUE(five->acesRecounted);
    EXPECT_EQ(five->total, 15) << "the Ace counts 1";
    EXPECT_EQ(five->end, TurnEnd::None);
    EXPECT_EQ(table.cardTotal, 15);

    const auto king = TurnCard(table, CardAt(S, K));
    ASSERT_TRUE(king);
    // 15 + 10 = 25 with the Ace already at 1 busts; the bust points are four over times four, 16.
    EXPECT_EQ(king->end, TurnEnd::Bust);
    EXPECT_EQ(BustPoints(table), (25 - 21) * 4);
}

TEST(RulesAsValuesTest, AStopIsScoredByItsTotal)
{
    // Up to 15 the flag is true and points are 21 minus the total (0 gives 21, 15 gives 6); from
    // 16 the flag is false, 16 scoring 0 and 20 scoring 4.
    EXPECT_EQ(ScoreStop(0), (StopScore{true, 21}));
    EXPECT_EQ(ScoreStop(15), (StopScore{true, 6}));
    EXPECT_EQ(ScoreStop(16), (StopScore{false, 0}));
    EXPECT_EQ(ScoreStop(20), (StopScore{false, 4}));
}

TEST(RulesAsValuesTest, ATwentyOneIsScoredByTheKindsOfItsHands)
{
    const Deck deck = BuildDeck();
    TableState table;
    table.board = DealtBoard(deck, 1);
    // Queen, King and Ace: 10 + 10 + 11 would bust, so the Ace counts 1 and the total is 21.
    for (int card : {CardAt(S, Q), CardAt(S, K), CardAt(S, A)})
        TurnCard(table, card);
    ASSERT_EQ(table.cardTotal, 21);
    const TwentyOneScore score = ScoreTwentyOne(table);
    EXPECT_EQ(score.cardCount, 3);
    // Three cards earn a card-count bonus of 10, added to the level's 160 for the 170 checked
    // below.
    EXPECT_EQ(score.cardCountBonus, 10);
    EXPECT_EQ(std::vector<HandKind>(score.hands.begin(), score.hands.end()),
        (std::vector<HandKind>{HandKind::RoyalShortStraight, HandKind::Flush}));
    // Eight han of Royal Short Straight and Flush reach the BaiMen level of 160.
    EXPECT_EQ(score.han, 8);
    EXPECT_EQ(score.level, (BonusLevel{160, BonusGrade::BaiMen}));
    EXPECT_EQ(score.points(), 170);
    // The Royal Short Straight names itself in place of what came before.
    HandList found;
    found.add(HandKind::Blackjack);
    found.add(HandKind::RoyalShortStraight);
    found.add(HandKind::Flush);
    // HandsNamed drops the Blackjack found before the Royal Short Straight and keeps the rest in
    // order.
    const HandList named = HandsNamed(found);
    EXPECT_EQ(std::vector<HandKind>(named.begin(), named.end()),
        (std::vector<HandKind>{HandKind::RoyalShortStraight, HandKind::Flush}));
}

class OutcomeTest : public GameFixture {
protected:
    // Each test starts on a freshly dealt two-player game.
    void SetUp() override { startTwoPlayerGame(); }

    // Only the given positions still hold a card.
    void leaveOnly(std::initializer_list<int> positions)
    {
        for (int p = 1; p <= 52; ++p)
            state.board[p].onTable = false;
        for (int p : positions)
            state.board[p].onTable = true;
    }
};

TEST_F(OutcomeTest, ABustShowsTheCardsAndTheirTotalBehindItsMessageThenTheTableAfter)
{
    turnTwo({CardAt(S, 10), CardAt(S, 9)});
    // 10 + 9 + 5 = 24 busts on the third card, so the move yields a message step and the table
    // after it.
    const Outcome outcome = playTwo(Move::turnCard(CardAt(S, 5)));
    ASSERT_EQ(outcome.steps.size(), 2u);

    const OutcomeStep& message = outcome.steps[0];
    EXPECT_EQ(message.notice.kind, Notice::Kind::Message);
    EXPECT_EQ(message.notice.message.kind, GameMessage::Kind::Bust);
    EXPECT_EQ(message.view.cardTotal, 24);
    EXPECT_TRUE(message.view.board[CardAt(S, 5)].faceUp) << "the cards lie face up while the message shows";
    EXPECT_EQ(message.view.seatToMove, 0);

    const TableView& after = outcome.finalView();
    EXPECT_EQ(outcome.steps[1].notice.kind, Notice::Kind::None);
    // After the bust the total is reset, the other seat has 9 points and the move, and the busted
    // cards lie face down again.
    EXPECT_EQ(after.cardTotal, 0);
    EXPECT_EQ(after.scores, (std::array<std::int16_t, 2>{0, 9}));
    EXPECT_EQ(after.seatToMove, 1);
    EXPECT_EQ(CellShowsFor(after.board[CardAt(S, 5)]), CellShows::Back);
    EXPECT_FALSE(outcome.gameOver);
}

TEST_F(OutcomeTest, ATwentyOneThatEndsTheGameShowsEachScoreBehindItsOwnMessage)
{
    leaveOnly({CardAt(S, A), CardAt(S, K)});
    // Only A and K remain, so the King makes 21 and clears the table, which ends the game.
    const Outcome first = playTwo(Move::turnCard(CardAt(S, A)));
    EXPECT_EQ(first.steps.size(), 1u) << "a card that only counts shows the table after it";
    const Outcome outcome = playTwo(Move::turnCard(CardAt(S, K)));
    ASSERT_TRUE(outcome.turned);
    EXPECT_EQ(outcome.turned->end, TurnEnd::TwentyOne);
    EXPECT_TRUE(outcome.gameOver);

    std::vector<Notice::Kind> notices;
    for (const OutcomeStep& step : outcome.steps)
        notices.push_back(step.notice.kind);
    EXPECT_EQ(notices, (std::vector<Notice::Kind>{Notice::Kind::Message, Notice::Kind::BonusPanel,
                           Notice::Kind::Message, Notice::Kind::Message, Notice::Kind::None}));
    // おめでとう: the two cards face up, the total 21, no points yet.
    EXPECT_EQ(outcome.steps[0].view.cardTotal, 21);
    EXPECT_EQ(CellShowsFor(outcome.steps[0].view.board[CardAt(S, K)]), CellShows::Face);
    EXPECT_EQ(outcome.steps[0].view.scores[0], 0);
    // The bonus panel: the cards gone, the score not yet raised.
    EXPECT_EQ(CellShowsFor(outcome.steps[1].view.board[CardAt(S, K)]), CellShows::Nothing);
    EXPECT_EQ(outcome.steps[1].notice.score.points(), 90);
    EXPECT_EQ(outcome.steps[1].view.scores[0], 0);
    // The last card's 30 and the winner: the final scores behind both.
    EXPECT_EQ(outcome.steps[2].notice.message.kind, GameMessage::Kind::LastCard);
    // The LastCard message already shows 90 + 30 = 120, and the Winner message names seat 0 with
    // the same score.
    EXPECT_EQ(outcome.steps[2].view.scores[0], 120);
    EXPECT_EQ(outcome.steps[3].notice.message, (GameMessage{GameMessage::Kind::Winner, 0, 0, 0}));
    EXPECT_EQ(outcome.steps[3].view.scores[0], 120);
    // The result is on disk by the time any of it is shown.
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 0)->wins, 1);
}

TEST_F(OutcomeTest, AMoveIsAValueAndAFinishedGameTakesNoMore)
{
    EXPECT_EQ(Move::turnCard(7), (Move{Move::Kind::TurnCard, 7}));
    EXPECT_NE(Move::turnCard(7), Move::stop());

    // One card left: turning it and stopping finishes the game, so both later moves meet a
    // finished game.
    leaveOnly({CardAt(S, 2)});
    turnTwo({CardAt(S, 2)});
    stopTwo();
    ASSERT_TRUE(state.gameOver);
    const std::string stored = ReadFileBytes(PlayerFilePath(folder.path(), 0));
    const GameState over = state;
    for (Move move : {Move::stop(), Move::turnCard(CardAt(S, 3))}) {
        // A move on a finished game leaves the state as it was and returns a single step that
        // still reports the game over.
        const PlayedMove played = twoPlayerSession.play(move);
        EXPECT_EQ(state, over);
        EXPECT_TRUE(played.outcome.gameOver);
        EXPECT_EQ(played.outcome.steps.size(), 1u);
    }
    EXPECT_EQ(ReadFileBytes(PlayerFilePath(folder.path(), 0)), stored) << "the result is written once";
}

} // namespace

/*
 * Tests the computer opponent's three levels. It checks that a decision depends only on the public
 * table, the memory and the random numbers, and that each level keeps as many seen cards as its
 * memory holds. It also checks that the levels choose the expected move on hand-built tables, that
 * a computer move is spoken as text, and that over fixed-seed matches each level wins more than
 * the one below it. The helpers build tables from a stride-1 deal, fill a memory in the order
 * cards are seen, and call a level's move function directly with a fixed seed.
 */
#include "TestSupport.h"

#include "games/ComputerMatch.h"
#include "games/ComputerPlayer.h"
#include "games/ExpectedPoints.h"
#include "rules/TableDeal.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Suit numbers as CardAt takes them; only the suits the cases use are named.
constexpr int kSpades = 1;
constexpr int kHearts = 2;
constexpr int kDiamonds = 3;

// A table dealt with stride 1 (position p holds deck card p), with only the
// given positions still on it; the cards of `turned` are turned in order,
// as the running turn.
GameState TableWith(std::initializer_list<int> onTable, std::initializer_list<int> turned)
{
    GameState state;
    state.board = DealtBoard(BuildDeck(), 1);
    state.currentPlayer = 1;
    // Every position 1..52 is set: a card listed in neither list is off the table, so it counts as
    // already taken.
    for (int p = 1; p <= 52; ++p)
        state.board[p].onTable = std::find(onTable.begin(), onTable.end(), p) != onTable.end()
            || std::find(turned.begin(), turned.end(), p) != turned.end();
    // The turned positions were put on the table above before they are turned here, in the listed
    // order; a failed turn is reported with its position.
    for (int p : turned)
        EXPECT_TRUE(TurnCard(state, p).has_value()) << p;
    return state;
}

// A memory that has seen the cards at the positions.
ComputerMemory Remembering(const GameState& state, const std::vector<int>& positions)
{
    ComputerMemory memory;
    for (int p : positions) {
        memory.cards[p] = state.board[p];
        // The clock is raised before it is stored, so the first position gets 1 and each later one
        // a higher time, which makes the list's order the cards' age.
        memory.seenAt[p] = ++memory.clock;
    }
    return memory;
}

Move Decide(ComputerLevel level, const GameState& state, const ComputerMemory& memory)
{
    // A fixed seed makes the same table and memory give the same move on every call.
    ComputerRandom random(7);
    const PublicTable table = PublicTableOf(state);
    switch (level) {
    case ComputerLevel::Weak: return WeakMove(table, memory, random);
    case ComputerLevel::Normal: return NormalMove(table, memory, random);
    case ComputerLevel::Strong: return StrongMove(table, memory, random);
    }
    // Reached only for a level outside the three listed cases.
    return Move::stop();
}

TEST(ComputerPlayerTest, TheViewShowsNoFaceDownCardAndADecisionIsTheSameWhateverTheHiddenCardsAre)
{
    // Whole games between the levels; at every turn the face-down cards are
    // shuffled among their cells (remembered ones too) and the same player,
    // with the same memory and random numbers, must decide the same.
    const Deck deck = BuildDeck();
    std::mt19937 shuffle(2024);
    int decisions = 0;
    int knownCardsTurned = 0;
    for (const auto& [first, second] : {std::pair{ComputerLevel::Strong, ComputerLevel::Weak},
             std::pair{ComputerLevel::Normal, ComputerLevel::Strong}}) {
        FixedStride stride(17);
        TwoPlayerGame game(deck, stride);
        game.DealTwoPlayerTable();
        std::array<ComputerPlayer, 2> players{ComputerPlayer(first, 1), ComputerPlayer(second, 2)};
        // The cap counts decisions over both games and stops a game that never ends; the gameOver
        // check below then fails.
        while (!game.state().gameOver && decisions < 2000) {
            const GameState& state = game.state();
            ComputerPlayer& player = players[state.currentPlayer == 2 ? 1 : 0];

            // Only cells showing their back are shuffled, remembered ones included, while the
            // memory stays as it was.
            GameState shuffled = state;
            std::vector<int> hidden;
            for (int p = 1; p <= 52; ++p) {
                if (CellShowsFor(shuffled.board[p]) == CellShows::Back)
                    hidden.push_back(p);
            }
            std::vector<Card> cards;
            for (int p : hidden)
                cards.push_back(shuffled.board[p]);
            std::shuffle(cards.begin(), cards.end(), shuffle);
            for (std::size_t i = 0; i < hidden.size(); ++i)
                shuffled.board[hidden[i]] = cards[i];
            // The two views must be equal, or comparing the decisions below would prove nothing.
            ASSERT_EQ(PublicTableOf(shuffled), PublicTableOf(state)) << "the view shows a face-down card";

            // The copy is taken before deciding because decide runs on a non-const player; the
            // twin starts from the same memory and random state.
            ComputerPlayer twin = player;
            const Move move = player.decide(PublicTableOf(state));
            ASSERT_EQ(twin.decide(PublicTableOf(shuffled)), move) << "decision " << decisions;
            ++decisions;
            // Counts turns of cards the mover already remembered, to show the decisions draw on
            // memory.
            if (move.kind == Move::Kind::TurnCard && player.memory().knows(move.position))
                ++knownCardsTurned;
            const Outcome outcome = game.play(move);
            // Both players see each card a move shows, the mover and the other one alike.
            if (const auto seen = SeenCardOf(outcome)) {
                for (ComputerPlayer& each : players)
                    each.see(*seen);
            }
        }
        EXPECT_TRUE(game.state().gameOver);
    }
    EXPECT_GT(decisions, 50);
    EXPECT_GT(knownCardsTurned, 5) << "the decisions used what the players remembered";
}

TEST(ComputerPlayerTest, EachLevelKeepsWhatItsMemoryHolds)
{
    // 40 cards seen, each at its own cell: the strong level keeps them all,
    // the others at most their capacity, the weak one passing some over.
    const GameState state = TableWith({}, {});
    // Each level sees positions 1..40 in order; right after the tenth, the test counts how many of
    // 1..10 it still knows.
    for (ComputerLevel level : kComputerLevels) {
        ComputerPlayer player(level, 99);
        int keptOfFirstTen = 0;
        for (int p = 1; p <= 40; ++p) {
            player.see({p, state.board[p]});
            if (p == 10) {
                for (int q = 1; q <= 10; ++q)
                    keptOfFirstTen += player.memory().knows(q) ? 1 : 0;
            }
        }
        const MemoryTraits traits = MemoryTraitsOf(level);
        SCOPED_TRACE(static_cast<int>(level));
        EXPECT_LE(player.memory().remembered(), traits.capacity);
        switch (level) {
        case ComputerLevel::Strong:
            EXPECT_EQ(player.memory().remembered(), 40);
            EXPECT_EQ(player.memory().cards[37], state.board[37]);
            break;
        case ComputerLevel::Normal:
            // With 40 seen and 16 kept, position 1, the first seen, must be among those dropped.
            EXPECT_EQ(player.memory().remembered(), 16);
            EXPECT_FALSE(player.memory().knows(1)) << "the oldest are forgotten first";
            break;
        case ComputerLevel::Weak:
            EXPECT_EQ(player.memory().remembered(), 4);
            EXPECT_LT(keptOfFirstTen, 10) << "some cards passed over";
            EXPECT_GT(keptOfFirstTen, 0);
            break;
        }
    }
}

TEST(ComputerPlayerTest, TheLevelsChooseByTheirJudgement)
{
    const int aceHearts = CardAt(kHearts, 1);
    const int kingSpades = CardAt(kSpades, 13);
    const int kingHearts = CardAt(kHearts, 13);
    const int fourHearts = CardAt(kHearts, 4);
    const int tenSpades = CardAt(kSpades, 10);
    const int sevenSpades = CardAt(kSpades, 7);
    const int threeHearts = CardAt(kHearts, 3);
    const int fiveDiamonds = CardAt(kDiamonds, 5);
    struct Case {
        const char* what;
        GameState state;
        std::vector<int> remembered;
        std::array<Move, 3> expected; // weak, normal, strong
    };
    // In the first case 10 + 6 is 16 and the remembered 5 makes 21. In the third, 10 + 6 is 16 and
    // the 4 brings it to 20. In the fifth, 10 + 7 is 17 and the 3 brings it to 20. Each case's
    // moves are compared in the order kComputerLevels yields the levels.
    const std::vector<Case> cases = {
        {"a remembered card that makes 21 is taken at every level",
            TableWith({kingHearts, fourHearts, fiveDiamonds, threeHearts}, {tenSpades, CardAt(kSpades, 6)}),
            {fiveDiamonds}, {Move::turnCard(fiveDiamonds), Move::turnCard(fiveDiamonds), Move::turnCard(fiveDiamonds)}},
        {"with the Ace of hearts up, the strong level takes the King of hearts: a Blackjack and a Flush",
            TableWith({kingSpades, kingHearts, fourHearts}, {aceHearts}), {kingSpades, kingHearts},
            {Move::turnCard(kingSpades), Move::turnCard(kingSpades), Move::turnCard(kingHearts)}},
        {"at 16 the weak level stops; the others take the 4 they remember for 20",
            TableWith({fourHearts, kingHearts, fiveDiamonds}, {tenSpades, CardAt(kHearts, 6)}), {fourHearts},
            {Move::stop(), Move::turnCard(fourHearts), Move::turnCard(fourHearts)}},
        {"at 20 with nothing remembered every level stops",
            TableWith({fourHearts, kingHearts, fiveDiamonds}, {tenSpades, CardAt(kHearts, 12)}), {},
            {Move::stop(), Move::stop(), Move::stop()}},
        {"at 17 with the last face-down card a remembered 3: the strong level turns it and takes the last card",
            TableWith({threeHearts}, {tenSpades, sevenSpades}), {threeHearts},
            {Move::stop(), Move::turnCard(threeHearts), Move::turnCard(threeHearts)}},
        {"every card turned and no face-down card left: a stop takes the last cards",
            TableWith({}, {tenSpades, CardAt(kHearts, 2)}), {}, {Move::stop(), Move::stop(), Move::stop()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ComputerMemory memory = Remembering(c.state, c.remembered);
        int i = 0;
        for (ComputerLevel level : kComputerLevels)
            EXPECT_EQ(Decide(level, c.state, memory), c.expected[i++]) << "level " << static_cast<int>(level);
    }

    // The strong level's worth of each choice: at 17 with the last card a
    // remembered 3, turning it is worth the 30 of the last card; stopping
    // is worth the stop's 1 and the turn kept.
    const GameState last = TableWith({threeHearts}, {tenSpades, sevenSpades});
    ComputerRandom random(1);
    // Two choices are weighed here, the one face-down card and stopping, with the turn listed
    // first.
    const std::vector<ChoiceWorth> choices = WeighChoices(PublicTableOf(last), Remembering(last, {threeHearts}), random);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].move, Move::turnCard(threeHearts));
    EXPECT_DOUBLE_EQ(choices[0].points, 30.0);
    EXPECT_EQ(choices[1].move, Move::stop());
    // kTurnWorth is the value the expected-points code puts on keeping the turn.
    EXPECT_DOUBLE_EQ(choices[1].points, 1.0 + kTurnWorth);
}

TEST(ComputerPlayerTest, AScreenReaderHearsWhatTheComputerDid)
{
    // Table position 40 lies at row 3, column 4; with stride 1 it holds the
    // Ace of clubs.
    const Deck deck = BuildDeck();
    FixedStride stride(1);
    TwoPlayerGame game(deck, stride);
    game.DealTwoPlayerTable();
    // With stride 1, position 40 holds the Ace of clubs; the text names the level, the row and
    // column, and the card.
    EXPECT_EQ(ComputerMoveSpokenText(ComputerLevel::Strong, game.play(Move::turnCard(40))),
        "COM（つよい）が 3行4列 クラブのA をめくりました。");
    // The level passed only sets the name spoken; the stop itself is the second move of the game.
    EXPECT_EQ(ComputerMoveSpokenText(ComputerLevel::Weak, game.play(Move::stop())), "COM（よわい）がやめました。");
}

TEST(ComputerPlayerTest, OverAFewHundredGamesEachLevelBeatsTheOneBelowAndTheWeakestTheBaseline)
{
    // A fixed seed and the seats alternating; the full numbers come from
    // tools/computer_strength.cpp.
    const Deck deck = BuildDeck();
    // A seat with no level plays as the baseline.
    const MatchSeat baseline = std::nullopt;
    const std::pair<MatchSeat, MatchSeat> pairings[] = {{ComputerLevel::Strong, ComputerLevel::Normal},
        {ComputerLevel::Normal, ComputerLevel::Weak}, {ComputerLevel::Weak, baseline}};
    constexpr int kGames = 240;
    for (const auto& [stronger, weaker] : pairings) {
        int wins = 0;
        int losses = 0;
        for (int game = 0; game < kGames; ++game) {
            // Seats alternate so the stronger side moves first in half the games.
            const int strongerSeat = game % 2;
            std::array<MatchSeat, 2> seats;
            seats[strongerSeat] = stronger;
            seats[1 - strongerSeat] = weaker;
            // Strides run 1..51 and seeds from 1000, so each game deals differently while the
            // whole run repeats exactly.
            ComputerMatch match(deck, game % 51 + 1, seats, 1000 + static_cast<std::uint64_t>(game));
            const int winner = match.playToEnd();
            ASSERT_TRUE(match.over());
            wins += winner == strongerSeat ? 1 : 0;
            losses += winner == 1 - strongerSeat ? 1 : 0;
        }
        // Only the stronger side is traced; here it is never the baseline, so 0 is not printed.
        SCOPED_TRACE(stronger ? static_cast<int>(*stronger) : 0);
        // Wins must exceed losses by more than 12 (240 / 20); draws count for neither.
        EXPECT_GT(wins, losses + kGames / 20) << wins << " won, " << losses << " lost";
    }
}

} // namespace

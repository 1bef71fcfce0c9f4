// The table's grid as the keyboard and a screen reader meet it: where a
// position lies, how the arrows move between the cells that hold a card,
// and what a cell and a card are called.

#include "TestSupport.h"

#include "games/TableGrid.h"
#include "games/GameWords.h"
#include "rules/TurnRules.h"

#include <random>
#include <set>
#include <vector>

namespace {

constexpr int S = 1, H = 2, D = 3, C = 4;
constexpr int A = 1, J = 11, Q = 12, K = 13;

using TableGridTest = GameFixture;

// A board whose cards lie on the table at the given positions only.
Board BoardHolding(const std::set<int>& positions)
{
    Board board{};
    for (int p = 1; p <= 52; ++p)
        board[p].onTable = positions.count(p) > 0;
    return board;
}

std::set<int> AllBut(std::initializer_list<int> taken)
{
    std::set<int> positions;
    for (int p = 1; p <= 52; ++p)
        positions.insert(p);
    for (int p : taken)
        positions.erase(p);
    return positions;
}

TEST(TableGridPlacesTest, EveryPositionHasOneCellAndTheCornersNone)
{
    EXPECT_EQ(GridPlaceOf(1).row, 0);
    EXPECT_EQ(GridPlaceOf(1).column, 1);
    EXPECT_EQ(GridPlaceOf(2).row, 5);
    EXPECT_EQ(GridPlaceOf(2).column, 3);
    EXPECT_EQ(GridPlaceOf(52).row, 1);
    EXPECT_EQ(GridPlaceOf(52).column, 6);
    for (int notAPosition : {0, -1, 53}) {
        EXPECT_EQ(GridPlaceOf(notAPosition).row, -1) << notAPosition;
        EXPECT_EQ(GridPlaceOf(notAPosition).column, -1) << notAPosition;
    }
    std::set<std::pair<int, int>> cells;
    for (int p = 1; p <= 52; ++p)
        cells.insert({GridPlaceOf(p).row, GridPlaceOf(p).column});
    EXPECT_EQ(cells.size(), 52u);
    for (std::pair<int, int> corner : {std::pair{0, 0}, {0, 7}, {6, 0}, {6, 7}})
        EXPECT_EQ(cells.count(corner), 0u);
}

struct MoveCase {
    const char* what;
    std::set<int> holding;
    int from;
    FocusMove move;
    int expected; // 0: the focus stays
};

FocusMove Opposite(FocusMove move)
{
    switch (move) {
    case FocusMove::Left: return FocusMove::Right;
    case FocusMove::Right: return FocusMove::Left;
    case FocusMove::Up: return FocusMove::Down;
    case FocusMove::Down: return FocusMove::Up;
    }
    return move;
}

constexpr FocusMove kMoves[] = {FocusMove::Left, FocusMove::Right, FocusMove::Up, FocusMove::Down};

bool Sideways(FocusMove move)
{
    return move == FocusMove::Left || move == FocusMove::Right;
}

TEST(TableGridMovesTest, AnArrowKeepsToItsRowOrColumnWhileACardLiesFurtherAlongIt)
{
    const std::set<int> full = AllBut({});
    // A table played thin: row 5 (from 1) holds only its cards in columns 1,
    // 5 and 7 (positions 48, 49 and 38); 17 lies in row 4, column 2.
    const std::set<int> thinRow5 = AllBut({21, 26, 19, 35, 12});
    const MoveCase cases[] = {
        {"right along a full row", full, 1, FocusMove::Right, 14},
        {"down a full column", full, 1, FocusMove::Down, 25},
        {"up from the top row: nothing", full, 1, FocusMove::Up, 0},
        {"left past the empty corner: the row below", full, 1, FocusMove::Left, 41},
        {"right past the empty corner: the row below", full, 5, FocusMove::Right, 28},
        {"up past the empty corner: the column beside", full, 41, FocusMove::Up, 1},
        {"right at the right edge: nothing", full, 28, FocusMove::Right, 0},
        {"down to the bottom row", full, 2, FocusMove::Down, 42},
        {"right in row 5 passes four taken cells to column 5, not up to 17", thinRow5, 48, FocusMove::Right, 49},
        {"and left comes back to column 1", thinRow5, 49, FocusMove::Left, 48},
        {"right again to column 7", thinRow5, 49, FocusMove::Right, 38},
        {"right from the last card of row 5: the upper of rows 4 and 6", thinRow5, 38, FocusMove::Right, 4},
        {"right over three taken cards, still in the row", AllBut({7, 11, 40}), 44, FocusMove::Right, 10},
        {"down over three taken cells, still in the column", AllBut({25, 7, 17}), 1, FocusMove::Down, 21},
        {"the row empty that way: the closest row, before a card nearer along two rows away", {44, 28, 21}, 44,
            FocusMove::Right, 28},
        {"in the closest row, the card nearest along", {44, 28, 29}, 44, FocusMove::Right, 29},
        {"of two equally close rows, the upper", {41, 15, 7}, 7, FocusMove::Left, 41},
        {"of two equally close columns, the left, however far down", {27, 50, 6}, 27, FocusMove::Down, 50},
        {"a lone card elsewhere is reached", {1, 32}, 1, FocusMove::Down, 32},
        {"no card left that way", {1, 32}, 32, FocusMove::Right, 0},
        {"from a taken cell as well", {14}, 1, FocusMove::Right, 14},
        {"not a position", full, 0, FocusMove::Right, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NearestCardThatWay(BoardHolding(c.holding), c.from, c.move), c.expected);
    }
}

TEST(TableGridMovesTest, OnRandomThinTablesAMoveThatKeepsToItsLineIsUndoneByTheOppositeArrow)
{
    // Many tables thinned at random, from nearly full to nearly empty: from
    // every card, every arrow stays in its row (Left, Right) or column (Up,
    // Down) while a card lies that way in it, reaches a card whenever one
    // lies that way at all, and, when it stayed in its line, the opposite
    // arrow brings the focus back.
    std::mt19937 random(20240611);
    int returnsChecked = 0;
    int linesLeft = 0;
    for (int table = 0; table < 400; ++table) {
        std::uniform_int_distribution<int> percent(5, 95);
        const int keep = percent(random);
        std::set<int> holding;
        for (int p = 1; p <= 52; ++p) {
            if (std::uniform_int_distribution<int>(0, 99)(random) < keep)
                holding.insert(p);
        }
        const Board board = BoardHolding(holding);
        for (int from : holding) {
            const GridPlace at = GridPlaceOf(from);
            for (FocusMove move : kMoves) {
                SCOPED_TRACE(::testing::Message() << "table " << table << ", from " << from << ", move "
                                                  << static_cast<int>(move));
                const int sign = move == FocusMove::Left || move == FocusMove::Up ? -1 : 1;
                bool lineHoldsOne = false;
                bool anyThatWay = false;
                for (int other : holding) {
                    const GridPlace there = GridPlaceOf(other);
                    const int along = Sideways(move) ? there.column - at.column : there.row - at.row;
                    const bool sameLine = Sideways(move) ? there.row == at.row : there.column == at.column;
                    if (along * sign > 0) {
                        anyThatWay = true;
                        lineHoldsOne = lineHoldsOne || sameLine;
                    }
                }
                const int to = NearestCardThatWay(board, from, move);
                EXPECT_EQ(to != 0, anyThatWay);
                if (to == 0)
                    continue;
                const GridPlace there = GridPlaceOf(to);
                const bool stayed = Sideways(move) ? there.row == at.row : there.column == at.column;
                EXPECT_EQ(stayed, lineHoldsOne) << "to " << to;
                if (stayed) {
                    EXPECT_EQ(NearestCardThatWay(board, to, Opposite(move)), from) << "to " << to;
                    ++returnsChecked;
                } else {
                    ++linesLeft;
                }
            }
        }
    }
    EXPECT_GT(returnsChecked, 10000);
    EXPECT_GT(linesLeft, 1000) << "the tables are thin enough to leave lines too";
}

TEST(TableGridMovesTest, TheFocusOfATakenCardGoesToTheNearestCardLeft)
{
    EXPECT_EQ(NearestCard(BoardHolding(AllBut({})), 13), 13) << "a cell that holds its card keeps the focus";
    // 13 lies at row 3, column 2, between 17 and 24 in its row.
    EXPECT_EQ(NearestCard(BoardHolding(AllBut({13})), 13), 17) << "equally near: the left one";
    EXPECT_EQ(NearestCard(BoardHolding(AllBut({13, 17})), 13), 24);
    EXPECT_EQ(NearestCard(BoardHolding({43}), 1), 43);
    EXPECT_EQ(NearestCard(BoardHolding({}), 1), 0);
    EXPECT_EQ(FirstCard(BoardHolding(AllBut({}))), 1);
    EXPECT_EQ(FirstCard(BoardHolding(AllBut({1, 14}))), 27);
    EXPECT_EQ(FirstCard(BoardHolding({32, 9})), 9) << "row by row, left to right";
    EXPECT_EQ(FirstCard(BoardHolding({})), 0);
}

TEST(ChooserCellMovesTest, LeftAndRightKeepToTheRowsOfTwoThreeAndTwoAndUpAndDownGoToTheNextRow)
{
    // The centres of the card-back chooser's seven cells, in twips: rows of
    // two, three and two, each row's cells standing between those of the
    // next, so Down from the top row goes to the middle row, not past it.
    std::vector<FocusPlace> cells = {{3427, 1410, true}, {4507, 1410, true}, {3067, 2610, true},
        {4027, 2610, true}, {4987, 2610, true}, {3427, 3810, true}, {4507, 3810, true}};
    struct Case {
        int from;
        FocusMove move;
        int expected;
    };
    const Case cases[] = {
        {0, FocusMove::Right, 1},
        {1, FocusMove::Left, 0},
        {2, FocusMove::Right, 3},
        {3, FocusMove::Right, 4},
        {1, FocusMove::Right, 4}, // the row's end: the next row that holds a cell that way
        {2, FocusMove::Left, -1},
        {0, FocusMove::Down, 2},  // the middle row, not the cell straight below it
        {2, FocusMove::Up, 0},
        {1, FocusMove::Down, 3},  // equally near across: the left one
        {3, FocusMove::Up, 1},
        {4, FocusMove::Up, 1},
        {3, FocusMove::Down, 6},
        {5, FocusMove::Up, 2},
        {6, FocusMove::Up, 3},
        {6, FocusMove::Down, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << ", move " << static_cast<int>(c.move));
        EXPECT_EQ(NearestPlaceThatWay(cells, c.from, c.move, FocusLines::OffsetRows), c.expected);
    }
    cells[2].available = false;
    EXPECT_EQ(NearestPlaceThatWay(cells, 0, FocusMove::Down, FocusLines::OffsetRows), 3)
        << "a cell without a back is passed over";
    EXPECT_EQ(NearestPlaceThatWay(cells, 7, FocusMove::Down, FocusLines::OffsetRows), -1);
    EXPECT_EQ(NearestAvailablePlace(cells, 2), 3);
}

TEST_F(TableGridTest, CardsAreNamedBySuitAndRank)
{
    const std::pair<int, const char*> cases[] = {
        {CardAt(S, A), "スペードのA"},
        {CardAt(S, 2), "スペードの2"},
        {CardAt(S, 10), "スペードの10"},
        {CardAt(S, J), "スペードのJ"},
        {CardAt(H, Q), "ハートのQ"},
        {CardAt(H, K), "ハートのK"},
        {CardAt(D, A), "ダイヤのA"},
        {CardAt(D, 7), "ダイヤの7"},
        {CardAt(C, 9), "クラブの9"},
        {CardAt(C, K), "クラブのK"},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(CardName(deck[index]), name) << index;
    std::set<std::string> names;
    for (int index = 1; index <= 52; ++index)
        names.insert(CardName(deck[index]));
    EXPECT_EQ(names.size(), 52u) << "every card has a name of its own";
}

TEST_F(TableGridTest, ACellIsNamedByItsPlaceAndWhatLiesThere)
{
    startTwoPlayerGame(); // stride 1: position p holds deck card p
    struct Case {
        int position;
        CellPicture::Kind kind;
        const char* name;
    };
    const Case cases[] = {
        {1, CellPicture::Kind::Back, "1行2列 裏"},
        {1, CellPicture::Kind::Face, "1行2列 スペードのA"},
        {1, CellPicture::Kind::Nothing, "1行2列 なし"},
        {2, CellPicture::Kind::Back, "6行4列 裏"},
        {2, CellPicture::Kind::Face, "6行4列 スペードの2"},
        {26, CellPicture::Kind::Face, "5行3列 ハートのK"},
        {43, CellPicture::Kind::Face, "6行8列 クラブの4"},
        {43, CellPicture::Kind::Nothing, "6行8列 なし"},
    };
    for (const Case& c : cases) {
        // The card as it lies: face down, turned up, or taken off.
        Card card = state.board[c.position];
        card.faceUp = c.kind == CellPicture::Kind::Face;
        card.onTable = c.kind != CellPicture::Kind::Nothing;
        EXPECT_EQ(TableCellName(c.position, card), c.name);
    }
    EXPECT_EQ(TableCellName(5, Card{}), "1行7列 なし") << "no card dealt yet";
    // As a turn leaves them: a turned card shows its face.
    turnTwo({CardAt(H, K)});
    EXPECT_EQ(TableCellName(26, state.board[26]), "5行3列 ハートのK");
    EXPECT_EQ(TableCellName(27, state.board[27]), "1行4列 裏");
}

} // namespace

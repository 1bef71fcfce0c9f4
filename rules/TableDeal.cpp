#include "rules/TableDeal.h"

#include "rules/GameContext.h"
#include "rules/GameDriver.h"
#include "rules/TableScreen.h"

#include <cmath>

namespace {

void LayTable(GameContext& game, TableScreen& table)
{
    GameState& s = game.state;
    for (int p = 1; p <= 52; ++p)
        s.board[p].imageNumber = 0;
    LayDeckOnBoard(game);
    const CellPicture back{CellPicture::Kind::Back, s.settings.cardBackPath, {}};
    for (int p = 1; p <= 52; ++p)
        table.showCell(p, back, true);
}

} // namespace

int LayDeckOnBoard(GameContext& game)
{
    GameState& s = game.state;
    int k = static_cast<int>(std::floor(game.random.nextUniform() * 51)) + 1;
    if (k < 1 || k > 51) // a source outside [0, 1) still deals a table
        k = k < 1 ? 1 : 51;

    int n = 1;
    const int q = 52 / k;
    for (int start = k; start >= 1 && n <= 52; --start) {
        for (int step = 0; step < q && n <= 52; ++step)
            s.board[start + step * k] = s.deck[n++];
    }
    for (int p = 1; p <= 52 && n <= 52; ++p) {
        if (s.board[p].imageNumber == 0)
            s.board[p] = s.deck[n++];
    }
    return k;
}

void DealTwoPlayerTable(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    s.cardTotal = 0;
    s.scores = {0, 0};
    s.turnCardCount = 0;
    s.currentPlayer = 1;
    s.gameOver = false;
    LayTable(game, driver.table());
    // A new game starts with Player1 to move.
    driver.table().showPlayerToMove(0);
    driver.showScores();
}

void DealOnePlayerTable(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    s.cardTotal = 0;
    s.scores[0] = 0;
    s.turnCardCount = 0;
    s.currentPlayer = 1;
    s.lives = 5;
    LayTable(game, driver.table());
    driver.showScores();
}

void RedealOnePlayerTable(GameContext& game, GameDriver& driver)
{
    LayTable(game, driver.table());
    driver.showScores();
}

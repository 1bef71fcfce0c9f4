#include "games/OnePlayerGame.h"

#include "platform/ProgramFolder.h"
#include "rules/GameContext.h"
#include "rules/TableDeal.h"

#include <string>

void ShowOnePlayerScores(GameContext& game)
{
    const GameState& s = game.state;
    game.screen.showPoint(GameMode::OnePlayer, std::to_string(s.cardTotal));
    game.screen.showScore(GameMode::OnePlayer, 0, std::to_string(s.scores[0]));
    game.screen.showLives(std::to_string(s.lives));
}

void CheckOnePlayerGameEnd(GameContext& game)
{
    GameState& s = game.state;
    bool cardOnTable = false;
    for (int p = 1; p <= 52; ++p)
        cardOnTable = cardOnTable || s.board[p].onTable;
    if (!cardOnTable) {
        RedealOnePlayerTable(game);
        return;
    }
    if (s.lives > 0)
        return;

    PlayerRecord& record = s.seats[0];
    if (record.soloHighScore < s.scores[0])
        record.soloHighScore = s.scores[0];
    WritePlayerRecord(game, record);
    game.screen.closeGameWindow(GameMode::OnePlayer);
    game.screen.showMainMenu();
}

void OnePlayerMenuTitle(GameContext& game)
{
    if (!game.screen.askYesNo("結果を保存せずに戻ります。よろしいですか？"))
        return;
    game.screen.showMainMenu();
    game.screen.closeGameWindow(GameMode::OnePlayer);
}

void OnePlayerMenuEnd(GameContext& game)
{
    if (!game.screen.askYesNo("このゲーム結果は保存されませんがよろしいですか？"))
        return;
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    game.screen.endProgram();
}

#include "games/OnePlayerGame.h"

#include "platform/ProgramFolder.h"
#include "rules/BonusScoring.h"
#include "rules/GameContext.h"
#include "rules/TableDeal.h"
#include "rules/TableScreen.h"
#include "rules/TurnRules.h"

#include <string>

void ShowOnePlayerScores(GameContext& game, GameDriver& driver)
{
    const GameState& s = game.state;
    TableScreen& table = driver.table();
    table.showPoint(std::to_string(s.cardTotal));
    table.showScore(0, std::to_string(s.scores[0]));
    table.showLives(std::to_string(s.lives));
}

void CheckOnePlayerGameEnd(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    bool cardOnTable = false;
    for (int p = 1; p <= 52; ++p)
        cardOnTable = cardOnTable || s.board[p].onTable;
    if (!cardOnTable) {
        RedealOnePlayerTable(game, driver);
        return;
    }
    if (s.lives > 0)
        return;

    PlayerRecord& record = s.seats[0];
    if (record.soloHighScore < s.scores[0])
        record.soloHighScore = s.scores[0];
    game.files.writePlayerRecord(record);
    driver.table().closeWindow();
    game.screen.showMainMenu();
}

std::string OnePlayerFacePath(const std::string& programFolder, int imageNumber)
{
    return programFolder + "/card/card" + std::to_string(imageNumber) + ".gif";
}

void OnePlayerMenuTitle(GameContext& game, GameDriver& driver)
{
    if (!game.screen.askYesNo("結果を保存せずに戻ります。よろしいですか？"))
        return;
    game.screen.showMainMenu();
    driver.table().closeWindow();
}

void OnePlayerMenuEnd(GameContext& game)
{
    if (!game.screen.askYesNo("このゲーム結果は保存されませんがよろしいですか？"))
        return;
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    game.screen.endProgram();
}

std::string OnePlayerGame::facePath(const Card& card) const
{
    return OnePlayerFacePath(game_.programFolder, card.imageNumber);
}

HandCounters& OnePlayerGame::handCounters()
{
    return game_.state.seats[0].soloHands;
}

void OnePlayerGame::bust() { OnePlayerBust(game_, *this); }
void OnePlayerGame::twentyOne() { OnePlayerTwentyOne(game_, *this); }
void OnePlayerGame::finishCard(bool recounted) { FinishOnePlayerCard(game_, *this, recounted); }
void OnePlayerGame::showScores() { ShowOnePlayerScores(game_, *this); }
void OnePlayerGame::checkGameEnd() { CheckOnePlayerGameEnd(game_, *this); }

void OnePlayerGame::changePlayer()
{
    // One player keeps the turn.
}

void OnePlayerGame::playersSeated()
{
    DealOnePlayerTable(game_, *this);
}

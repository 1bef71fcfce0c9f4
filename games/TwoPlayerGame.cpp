#include "games/TwoPlayerGame.h"

#include "platform/ProgramFolder.h"
#include "rules/BonusScoring.h"
#include "rules/GameContext.h"
#include "rules/TableDeal.h"
#include "rules/TableScreen.h"
#include "rules/TurnRules.h"

#include <cstdint>
#include <limits>
#include <string>

void ShowScores(GameContext& game, GameDriver& driver)
{
    const GameState& s = game.state;
    TableScreen& table = driver.table();
    table.showPoint(std::to_string(s.cardTotal));
    table.showScore(0, std::to_string(s.scores[0]));
    table.showScore(1, std::to_string(s.scores[1]));
}

void ChangePlayer(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    s.currentPlayer = s.currentPlayer == 1 ? 2 : 1;
    driver.table().showPlayerToMove(s.currentPlayer - 1);
}

void CheckTwoPlayerGameEnd(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    for (int p = 1; p <= 52; ++p) {
        if (s.board[p].onTable)
            return;
    }

    AddCapped(s.scores[s.currentPlayer - 1], 30);
    ShowScores(game, driver);
    game.screen.showMessage("最後の一枚をとったので３０ポイント入ります。");

    PlayerRecord& first = s.seats[0];
    PlayerRecord& second = s.seats[1];
    if (s.scores[0] > s.scores[1]) {
        game.screen.showMessage("プレイヤー１の勝ちです");
        AddCapped(first.wins, 1);
        AddCapped(second.losses, 1);
    } else if (s.scores[1] > s.scores[0]) {
        game.screen.showMessage("プレイヤー２の勝ちです");
        AddCapped(second.wins, 1);
        AddCapped(first.losses, 1);
    } else {
        game.screen.showMessage("引き分けです");
        AddCapped(first.draws, 1);
        AddCapped(second.draws, 1);
    }

    for (int seat = 0; seat < 2; ++seat) {
        PlayerRecord& record = s.seats[seat];
        if (record.versusHighScore < s.scores[seat])
            record.versusHighScore = s.scores[seat];
    }
    for (int seat = 0; seat < 2; ++seat) {
        PlayerRecord& record = s.seats[seat];
        AddCapped(record.versusTotalScore, s.scores[seat]);
        // A record read from a valid file has played at least this game; a
        // file edited to zero games must not stop the game with a division.
        if (record.versusGames != 0) {
            const int total = record.versusTotalScore;
            const int games = record.versusGames;
            int average = total / games;
            if ((total % games != 0) && ((total < 0) != (games < 0)))
                --average; // rounded down, also for a negative quotient
            record.versusAverage = ClampToInt16(average);
        }
    }
    game.files.writePlayerRecords(s.seats[0], s.seats[1]);

    s.gameOver = true;
    driver.table().closeWindow();
    game.screen.showMainMenu();
}

std::string TwoPlayerFacePath(const std::string& cardFolder, int imageNumber)
{
    return cardFolder + "card" + std::to_string(imageNumber) + ".gif";
}

void TwoPlayerMenuTitle(GameContext& game, GameDriver& driver)
{
    if (!game.screen.askYesNo("結果を保存せずに戻ります。よろしいですか？"))
        return;
    driver.table().closeWindow();
    DealTwoPlayerTable(game, driver);
    game.screen.showMainMenu();
}

void TwoPlayerMenuEnd(GameContext& game)
{
    if (!game.screen.askYesNo("このゲーム結果は保存されませんがよろしいですか？"))
        return;
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    game.files.saveSettings();
    game.screen.endProgram();
}

void GameWindowUnload(GameContext& game)
{
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    game.screen.showMainMenu();
}

std::string TwoPlayerGame::facePath(const Card& card) const
{
    return TwoPlayerFacePath(game_.state.settings.cardFolder, card.imageNumber);
}

int TwoPlayerGame::scoringSeat() const
{
    // The player who made the 21 keeps the turn.
    return game_.state.currentPlayer - 1;
}

HandCounters& TwoPlayerGame::handCounters()
{
    return game_.state.seats[game_.state.currentPlayer == 2 ? 1 : 0].versusHands;
}

void TwoPlayerGame::bust() { TwoPlayerBust(game_, *this); }
void TwoPlayerGame::twentyOne() { TwoPlayerTwentyOne(game_, *this); }
void TwoPlayerGame::finishCard(bool recounted) { FinishTwoPlayerCard(game_, *this, recounted); }
void TwoPlayerGame::showScores() { ShowScores(game_, *this); }
void TwoPlayerGame::changePlayer() { ChangePlayer(game_, *this); }
void TwoPlayerGame::checkGameEnd() { CheckTwoPlayerGameEnd(game_, *this); }

int TwoPlayerGame::lastSelectableId() const
{
    // Paging reaches every registered player.
    return std::numeric_limits<std::int16_t>::max();
}

void TwoPlayerGame::playersSeated()
{
    // The table was dealt when ＳＴＡＲＴ opened the selection.
}

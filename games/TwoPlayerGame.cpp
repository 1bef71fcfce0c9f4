#include "games/TwoPlayerGame.h"

#include "platform/ProgramFolder.h"
#include "rules/GameContext.h"
#include "rules/TableDeal.h"

#include <string>

void ShowScores(GameContext& game)
{
    const GameState& s = game.state;
    game.screen.showPoint(GameMode::TwoPlayer, std::to_string(s.cardTotal));
    game.screen.showScore(GameMode::TwoPlayer, 0, std::to_string(s.scores[0]));
    game.screen.showScore(GameMode::TwoPlayer, 1, std::to_string(s.scores[1]));
}

void ChangePlayer(GameContext& game)
{
    GameState& s = game.state;
    s.currentPlayer = s.currentPlayer == 1 ? 2 : 1;
    game.screen.showPlayerToMove(s.currentPlayer - 1);
}

void CheckTwoPlayerGameEnd(GameContext& game)
{
    GameState& s = game.state;
    for (int p = 1; p <= 52; ++p) {
        if (s.board[p].onTable)
            return;
    }

    AddCapped(s.scores[s.currentPlayer - 1], 30);
    ShowScores(game);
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
    for (int seat = 0; seat < 2; ++seat)
        WritePlayerRecord(game, s.seats[seat]);

    s.gameOver = true;
    game.screen.closeGameWindow(GameMode::TwoPlayer);
    game.screen.showMainMenu();
}

void TwoPlayerMenuTitle(GameContext& game)
{
    if (!game.screen.askYesNo("結果を保存せずに戻ります。よろしいですか？"))
        return;
    game.screen.closeGameWindow(GameMode::TwoPlayer);
    DealTwoPlayerTable(game);
    game.screen.showMainMenu();
}

void TwoPlayerMenuEnd(GameContext& game)
{
    if (!game.screen.askYesNo("このゲーム結果は保存されませんがよろしいですか？"))
        return;
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    SaveSettings(game);
    game.screen.endProgram();
}

void GameWindowUnload(GameContext& game)
{
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    game.screen.showMainMenu();
}

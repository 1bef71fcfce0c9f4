#include "rules/TurnRules.h"

#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "platform/ProgramFolder.h"
#include "rules/BonusScoring.h"
#include "rules/GameContext.h"

#include <string>
#include <utility>

namespace {

const char* const kBustMessage = "２1を超えてしまいました";

CellPicture FacePicture(const GameContext& game, GameMode mode, const Card& card)
{
    const std::string path = mode == GameMode::TwoPlayer
        ? TwoPlayerFacePath(game.state.settings.cardFolder, card.imageNumber)
        : OnePlayerFacePath(game.programFolder, card.imageNumber);
    return {CellPicture::Kind::Face, path, card};
}

CellPicture BackPicture(const GameContext& game)
{
    return {CellPicture::Kind::Back, game.state.settings.cardBackPath, {}};
}

// The turned-up cards go back face down where they lay.
void LayTurnedCardsBack(GameContext& game, GameMode mode)
{
    for (int p = 1; p <= 52; ++p) {
        Card& card = game.state.board[p];
        if (card.faceUp) {
            game.screen.showCell(mode, p, BackPicture(game), true);
            card.faceUp = false;
            card.onTable = true;
        }
    }
}

void ShowGameScores(GameContext& game, GameMode mode)
{
    if (mode == GameMode::TwoPlayer)
        ShowScores(game);
    else
        ShowOnePlayerScores(game);
}

void Bust(GameContext& game, GameMode mode)
{
    if (mode == GameMode::TwoPlayer)
        TwoPlayerBust(game);
    else
        OnePlayerBust(game);
}

void TwentyOne(GameContext& game, GameMode mode)
{
    if (mode == GameMode::TwoPlayer)
        TwoPlayerTwentyOne(game);
    else
        OnePlayerTwentyOne(game);
}

// The total in full-width digits, as the stop messages write it ("１８").
std::string FullWidthNumber(int number)
{
    static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string out;
    for (char c : std::to_string(number))
        out += c == '-' ? std::string("－") : std::string(kDigits[c - '0']);
    return out;
}

// "１６なので" + points + "ポイントが入ります。" for a stop at 16 to 20.
std::string StopMessage(int total, int points)
{
    return FullWidthNumber(total) + "なので" + std::to_string(points) + "ポイントが入ります。";
}

void ResetTurn(GameState& s)
{
    s.turnCardCount = 0;
    s.cardTotal = 0;
}

} // namespace

void TakeTurnedCardsOff(GameContext& game, GameMode mode)
{
    for (int p = 1; p <= 52; ++p) {
        Card& card = game.state.board[p];
        if (card.faceUp) {
            game.screen.showCell(mode, p, CellPicture{}, false);
            card.faceUp = false;
            card.onTable = false;
        }
    }
}

void TurnCard(GameContext& game, GameMode mode, int position)
{
    GameState& s = game.state;
    if (position < 1 || position > 52)
        return;
    Card& card = s.board[position];
    // Only a face-down card on the table can be turned, so no card counts twice.
    if (card.faceUp || !card.onTable || s.turnCardCount >= static_cast<int>(s.turnCards.size()))
        return;

    card.faceUp = true;
    game.screen.showCell(mode, position, FacePicture(game, mode, card), false);
    game.screen.playCardSound(CardSoundPath(game.programFolder));
    s.turnCardCount += 1;
    AddCapped(s.cardTotal, card.value);
    game.screen.showPoint(mode, std::to_string(s.cardTotal));
    s.turnCards[s.turnCardCount - 1] = card;

    bool recounted = false;
    if (s.cardTotal > 21) {
        bool anyAce = false;
        for (int i = 0; i < s.turnCardCount; ++i)
            anyAce = anyAce || s.turnCards[i].faceName == "Ace";
        if (anyAce) {
            RecountAces(game, mode);
            recounted = true;
        } else {
            Bust(game, mode);
        }
    }
    if (mode == GameMode::TwoPlayer) {
        if (recounted)
            return;
        if (s.cardTotal == 21)
            TwoPlayerTwentyOne(game);
        if (!s.gameOver)
            ShowScores(game);
    } else {
        if (!recounted && s.cardTotal == 21)
            OnePlayerTwentyOne(game);
        ShowOnePlayerScores(game);
        CheckOnePlayerGameEnd(game);
    }
}

int RecountedTotal(const GameState& s)
{
    int others = 0;
    int aces = 0;
    for (int i = 0; i < s.turnCardCount; ++i) {
        if (s.turnCards[i].value == 11)
            ++aces;
        else
            others += s.turnCards[i].value;
    }
    int total = others + aces;
    if (aces > 0 && total + 10 <= 21)
        total += 10;
    return total;
}

void RecountAces(GameContext& game, GameMode mode)
{
    GameState& s = game.state;
    SortTurnedValues(s);
    s.cardTotal = ClampToInt16(RecountedTotal(s));
    ShowGameScores(game, mode);
    if (s.cardTotal > 21)
        Bust(game, mode);
    else if (s.cardTotal == 21)
        TwentyOne(game, mode);
}

void SortTurnedValues(GameState& s)
{
    const int n = s.turnCardCount;
    const int lower = (n + 1) / 2;
    for (int i = n; i >= lower; --i) {
        if (i - 2 <= 0)
            break;
        for (int j = 0; j <= i - 2; ++j) {
            if (s.turnCards[j + 1].value < s.turnCards[j].value)
                std::swap(s.turnCards[j + 1].value, s.turnCards[j].value);
        }
    }
}

void TwoPlayerBust(GameContext& game)
{
    GameState& s = game.state;
    game.screen.showMessage(kBustMessage);
    LayTurnedCardsBack(game, GameMode::TwoPlayer);
    ChangePlayer(game);
    AddCapped(s.scores[s.currentPlayer - 1], (s.cardTotal - 21) * s.turnCardCount);
    ResetTurn(s);
    ShowScores(game);
}

void OnePlayerBust(GameContext& game)
{
    GameState& s = game.state;
    game.screen.showMessage(kBustMessage);
    TakeTurnedCardsOff(game, GameMode::OnePlayer);
    AddCapped(s.scores[0], (s.cardTotal - 21) * s.turnCardCount);
    AddCapped(s.lives, -2);
    ResetTurn(s);
    ShowOnePlayerScores(game);
}

void TwoPlayerStop(GameContext& game)
{
    GameState& s = game.state;
    if (s.gameOver)
        return;
    TakeTurnedCardsOff(game, GameMode::TwoPlayer);
    CheckTwoPlayerGameEnd(game);
    if (s.gameOver)
        return; // the stop that takes the last cards scores nothing

    std::string message;
    if (s.cardTotal <= 15) {
        s.turnPoints = static_cast<std::int16_t>(21 - s.cardTotal);
        ChangePlayer(game);
        AddCapped(s.scores[s.currentPlayer - 1], s.turnPoints);
        message = "１５以下なので相手に" + std::to_string(s.turnPoints) + "ポイントが入ります。";
    } else {
        s.turnPoints = static_cast<std::int16_t>(s.cardTotal - 16);
        AddCapped(s.scores[s.currentPlayer - 1], s.turnPoints);
        message = StopMessage(s.cardTotal, s.turnPoints);
    }
    game.screen.showMessage(message);
    ResetTurn(s);
    ShowScores(game);
}

void OnePlayerStop(GameContext& game)
{
    GameState& s = game.state;
    if (s.cardTotal <= 15) {
        game.screen.showMessage("１５以下なのでポイントは入りません。");
    } else {
        s.turnPoints = static_cast<std::int16_t>(s.cardTotal - 16);
        AddCapped(s.scores[0], s.turnPoints);
        game.screen.showMessage(StopMessage(s.cardTotal, s.turnPoints));
    }
    ResetTurn(s);
    ShowOnePlayerScores(game);
    LayTurnedCardsBack(game, GameMode::OnePlayer);
    CheckOnePlayerGameEnd(game);
}

#include "rules/TurnRules.h"

#include "platform/ProgramFolder.h"
#include "rules/GameContext.h"
#include "rules/GameDriver.h"
#include "rules/TableScreen.h"

#include <string>
#include <utility>

namespace {

const char* const kBustMessage = "２1を超えてしまいました";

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

void TakeTurnedCardsOff(GameContext& game, TableScreen& table)
{
    for (int p = 1; p <= 52; ++p) {
        Card& card = game.state.board[p];
        if (card.faceUp) {
            table.showCell(p, CellPicture{}, false);
            card.faceUp = false;
            card.onTable = false;
        }
    }
}

void LayTurnedCardsBack(GameContext& game, TableScreen& table)
{
    const CellPicture back{CellPicture::Kind::Back, game.state.settings.cardBackPath, {}};
    for (int p = 1; p <= 52; ++p) {
        Card& card = game.state.board[p];
        if (card.faceUp) {
            table.showCell(p, back, true);
            card.faceUp = false;
            card.onTable = true;
        }
    }
}

void TurnCard(GameContext& game, GameDriver& driver, int position)
{
    GameState& s = game.state;
    if (position < 1 || position > 52)
        return;
    Card& card = s.board[position];
    // Only a face-down card on the table can be turned, so no card counts twice.
    if (card.faceUp || !card.onTable || s.turnCardCount >= static_cast<int>(s.turnCards.size()))
        return;

    card.faceUp = true;
    driver.table().showCell(position, {CellPicture::Kind::Face, driver.facePath(card), card}, false);
    game.screen.playCardSound(CardSoundPath(game.programFolder));
    s.turnCardCount += 1;
    AddCapped(s.cardTotal, card.value);
    driver.table().showPoint(std::to_string(s.cardTotal));
    s.turnCards[s.turnCardCount - 1] = card;

    bool recounted = false;
    if (s.cardTotal > 21) {
        bool anyAce = false;
        for (int i = 0; i < s.turnCardCount; ++i)
            anyAce = anyAce || s.turnCards[i].faceName == "Ace";
        if (anyAce) {
            RecountAces(game, driver);
            recounted = true;
        } else {
            driver.bust();
        }
    }
    driver.finishCard(recounted);
}

void FinishTwoPlayerCard(GameContext& game, GameDriver& driver, bool recounted)
{
    GameState& s = game.state;
    if (recounted)
        return;
    if (s.cardTotal == 21)
        driver.twentyOne();
    // A 21 that took the last card has ended the game and closed the window.
    if (!s.gameOver)
        driver.showScores();
}

void FinishOnePlayerCard(GameContext& game, GameDriver& driver, bool recounted)
{
    if (!recounted && game.state.cardTotal == 21)
        driver.twentyOne();
    driver.showScores();
    driver.checkGameEnd();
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

void RecountAces(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    SortTurnedValues(s);
    s.cardTotal = ClampToInt16(RecountedTotal(s));
    driver.showScores();
    if (s.cardTotal > 21)
        driver.bust();
    else if (s.cardTotal == 21)
        driver.twentyOne();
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

void TwoPlayerBust(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    game.screen.showMessage(kBustMessage);
    LayTurnedCardsBack(game, driver.table());
    driver.changePlayer();
    AddCapped(s.scores[s.currentPlayer - 1], (s.cardTotal - 21) * s.turnCardCount);
    ResetTurn(s);
    driver.showScores();
}

void OnePlayerBust(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    game.screen.showMessage(kBustMessage);
    TakeTurnedCardsOff(game, driver.table());
    AddCapped(s.scores[0], (s.cardTotal - 21) * s.turnCardCount);
    AddCapped(s.lives, -2);
    ResetTurn(s);
    driver.showScores();
}

void TwoPlayerStop(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    if (s.gameOver)
        return;
    TakeTurnedCardsOff(game, driver.table());
    driver.checkGameEnd();
    if (s.gameOver)
        return; // the stop that takes the last cards scores nothing

    std::string message;
    if (s.cardTotal <= 15) {
        s.turnPoints = static_cast<std::int16_t>(21 - s.cardTotal);
        driver.changePlayer();
        AddCapped(s.scores[s.currentPlayer - 1], s.turnPoints);
        message = "１５以下なので相手に" + std::to_string(s.turnPoints) + "ポイントが入ります。";
    } else {
        s.turnPoints = static_cast<std::int16_t>(s.cardTotal - 16);
        AddCapped(s.scores[s.currentPlayer - 1], s.turnPoints);
        message = StopMessage(s.cardTotal, s.turnPoints);
    }
    game.screen.showMessage(message);
    ResetTurn(s);
    driver.showScores();
}

void OnePlayerStop(GameContext& game, GameDriver& driver)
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
    driver.showScores();
    LayTurnedCardsBack(game, driver.table());
    driver.checkGameEnd();
}

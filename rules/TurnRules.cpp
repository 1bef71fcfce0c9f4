/*
 * TurnCard adds one card to the running turn and, when the total passes 21 with an Ace turned,
 * calls RecountAces, which sorts the values with SortTurnedValues and rebuilds the total through
 * RecountedTotal. The other functions score or close a turn; the two board sweeps find the turn's
 * cards by faceUp alone.
 */
#include "rules/TurnRules.h"

#include <utility>

std::optional<CardTurned> TurnCard(TableState& table, int position)
{
    if (position < 1 || position > 52)
        return std::nullopt;
    Card& card = table.board[position];
    // Only a face-down card on the table can be turned.
    if (card.faceUp || !card.onTable || table.turnCardCount >= static_cast<int>(table.turnCards.size()))
        return std::nullopt;

    // The card is marked face up before it is copied, so the copy in turnCards and the returned
    // card are both face up; countedTotal is taken before any recount.
    card.faceUp = true;
    table.turnCardCount += 1;
    AddCapped(table.cardTotal, card.value);
    table.turnCards[table.turnCardCount - 1] = card;

    CardTurned turned;
    turned.position = position;
    turned.card = card;
    turned.countedTotal = table.cardTotal;
    if (table.cardTotal > 21) {
        bool anyAce = false;
        for (int i = 0; i < table.turnCardCount; ++i)
            anyAce = anyAce || IsAce(table.turnCards[i]);
        if (anyAce) {
            RecountAces(table);
            turned.acesRecounted = true;
        }
    }
    turned.total = table.cardTotal;
    if (table.cardTotal > 21)
        turned.end = TurnEnd::Bust;
    else if (table.cardTotal == 21)
        turned.end = TurnEnd::TwentyOne;
    return turned;
}

int RecountedTotal(const TableState& table)
{
    int others = 0;
    int aces = 0;
    for (int i = 0; i < table.turnCardCount; ++i) {
        if (table.turnCards[i].value == 11)
            ++aces;
        else
            others += table.turnCards[i].value;
    }
    // Every Ace starts at 1 and at most one is raised to 11: Ace, 6, Ace gives 6 + 2 = 8, then 18.
    int total = others + aces;
    if (aces > 0 && total + 10 <= 21)
        total += 10;
    return total;
}

std::int16_t RecountAces(TableState& table)
{
    SortTurnedValues(table);
    table.cardTotal = ClampToInt16(RecountedTotal(table));
    return table.cardTotal;
}

void SortTurnedValues(TableState& table)
{
    const int n = table.turnCardCount;
    const int lower = (n + 1) / 2;
    // Each pass i moves the largest value of slots 0 to i - 1 into slot i - 1; with six cards the
    // passes 6 down to 3 fix slots 5 to 2, while two cards are not sorted at all.
    for (int i = n; i >= lower; --i) {
        if (i - 2 <= 0)
            break;
        for (int j = 0; j <= i - 2; ++j) {
            if (table.turnCards[j + 1].value < table.turnCards[j].value)
                std::swap(table.turnCards[j + 1].value, table.turnCards[j].value);
        }
    }
}

void TakeTurnedCardsOff(Board& board)
{
    for (int p = 1; p <= 52; ++p) {
        Card& card = board[p];
        if (card.faceUp) {
            card.faceUp = false;
            card.onTable = false;
        }
    }
}

void LayTurnedCardsBack(Board& board)
{
    for (int p = 1; p <= 52; ++p) {
        Card& card = board[p];
        if (card.faceUp) {
            card.faceUp = false;
            card.onTable = true;
        }
    }
}

int BustPoints(const TableState& table)
{
    return (table.cardTotal - 21) * table.turnCardCount;
}

StopScore ScoreStop(int total)
{
    // A stop at 12 gives {true, 9}; a stop at 18 gives {false, 2}.
    if (total <= 15)
        return {true, ClampToInt16(21L - total)};
    return {false, ClampToInt16(total - 16L)};
}

void ResetTurn(TableState& table)
{
    table.turnCardCount = 0;
    table.cardTotal = 0;
}

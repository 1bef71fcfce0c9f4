/*
 * EvaluateHands picks the tests by the number of turned cards, then always runs the suit flush
 * test and passes its result to the colour flush test, so a 21 gets at most one flush. Every test
 * appends to one HandList, so the hands keep the order the tests ran in. Counts other than 2, 3, 5
 * and 6 get only the flush tests.
 */
#include "rules/HandEvaluation.h"

#include <algorithm>
#include <array>

namespace {

int ValueAt(const TableState& table, int slot)
{
    return table.turnCards[slot].value;
}

} // namespace

HandList EvaluateHands(const TableState& table)
{
    HandList hands;
    switch (table.turnCardCount) {
    case 2:
        CheckBlackjack(table, hands);
        break;
    case 3:
        CheckThreeSeven(table, hands);
        CheckShortStraight(table, hands);
        CheckRoyalShortStraight(table, hands);
        break;
    case 5:
        CheckFourCard(table, hands);
        CheckHighCard(table, hands);
        break;
    case 6:
        CheckLongStraight(table, hands);
        break;
    default:
        break;
    }
    const bool flushFound = CheckFlush(table, hands);
    CheckColourFlush(table, flushFound, hands);
    return hands;
}

void CheckBlackjack(const TableState&, HandList& hands)
{
    // Every two-card 21 is an Ace with a card worth 10.
    hands.add(HandKind::Blackjack);
}

void CheckThreeSeven(const TableState& table, HandList& hands)
{
    if (ValueAt(table, 0) == 7 && ValueAt(table, 1) == 7 && ValueAt(table, 2) == 7)
        hands.add(HandKind::ThreeSeven);
}

void CheckShortStraight(const TableState& table, HandList& hands)
{
    // Sorting a copy makes the test blind to the order the cards were turned and leaves the table
    // as it was: 8, 6, 7 sorts to 6, 7, 8 and matches.
    std::array<int, 3> values = {ValueAt(table, 0), ValueAt(table, 1), ValueAt(table, 2)};
    std::sort(values.begin(), values.end());
    if (values == std::array<int, 3>{6, 7, 8})
        hands.add(HandKind::ShortStraight);
}

void CheckRoyalShortStraight(const TableState& table, HandList& hands)
{
    std::array<FaceName, 3> faces = {table.turnCards[0].faceName, table.turnCards[1].faceName,
        table.turnCards[2].faceName};
    std::sort(faces.begin(), faces.end());
    if (faces == std::array<FaceName, 3>{FaceName::Ace, FaceName::Queen, FaceName::King})
        hands.add(HandKind::RoyalShortStraight);
}

void CheckFourCard(const TableState& table, HandList& hands)
{
    // The first matching value adds the hand and returns, so a Four Card is never added twice.
    for (int v = 2; v <= 5; ++v) {
        if (ValueAt(table, 0) == v && ValueAt(table, 1) == v && ValueAt(table, 2) == v && ValueAt(table, 3) == v) {
            hands.add(HandKind::FourCard);
            return;
        }
    }
    // Four Aces: slot 1 is not looked at.
    if (ValueAt(table, 0) == 11 && ValueAt(table, 2) == 11 && ValueAt(table, 3) == 11 && ValueAt(table, 4) == 11)
        hands.add(HandKind::FourCard);
}

void CheckHighCard(const TableState&, HandList& hands)
{
    // Relies on CheckFourCard having run first, so five cards always bring one of the two hands.
    if (!hands.contains(HandKind::FourCard))
        hands.add(HandKind::HighCard);
}

void CheckLongStraight(const TableState& table, HandList& hands)
{
    // The slots must hold exactly these values in this order: 2+3+4+5+6+11 is 31, and the recount
    // that sorts them counts the Ace as 1 for a total of 21.
    static const int kOrder[6] = {2, 3, 4, 5, 6, 11};
    for (int i = 0; i < 6; ++i) {
        if (ValueAt(table, i) != kOrder[i])
            return;
    }
    hands.add(HandKind::LongStraight);
}

bool CheckFlush(const TableState& table, HandList& hands)
{
    // Compares each card with the next; with fewer than two cards the loop does not run and Flush
    // is added.
    for (int j = 0; j + 1 < table.turnCardCount; ++j) {
        if (table.turnCards[j].suit != table.turnCards[j + 1].suit)
            return false;
    }
    hands.add(HandKind::Flush);
    return true;
}

void CheckColourFlush(const TableState& table, bool flushFound, HandList& hands)
{
    if (flushFound)
        return;
    for (int j = 0; j + 1 < table.turnCardCount; ++j) {
        if (table.turnCards[j].colour != table.turnCards[j + 1].colour)
            return;
    }
    hands.add(HandKind::ColourFlush);
}

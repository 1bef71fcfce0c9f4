/*
 * Prints cards, player records and whole game states as readable text, for the dump a failing test
 * shows. A card shows its image number, suit letter, value, face letter and its face-up and taken
 * flags, or "--" for an empty slot. The state shows the 52 board positions eight to a line, then
 * the running turn's cards, the numbers and both seats' records.
 */
#include "games/GameState.h"

#include <ostream>

namespace {

// Works for any container with size() and operator[]: the numbers go inside brackets with one
// space between them, and an empty container prints "[]".
template <typename Array>
void PrintNumbers(std::ostream& out, const Array& numbers)
{
    out << '[';
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out << (i ? " " : "") << numbers[i];
    out << ']';
}

// Suit numbers 1 to 4 follow the same order as SuitName; any other number prints "?" rather than
// failing.
const char* SuitLetter(int suit)
{
    switch (suit) {
    case 1: return "S";
    case 2: return "H";
    case 3: return "D";
    case 4: return "C";
    default: return "?";
    }
}

// Number cards get no letter, since the value printed before it already tells them apart.
const char* FaceLetter(FaceName face)
{
    switch (face) {
    case FaceName::Ace: return "(A)";
    case FaceName::Jack: return "(J)";
    case FaceName::Queen: return "(Q)";
    case FaceName::King: return "(K)";
    case FaceName::None: break;
    }
    return "";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Card& card)
{
    // A card whose image number and value are both zero counts as an empty slot; a default Card
    // therefore prints "--".
    if (card.imageNumber == 0 && card.value == 0)
        return out << "--";
    // For example, image 5, suit 2, value 7 and no face name print "#5 H7".
    out << '#' << card.imageNumber << ' ' << SuitLetter(card.suit) << card.value << FaceLetter(card.faceName);
    if (card.faceUp)
        out << " up";
    if (!card.onTable)
        out << " taken";
    return out;
}

std::ostream& operator<<(std::ostream& out, const PlayerRecord& record)
{
    out << '"' << record.playerName << "\" id " << record.playerId << " solo " << record.soloGames
        << " versus " << record.versusGames << " w/l/d " << record.wins << '/' << record.losses << '/'
        << record.draws << " high " << record.soloHighScore << '/' << record.versusHighScore << " total "
        << record.soloTotalScore << '/' << record.versusTotalScore << " avg " << record.soloAverage << '/'
        << record.versusAverage << " hands ";
    PrintNumbers(out, record.versusHands);
    out << ' ';
    PrintNumbers(out, record.soloHands);
    return out;
}

std::ostream& operator<<(std::ostream& out, const GameState& state)
{
    out << "GameState {\n  board:";
    // Positions run from 1 to 52, so board index 0 is never printed; p % 8 == 1 starts a new
    // indented line at 1, 9, 17 and so on, which puts eight positions on each line.
    for (int p = 1; p <= 52; ++p)
        out << (p % 8 == 1 ? "\n   " : " ") << p << ':' << state.board[p];
    out << "\n  turnCards (" << state.turnCardCount << "):";
    // The bound of 13 caps the printout whatever turnCardCount holds.
    for (int i = 0; i < state.turnCardCount && i < 13; ++i)
        out << ' ' << state.turnCards[i];
    // gameOver is converted to bool, so it prints as 0 or 1.
    out << "\n  cardTotal " << state.cardTotal << ", currentPlayer " << state.currentPlayer << ", scores "
        << state.scores[0] << '/' << state.scores[1] << ", turnPoints " << state.turnPoints << ", lives "
        << state.lives << ", dealSeed " << state.dealSeed << ", gameOver " << bool(state.gameOver)
        << "\n  seat 0 " << state.seats[0] << "\n  seat 1 " << state.seats[1] << "\n}";
    return out;
}

#pragma once
// The computer at a seat of the two-player game. It sees every card turned
// face up, whoever turns it, and keeps what its level remembers of them; at
// its turn it chooses a move from the table as everyone sees it
// (PublicTable) and from that memory, never from the game's state: a card
// lying face down that it has not seen is as unknown to it as to a person.
//
// The levels (games/ComputerLevel.h):
//   Weak    keeps each card it sees by the toss of a coin, and only the last
//           four it kept. Turns a card it remembers when that makes exactly
//           21, never one it remembers would bust; stops at 16 or more.
//   Normal  keeps most of the cards it sees (17 in 20), the last sixteen.
//           Takes a 21 it remembers; below 16 turns on, towards 16 to 20 by
//           a card it remembers where it can; at 16 to 20 stops unless the
//           chance that an unknown card busts is small (counted from the
//           cards it knows are elsewhere).
//   Strong  keeps every card it sees. Chooses the card and the moment to
//           stop by the expected points of each choice: the stop's bands,
//           the bust's penalty, the 21's hands and card-count bonus, the 30
//           for the last card, and the worth of keeping the turn
//           (games/ExpectedPoints.h).

#include "games/ComputerLevel.h"
#include "games/Move.h"
#include "games/PublicTable.h"

#include <array>
#include <cstdint>

// The computer's own random numbers (which cards it keeps, which of the
// unknown cards it turns): a small generator from a seed, the same on every
// machine.
class ComputerRandom {
public:
    explicit ComputerRandom(std::uint64_t seed = 0) : state_(seed) {}
    std::uint64_t next();
    // A whole number from 0 to count - 1 (count > 0).
    int below(int count);
    // A number in [0, 1).
    double uniform();

    bool operator==(const ComputerRandom&) const = default;

private:
    std::uint64_t state_;
};

// What the computer remembers: the card it last saw at each table position,
// while it remembers it. A position whose cell is now empty tells it that
// the card has left the table.
struct ComputerMemory {
    std::array<Card, 53> cards{};
    std::array<std::uint32_t, 53> seenAt{}; // when it was kept; 0: not remembered
    std::uint32_t clock = 0;

    bool knows(int position) const { return seenAt[position] != 0; }
    int remembered() const;

    bool operator==(const ComputerMemory&) const = default;
};

// How much of what it sees a level keeps: each card with this chance, and at
// most this many (the oldest forgotten first; 52 keeps all).
struct MemoryTraits {
    double keepChance = 1.0;
    int capacity = 52;
};
MemoryTraits MemoryTraitsOf(ComputerLevel level);

// What the computer knows of the table at its turn: the face-down cells whose
// card it remembers and those it does not, and the cards it cannot place
// (neither turned up now, nor remembered where they lie or that they left
// the table), by their number in the deck.
struct TableKnowledge {
    std::array<std::int8_t, 52> known{};   // positions
    int knownCount = 0;
    std::array<std::int8_t, 52> unknown{}; // positions
    int unknownCount = 0;
    std::array<std::int8_t, 52> pool{};    // imageNumbers 1 to 52
    int poolCount = 0;
};
TableKnowledge KnowledgeOf(const PublicTable& table, const ComputerMemory& memory);

// The running turn alone, as the rules keep it: its cards and total on a
// table that holds no other card.
TableState RunningTurnOf(const PublicTable& table);
// What turning a card would do on the table as it stands: the rules' own
// turn (TurnCard) of that card, laid face down at the position, on the
// running turn.
CardTurned TurnOnTable(const PublicTable& table, int position, const Card& card);

// The card of the deck with this number (1 to 52), face down.
const Card& DeckCard(int imageNumber);

// Each level's choice at its turn, from the table and its memory; the random
// numbers pick among cards it cannot tell apart.
Move WeakMove(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random);
Move NormalMove(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random);
// The measure the levels are held to, with no memory at all: turns a card at
// random until the total is 16 or more, then stops.
Move BaselineMove(const PublicTable& table, ComputerRandom& random);

class ComputerPlayer {
public:
    ComputerPlayer(ComputerLevel level, std::uint64_t seed);

    ComputerLevel level() const { return level_; }
    // A card turned face up, by either seat: kept or not, as the level goes.
    void see(const SeenCard& seen);
    // The move at the computer's turn.
    Move decide(const PublicTable& table);

    const ComputerMemory& memory() const { return memory_; }

    bool operator==(const ComputerPlayer&) const = default;

private:
    ComputerLevel level_;
    ComputerRandom random_;
    ComputerMemory memory_;
};

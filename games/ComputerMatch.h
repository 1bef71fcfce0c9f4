#pragma once
// A two-player game between two computer seats, played without a window:
// how the levels are measured against each other and against the baseline
// (tools/computer_strength.cpp, and a short run among the tests). Each seat
// sees every card turned, as at the table.

#include "games/ComputerPlayer.h"
#include "games/TwoPlayerGame.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

// Who sits at a seat: a level, or the baseline (no level).
using MatchSeat = std::optional<ComputerLevel>;

class ComputerMatch {
public:
    // A game on a table dealt with the stride (1 to 51), the seats' random
    // numbers drawn from the seed.
    ComputerMatch(const Deck& deck, int stride, const std::array<MatchSeat, 2>& seats, std::uint64_t seed);

    bool over() const { return game_.state().gameOver; }
    // Plays the move of the seat to move; how long its decision took.
    std::chrono::nanoseconds playMove();
    // Plays to the end: the winning seat, or -1 for a draw.
    int playToEnd();

    const GameState& state() const { return game_.state(); }
    int moves() const { return moves_; }
    // The seat that moved last.
    int lastMover() const { return lastMover_; }

private:
    class FixedDeal : public RandomSource {
    public:
        explicit FixedDeal(int stride) : stride_(stride) {}
        void seedFromClock() override {}
        double nextUniform() override { return (stride_ - 0.5) / 51.0; }

    private:
        int stride_;
    };

    FixedDeal deal_;
    TwoPlayerGame game_;
    std::array<MatchSeat, 2> seats_;
    std::array<std::optional<ComputerPlayer>, 2> computers_;
    ComputerRandom baselineRandom_;
    int moves_ = 0;
    int lastMover_ = -1;
};

// The winner of a finished game: seat 0 or 1, or -1 for a draw.
int WinnerOf(const GameState& state);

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

    // The rules let a game go on for ever: with the last cards on the table
    // adding up past 21, a side that would give the last card's 30 away by
    // stopping short of them may bust instead, again and again (the
    // baseline always does, and the strong level does when that costs it
    // less). A match stops after kMoveLimit moves, unfinished; a game
    // between people or against the computer ends when a person stops.
    static constexpr int kMoveLimit = 5000;
    bool over() const { return finished() || moves_ >= kMoveLimit; }
    bool finished() const { return game_.state().gameOver; }
    // The move the seat to move chooses, and playing a move: every seat sees
    // the card it turns.
    Move decideMove();
    void play(Move move);
    // Both; how long the decision took.
    std::chrono::nanoseconds playMove();
    // Plays to the end: the winning seat, or -1 for a draw or a game left
    // unfinished.
    int playToEnd();

    const GameState& state() const { return game_.state(); }
    int moves() const { return moves_; }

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
};

// The winner of a finished game: seat 0 or 1, or -1 for a draw.
int WinnerOf(const GameState& state);

#pragma once
// What a move did, as the game returns it: the steps the window shows in
// order, each the table as it stands at that moment and what opens over it
// (a message box or the bonus panel), which the player closes before the
// next step; the last step is the table after the move. Whether the game is
// over comes with it, and the card the move turned, for its sound and for a
// screen reader.

#include "games/GameMessage.h"
#include "games/GameState.h"
#include "games/Move.h"
#include "rules/BonusScoring.h"
#include "rules/TurnRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What a table cell shows, which follows from its card: the back while the
// card lies face down (and can be clicked), the face while it is turned up
// in the running turn, nothing once it has left the table.
enum class CellShows : std::int8_t { Nothing, Back, Face };
CellShows CellShowsFor(const Card& card);

// The table as the window shows it at one moment.
struct TableView {
    Board board{};
    std::int16_t cardTotal = 0;             // lblPoint
    std::array<std::int16_t, 2> scores{};   // lblScore1
    std::int16_t lives = 0;                 // lblLife of the one-player game
    std::int8_t seatToMove = 0;             // the name shown in yellow

    bool operator==(const TableView&) const = default;
};
TableView ViewOf(const GameState& state);

// What opens over the table at a step.
struct Notice {
    enum class Kind : std::int8_t { None, Message, BonusPanel };
    Kind kind = Kind::None;
    GameMessage message;  // Message
    TwentyOneScore score; // BonusPanel

    bool operator==(const Notice&) const = default;
};

struct OutcomeStep {
    TableView view;
    Notice notice;

    bool operator==(const OutcomeStep&) const = default;
};

struct Outcome {
    Move move;
    std::optional<CardTurned> turned; // the card a TurnCard move turned
    std::vector<OutcomeStep> steps;
    bool gameOver = false;

    // The table after the move.
    const TableView& finalView() const { return steps.back().view; }
};

// Adds a step: the table as the state stands, with what opens over it.
void AddStep(Outcome& outcome, const GameState& state, const Notice& notice = {});
void AddMessage(Outcome& outcome, const GameState& state, const GameMessage& message);
void AddBonusPanel(Outcome& outcome, const GameState& state, const TwentyOneScore& score);

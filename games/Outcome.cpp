/*
 * Builds the steps of an outcome: each step pairs a snapshot of the table as the windows show it
 * with a notice, either nothing, a message or a bonus panel, in the order the game adds them.
 */
#include "games/Outcome.h"

CellShows CellShowsFor(const Card& card)
{
    // A card taken off the table shows nothing, whether or not it is face up.
    if (!card.onTable)
        return CellShows::Nothing;
    return card.faceUp ? CellShows::Face : CellShows::Back;
}

TableView ViewOf(const GameState& state)
{
    TableView view;
    view.board = state.board;
    view.cardTotal = state.cardTotal;
    view.scores = state.scores;
    view.lives = state.lives;
    // currentPlayer 2 maps to seat 1, and any other value maps to seat 0.
    view.seatToMove = static_cast<std::int8_t>(state.currentPlayer == 2 ? 1 : 0);
    return view;
}

void AddStep(Outcome& outcome, const GameState& state, const Notice& notice)
{
    // The view is taken at the time of the call, so later changes to the state do not alter this
    // step.
    outcome.steps.push_back({ViewOf(state), notice});
}

void AddMessage(Outcome& outcome, const GameState& state, const GameMessage& message)
{
    Notice notice;
    notice.kind = Notice::Kind::Message;
    notice.message = message;
    AddStep(outcome, state, notice);
}

void AddBonusPanel(Outcome& outcome, const GameState& state, const TwentyOneScore& score)
{
    Notice notice;
    notice.kind = Notice::Kind::BonusPanel;
    notice.score = score;
    AddStep(outcome, state, notice);
}

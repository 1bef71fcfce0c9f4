/*
 * Plays a windowless two-player game between computer levels or the baseline. The table is dealt
 * once from a fixed stride. Each move is decided for the seat to move and then played, and every
 * card turned is shown to both computer seats.
 */
#include "games/ComputerMatch.h"

ComputerMatch::ComputerMatch(const Deck& deck, int stride, const std::array<MatchSeat, 2>& seats, std::uint64_t seed)
    : deal_(stride), game_(deck, deal_), seats_(seats), baselineRandom_(seed ^ 0x5EA7)
{
    game_.DealTwoPlayerTable();
    for (int seat = 0; seat < 2; ++seat) {
        // Each computer seat gets the seed 2 × seed + seat + 1, so seed 5 gives 11 and 12, and two
        // seats at one level draw different numbers. A seat with no level keeps no computer and
        // plays BaselineMove.
        if (seats[seat])
            computers_[seat].emplace(*seats[seat], seed * 2 + static_cast<std::uint64_t>(seat) + 1);
    }
}

Move ComputerMatch::decideMove()
{
    const PublicTable table = PublicTableOf(game_.state());
    const int seat = table.seatToMove;
    return computers_[seat] ? computers_[seat]->decide(table) : BaselineMove(table, baselineRandom_);
}

void ComputerMatch::play(Move move)
{
    const Outcome outcome = game_.play(move);
    // Only a move that turned a card yields a seen card; a stop shows nothing.
    if (const auto seen = SeenCardOf(outcome)) {
        for (auto& computer : computers_) {
            if (computer)
                computer->see(*seen);
        }
    }
    ++moves_;
}

std::chrono::nanoseconds ComputerMatch::playMove()
{
    const auto started = std::chrono::steady_clock::now();
    const Move move = decideMove();
    const auto took = std::chrono::steady_clock::now() - started;
    play(move);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(took);
}

int ComputerMatch::playToEnd()
{
    while (!over())
        playMove();
    // A game cut off by the move limit returns -1, just like a draw.
    return finished() ? WinnerOf(game_.state()) : -1;
}

int WinnerOf(const GameState& state)
{
    if (state.scores[0] > state.scores[1])
        return 0;
    if (state.scores[1] > state.scores[0])
        return 1;
    return -1;
}

#pragma once
// A move of a game: turn the face-down card at a table position, or stop
// (やめる). Whoever sits in the seat to move makes it, a person through the
// window or the computer, and the game takes it the same way.

#include <cstdint>

struct Move {
    enum class Kind : std::int8_t { TurnCard, Stop };
    Kind kind = Kind::Stop;
    std::int8_t position = 0; // 1 to 52 for TurnCard

    static constexpr Move turnCard(int position) { return {Kind::TurnCard, static_cast<std::int8_t>(position)}; }
    static constexpr Move stop() { return {Kind::Stop, 0}; }

    bool operator==(const Move&) const = default;
};

#pragma once
// A message a game shows in an OK message box titled "Flipstakes" while it
// plays a move: what happened, with the numbers it names. The windows say
// it in words (GameWords.h).

#include <cstdint>

struct GameMessage {
    enum class Kind : std::int8_t {
        Bust,                       // ２1を超えてしまいました
        TwentyOne,                  // おめでとう！２１になりました。
        StopFifteenOrLess,          // the opponent gains points (two-player game)
        Stop,                       // a stop at 16 to 20: total and points
        OnePlayerStopFifteenOrLess, // nothing gained (one-player game)
        LastCard,                   // 30 points for the last card
        Winner,                     // the seat that won
        Draw,
    };
    Kind kind = Kind::Bust;
    std::int16_t total = 0;  // Stop
    std::int16_t points = 0; // StopFifteenOrLess, Stop
    std::int8_t seat = 0;    // Winner

    bool operator==(const GameMessage&) const = default;
};

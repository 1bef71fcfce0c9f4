#pragma once
// Every number the game keeps is a 16-bit signed integer, in memory and in
// its files. Sums never wrap: they stop at the ends of the 16-bit range, so
// a long career can never turn a total negative or write a number that the
// player's file could not read back.

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr std::int16_t ClampToInt16(long value)
{
    constexpr long low = std::numeric_limits<std::int16_t>::min();
    constexpr long high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

// field += amount, held within the 16-bit range.
constexpr void AddCapped(std::int16_t& field, long amount)
{
    field = ClampToInt16(static_cast<long>(field) + amount);
}

// A flag stored the way the game stores every flag: -1 for true, 0 for false.
class Bool16 {
public:
    constexpr Bool16() = default;
    constexpr Bool16(bool value) : raw_(value ? -1 : 0) {}
    constexpr operator bool() const { return raw_ != 0; }
    constexpr std::int16_t raw() const { return raw_; }

private:
    std::int16_t raw_ = 0;
};

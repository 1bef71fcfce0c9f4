#pragma once
// The nine hands (役) a 21 can bring, in the order of their counters in a
// player's record, each with its strength in han. Most hands add their name
// after those found before them on the bonus panel; the Royal Short
// Straight and the Four Card stand in place of the names found before them.

#include <algorithm>
#include <array>
#include <cstdint>

enum class HandKind : std::int8_t {
    Blackjack,
    ColourFlush,
    HighCard,
    ThreeSeven,
    ShortStraight,
    RoyalShortStraight,
    Flush,
    FourCard,
    LongStraight,
};
constexpr int kHandKindCount = 9;

// How often each hand was made, in HandKind order.
using HandCounters = std::array<std::int16_t, kHandKindCount>;

// 1, 1, 2, 3, 3, 4, 4, 5, 6 han, in HandKind order.
constexpr int HandHan(HandKind kind)
{
    constexpr int kHan[kHandKindCount] = {1, 1, 2, 3, 3, 4, 4, 5, 6};
    return kHan[static_cast<int>(kind)];
}

// Whether the hand's name stands in place of the names found before it.
constexpr bool HandReplacesNames(HandKind kind)
{
    return kind == HandKind::RoyalShortStraight || kind == HandKind::FourCard;
}

// The hands a 21 brought, in the order they were found (at most one of each).
struct HandList {
    std::array<HandKind, kHandKindCount> kinds{};
    int count = 0;

    void add(HandKind kind) { kinds[static_cast<std::size_t>(count++)] = kind; }
    bool contains(HandKind kind) const
    {
        for (int i = 0; i < count; ++i) {
            if (kinds[static_cast<std::size_t>(i)] == kind)
                return true;
        }
        return false;
    }
    const HandKind* begin() const { return kinds.data(); }
    const HandKind* end() const { return kinds.data() + count; }

    bool operator==(const HandList& other) const
    {
        return count == other.count && std::equal(begin(), end(), other.begin());
    }
};

// The hands whose names the bonus panel shows, in order: each hand found
// after its predecessors, a Royal Short Straight or a Four Card in place of
// those before it.
HandList HandsNamed(const HandList& found);

#pragma once
// The random numbers of the deal: uniform in [0, 1). The game windows seed
// the generator from the clock when they load; tests hand in a source that
// gives the number they need.

#include <cstdint>
#include <memory>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double nextUniform() = 0; // 0 <= r < 1
    // The number in [0, 1) that a seed kept in a game's state stands for,
    // the same every time for the same seed (rules/TableDeal.h), so that a
    // game resumed after a restart deals what it would have dealt. A source
    // that fixes every deal gives its own number instead.
    virtual double uniformForSeed(std::int16_t seed) const;
};

class ClockSeededRandom : public RandomSource {
public:
    void seedFromClock() override;
    double nextUniform() override;

private:
    std::mt19937 generator_{std::random_device{}()};
};

// The source of a run's deals: the clock's, unless the environment variable
// FLIPSTAKES_DEAL_STRIDE holds a whole number from 1 to 51. Then every deal
// lays the deck with that stride (rules/TableDeal.h), so that a test that
// plays the built program by keys knows the table. Nothing in the game sets
// it; any other value is passed over.
std::unique_ptr<RandomSource> DealSourceFromEnvironment();

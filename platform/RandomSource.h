#pragma once
// The random numbers of the deal: uniform in [0, 1). The game windows seed
// the generator from the clock when they load; tests hand in a source that
// gives the number they need.

#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double nextUniform() = 0; // 0 <= r < 1
};

class ClockSeededRandom : public RandomSource {
public:
    void seedFromClock() override;
    double nextUniform() override;

private:
    std::mt19937 generator_{std::random_device{}()};
};

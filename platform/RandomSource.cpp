/*
 * Implements the deal's random sources: a Mersenne Twister reseeded from two clocks, a fixed
 * mapping from a kept seed to a number, and a fixed-stride source chosen by an environment
 * variable.
 */
#include "platform/RandomSource.h"

#include <chrono>
#include <cstdlib>
#include <string>

double RandomSource::uniformForSeed(std::int16_t seed) const
{
    // The seed read as 0 to 65535, plus one half, over 65536: the middle of one of 65536 equal
    // slices, so -1 (65535) gives about 0.99999 and never 1.
    return (static_cast<std::uint16_t>(seed) + 0.5) / 65536.0;
}

void ClockSeededRandom::seedFromClock()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(now));
}

double ClockSeededRandom::nextUniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

namespace {

// Draws the number that deals one stride k: floor(r * 51) + 1 = k.
class FixedStrideRandom : public RandomSource {
public:
    explicit FixedStrideRandom(int stride) : stride_(stride) {}
    void seedFromClock() override {}
    // Stride 1 gives 0.5 / 51, and floor(0.5) + 1 = 1; stride 51 gives 50.5 / 51, and floor(50.5)
    // + 1 = 51.
    double nextUniform() override { return (stride_ - 0.5) / 51.0; }
    double uniformForSeed(std::int16_t) const override { return (stride_ - 0.5) / 51.0; }

private:
    int stride_;
};

} // namespace

std::unique_ptr<RandomSource> DealSourceFromEnvironment()
{
    if (const char* setting = std::getenv("FLIPSTAKES_DEAL_STRIDE")) {
        const std::string text = setting;
        // At most two digits, so stoi cannot overflow; 0 and 52 to 99 fail the range check below.
        if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos) {
            const int stride = std::stoi(text);
            if (stride >= 1 && stride <= 51)
                return std::make_unique<FixedStrideRandom>(stride);
        }
    }
    return std::make_unique<ClockSeededRandom>();
}

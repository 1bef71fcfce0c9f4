#include "platform/RandomSource.h"

#include <chrono>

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

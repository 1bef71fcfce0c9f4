// How strong each level of the computer opponent is: plays many two-player
// games for every pairing (each level against each other level and against
// the baseline, which turns cards until its total is 16 or more and then
// stops, remembering nothing), the seats alternating, on tables dealt with
// strides drawn from a fixed seed, and prints a Markdown table of the first
// side's wins, losses and draws with their 95 % intervals (Wilson) and the
// games left unfinished (ComputerMatch::kMoveLimit), then how long a decision
// takes at each level (median, 99th percentile, longest): the processor time
// of the decision (the thread's clock, which other programs on a busy
// machine do not stretch), and the wall time beside it.
// No window and no file: the games are played through TwoPlayerGame alone.
//
//   flipstakes_computer_strength [GAMES_PER_PAIRING] [SEED]
//
// 10 000 games a pairing by default. The exit status is 0 when each level
// beats the one below it and the weakest beats the baseline beyond the
// intervals (the interval of its wins lies wholly above that of its losses).

#include "games/ComputerMatch.h"
#include "rules/Deck.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const char* SeatName(const MatchSeat& seat)
{
    if (!seat)
        return "baseline (16 or more, no memory)";
    switch (*seat) {
    case ComputerLevel::Weak: return "weak (よわい)";
    case ComputerLevel::Normal: return "normal (ふつう)";
    case ComputerLevel::Strong: return "strong (つよい)";
    }
    return "?";
}

// The 95 % interval of a rate of `count` in `total` (Wilson score).
struct Interval {
    double low;
    double high;
};
Interval Wilson(int count, int total)
{
    const double z = 1.959964;
    const double n = total;
    const double p = static_cast<double>(count) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string Rate(int count, int total)
{
    const Interval interval = Wilson(count, total);
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %% (%.1f–%.1f)", 100.0 * count / total, 100.0 * interval.low,
        100.0 * interval.high);
    return text;
}

double Percentile(std::vector<double>& values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = static_cast<std::size_t>(std::min<double>(values.size() - 1, std::floor(fraction * values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// The processor time the thread has used.
double ThreadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

std::uint64_t Mix(std::uint64_t x)
{
    ComputerRandom random(x);
    return random.next();
}

} // namespace

int main(int argc, char* argv[])
{
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 24;
    const Deck deck = BuildDeck();
    const MatchSeat weak = ComputerLevel::Weak;
    const MatchSeat normal = ComputerLevel::Normal;
    const MatchSeat strong = ComputerLevel::Strong;
    const MatchSeat baseline = std::nullopt;
    struct Pairing {
        MatchSeat first;
        MatchSeat second;
        bool mustWin; // the first must beat the second beyond the intervals
    };
    const Pairing pairings[] = {{strong, normal, true}, {normal, weak, true}, {weak, baseline, true},
        {strong, weak, false}, {normal, baseline, false}, {strong, baseline, false}};

    std::map<int, std::vector<double>> micros;     // processor time, by level
    std::map<int, std::vector<double>> wallMicros; // wall time, by level
    bool ordered = true;
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", "Pairing (first against second)", "Games", "First wins",
        "First loses", "Draws", "Unfinished", "Mean score of the finished");
    std::printf("|---|---|---|---|---|---|---|\n");
    int index = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const Pairing& pairing : pairings) {
        int wins = 0;
        int losses = 0;
        int draws = 0;
        int unfinished = 0;
        long firstPoints = 0;
        long secondPoints = 0;
        for (int game = 0; game < games; ++game) {
            const std::uint64_t gameSeed = Mix(seed * 1000003ULL + static_cast<std::uint64_t>(index) * 7919ULL
                + static_cast<std::uint64_t>(game));
            const int stride = static_cast<int>(gameSeed % 51) + 1;
            // The seats alternate: the first side moves first in every other game.
            const int firstSeat = game % 2;
            std::array<MatchSeat, 2> seats;
            seats[firstSeat] = pairing.first;
            seats[1 - firstSeat] = pairing.second;
            ComputerMatch match(deck, stride, seats, gameSeed);
            while (!match.over()) {
                const MatchSeat& mover = seats[match.state().currentPlayer == 2 ? 1 : 0];
                const double cpuStarted = ThreadMicros();
                const auto wallStarted = std::chrono::steady_clock::now();
                const Move move = match.decideMove();
                const auto wall = std::chrono::steady_clock::now() - wallStarted;
                const double cpu = ThreadMicros() - cpuStarted;
                if (mover) {
                    micros[static_cast<int>(*mover)].push_back(cpu);
                    wallMicros[static_cast<int>(*mover)].push_back(
                        std::chrono::duration<double, std::micro>(wall).count());
                }
                match.play(move);
            }
            if (!match.finished()) {
                ++unfinished;
                continue;
            }
            const int winner = WinnerOf(match.state());
            if (winner < 0)
                ++draws;
            else if (winner == firstSeat)
                ++wins;
            else
                ++losses;
            firstPoints += match.state().scores[firstSeat];
            secondPoints += match.state().scores[1 - firstSeat];
        }
        const Interval won = Wilson(wins, games);
        const Interval lost = Wilson(losses, games);
        const bool beats = won.low > lost.high;
        if (pairing.mustWin && !beats)
            ordered = false;
        const int finished = std::max(1, games - unfinished);
        std::printf("| %s against %s | %d | %s | %s | %s | %d | %.1f to %.1f |\n", SeatName(pairing.first),
            SeatName(pairing.second), games, Rate(wins, games).c_str(), Rate(losses, games).c_str(),
            Rate(draws, games).c_str(), unfinished, static_cast<double>(firstPoints) / finished,
            static_cast<double>(secondPoints) / finished);
        std::fflush(stdout);
        ++index;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("\n| Level | Decisions | Median | 99th percentile | Longest | Wall: median, 99th percentile |\n"
                "|---|---|---|---|---|---|\n");
    for (ComputerLevel level : kComputerLevels) {
        std::vector<double>& times = micros[static_cast<int>(level)];
        std::vector<double>& wall = wallMicros[static_cast<int>(level)];
        const double longest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
        const std::size_t count = times.size();
        const double median = Percentile(times, 0.5);
        const double p99 = Percentile(times, 0.99);
        const double wallMedian = Percentile(wall, 0.5);
        const double wallP99 = Percentile(wall, 0.99);
        std::printf("| %s | %zu | %.1f µs | %.1f µs | %.1f µs | %.1f µs, %.1f µs |\n", SeatName(level), count, median,
            p99, longest, wallMedian, wallP99);
    }
    std::printf("\n%d games a pairing in %.0f s; each level beats the one below and the weakest the baseline "
                "beyond the 95 %% intervals: %s\n",
        games, seconds, ordered ? "yes" : "NO");
    return ordered ? 0 : 1;
}

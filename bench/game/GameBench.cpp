// Engine timings on one reproducible 19-line game (the seeded game of the tests):
// PlayAt in the replay (GO and the literal reference rules), stepping the whole
// game back and forward, and the area count of the finished board. Then stepping in games
// of 300, 10,000 and 1,000,000 steps (the three-ko cycle of the test helpers), one step at
// a time and as whole jumps to the start and back to the end.
//
// Each PlayAt is timed on its own with the steady clock, so the counters give its median
// and 90th percentile over every call of every iteration; clock_ns is the median of an
// empty timed interval, included in each sample.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"
#include "tests/game/support/ReferenceGame.h"

namespace {

using Clock = std::chrono::steady_clock;

double nanoseconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::nano>(b - a).count();
}

const std::vector<Click>& replayClicks() {
    static const std::vector<Click> clicks = seededGame(kReplaySeed, kReplayMoves);
    return clicks;
}

double percentile(std::vector<double>& v, double q) {
    if (v.empty()) return 0;
    auto at = v.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

double clockOverhead() {
    std::vector<double> v;
    for (int i = 0; i < 10000; ++i) {
        auto t0 = Clock::now();
        auto t1 = Clock::now();
        v.push_back(nanoseconds(t0, t1));
    }
    return percentile(v, 0.5);
}

void reportSamples(benchmark::State& state, std::vector<double>& samples, std::size_t perGame) {
    double sum = 0;
    for (double s : samples) sum += s;
    state.counters["mean_ns"] = samples.empty() ? 0 : sum / static_cast<double>(samples.size());
    state.counters["p90_ns"] = percentile(samples, 0.9);
    state.counters["median_ns"] = percentile(samples, 0.5);
    state.counters["calls_per_game"] = static_cast<double>(perGame);
    state.counters["clock_ns"] = clockOverhead();
}

// Replays the game on `g` (a GO or the reference), timing each PlayAt.
template <class Rules>
void replayPlayAt(benchmark::State& state, Rules& g) {
    const std::vector<Click>& clicks = replayClicks();
    std::vector<double> samples;
    std::size_t perGame = 0;
    for (auto _ : state) {
        g.NewGame(19, 0);
        double total = 0;
        perGame = 0;
        for (const Click& c : clicks) {
            if (c.isPass()) {
                g.Pass();
                continue;
            }
            auto t0 = Clock::now();
            g.PlayAt(c.x, c.y);
            auto t1 = Clock::now();
            const double d = nanoseconds(t0, t1);
            samples.push_back(d);
            total += d;
            ++perGame;
        }
        benchmark::DoNotOptimize(g.board);
        state.SetIterationTime(total * 1e-9);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * perGame));
    reportSamples(state, samples, perGame);
}

void BM_PlayAt_Replay(benchmark::State& state) {
    GO g(19, 0);
    replayPlayAt(state, g);
}

void BM_PlayAt_Replay_Reference(benchmark::State& state) {
    ReferenceGame reference(19, 0);
    replayPlayAt(state, reference);
}

// A record holding the whole replayed game, two passes included.
GO finishedGame() {
    GO g(19, 0);
    for (const Click& c : replayClicks()) c.isPass() ? g.Pass() : g.PlayAt(c.x, c.y);
    return g;
}

void BM_StepBack_EndToStart(benchmark::State& state) {
    GO g = finishedGame();
    std::vector<double> samples;
    for (auto _ : state) {
        double total = 0;
        while (g.step > 0) {
            auto t0 = Clock::now();
            g.StepBack();
            auto t1 = Clock::now();
            samples.push_back(nanoseconds(t0, t1));
            total += samples.back();
        }
        state.SetIterationTime(total * 1e-9);
        while (g.step < g.lastStep) g.StepForward();
    }
    state.SetItemsProcessed(state.iterations() * g.lastStep);
    reportSamples(state, samples, static_cast<std::size_t>(g.lastStep));
}

void BM_StepForward_StartToEnd(benchmark::State& state) {
    GO g = finishedGame();
    while (g.step > 0) g.StepBack();
    std::vector<double> samples;
    for (auto _ : state) {
        double total = 0;
        while (g.step < g.lastStep) {
            auto t0 = Clock::now();
            g.StepForward();
            auto t1 = Clock::now();
            samples.push_back(nanoseconds(t0, t1));
            total += samples.back();
        }
        state.SetIterationTime(total * 1e-9);
        while (g.step > 0) g.StepBack();
    }
    state.SetItemsProcessed(state.iterations() * g.lastStep);
    reportSamples(state, samples, static_cast<std::size_t>(g.lastStep));
}

void BM_CountArea_FinishedBoard(benchmark::State& state) {
    GO g = finishedGame();
    Stone finished[kBoardLines][kBoardLines];
    std::memcpy(finished, g.board, sizeof finished);
    for (auto _ : state) {
        std::memcpy(g.board, finished, sizeof finished);
        auto t0 = Clock::now();
        g.CountArea();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(g.blackArea);
        state.SetIterationTime(nanoseconds(t0, t1) * 1e-9);
    }
    state.counters["blackArea"] = g.blackArea;
    state.counters["whiteArea"] = g.whiteArea;
}

// A game of `steps` moves, each a capture in one of three kos, stepped once over its
// whole length so that its index is built. One record per length, made on first use.
GO& cyclingGame(std::int32_t steps) {
    static std::map<std::int32_t, std::unique_ptr<GO>> games;
    std::unique_ptr<GO>& g = games[steps];
    if (!g) {
        g = std::make_unique<GO>(19, 0);
        setTripleKo(*g);
        for (int i = 0; i < steps; ++i) g->PlayAt(tripleKoClick(i).x, tripleKoClick(i).y);
        if (g->lastStep != steps) std::abort();  // the cycle must never be refused
        g->StepBack();
        g->StepForward();
    }
    return *g;
}

// One StepBack and one StepForward in the middle of a game of state.range(0) steps: the
// cost of a step must not depend on the length of the game.
void BM_StepBackForward(benchmark::State& state) {
    GO& g = cyclingGame(static_cast<std::int32_t>(state.range(0)));
    while (g.step > g.lastStep / 2) g.StepBack();
    for (auto _ : state) {
        g.StepBack();
        g.StepForward();
        benchmark::DoNotOptimize(g.board);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["ns_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same with the reference's stepping, which looks through every history for the
// step's events: the cost that grows with the game, for comparison.
void BM_StepBackForward_FullScan(benchmark::State& state) {
    ReferenceGame g(19, 0);
    static_cast<GO&>(g) = cyclingGame(static_cast<std::int32_t>(state.range(0)));
    while (g.step > g.lastStep / 2) static_cast<GO&>(g).StepBack();
    for (auto _ : state) {
        g.StepBack();
        g.StepForward();
        benchmark::DoNotOptimize(g.board);
    }
    state.counters["ns_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Walking every step of a game of state.range(0) steps back to 0 (Home), then forward to
// the end (End); each iteration is both jumps.
void BM_HomeEnd(benchmark::State& state) {
    GO& g = cyclingGame(static_cast<std::int32_t>(state.range(0)));
    while (g.step < g.lastStep) g.StepForward();
    double home = 0, end = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        while (g.step > 0) g.StepBack();
        auto t1 = Clock::now();
        while (g.step < g.lastStep) g.StepForward();
        auto t2 = Clock::now();
        home += nanoseconds(t0, t1);
        end += nanoseconds(t1, t2);
        benchmark::DoNotOptimize(g.board);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["home_ms"] = home / n * 1e-6;
    state.counters["end_ms"] = end / n * 1e-6;
    state.counters["ns_per_step"] = (home + end) / n / (2.0 * static_cast<double>(g.lastStep));
}

// The first jump after a game was read or copied, when its index is built from the
// histories: a fresh copy of the 1,000,000-step game each iteration, then Home.
void BM_HomeAfterCopy(benchmark::State& state) {
    const GO& source = cyclingGame(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<GO>(source);
        state.ResumeTiming();
        while (g->step > 0) g->StepBack();
        benchmark::DoNotOptimize(g->board);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_StepBackForward)->Arg(300)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_StepBackForward_FullScan)->Arg(300)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_HomeEnd)->Arg(300)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeAfterCopy)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlayAt_Replay)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayAt_Replay_Reference)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepBack_EndToStart)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepForward_StartToEnd)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountArea_FinishedBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

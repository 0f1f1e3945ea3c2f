/*
 * Times the match simulation at two scales: whole headless matches, and single return shots. The
 * match benchmarks keep one series object for the whole run, whose running match count goes into
 * each new match and whose totals become the counters. The shot benchmark chains its iterations,
 * each return becoming the next incoming shot, and puts a clock around the calculator call alone,
 * so that choosing the request costs nothing in the result.
 */
#include "Game/Shots/Returns/ReturnShotCalculator.h"
#include "Game/Shots/Serves/ServeShotCalculator.h"
#include "Game/Support/HeadlessMatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Quandrel::Games::Vtx::Game {
namespace {

constexpr int SeriesLength = 1170; // nine times through every character at every power level

/// Whole matches against all kinds of bot; `realtime_x` is game time over wall time.
void BM_Match(benchmark::State& state) {
    SeriesResult series;
    for ([[maybe_unused]] const auto iteration : state) {
        // The running count picks the bot: 0, 1 and 2 take the three indices in turn and 3 is back
        // at index 0. A fourth bot type would not be played until the divisor grows with it.
        series.Play(series.Matches, EnumValues<BotType>[series.Matches % 3], Skill::Perfect);
    }
    // As a rate, the total is divided by the elapsed time, which UseRealTime below makes wall
    // time: 600 game seconds played in 2 seconds show as 300.
    state.counters["realtime_x"] = benchmark::Counter(series.GameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Match)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One cell of the table of win rates. A match that hangs or loses the ball to a NaN fails the run.
void BM_Series(benchmark::State& state, BotType botType, Skill skill) {
    SeriesResult series;
    for ([[maybe_unused]] const auto iteration : state) {
        series.Play(series.Matches, botType, skill);
    }

    // Looked at once after the loop, so one bad match anywhere in the series marks the whole run
    // as failed.
    if (series.Unfinished > 0 || series.WithNonFinitePositions > 0) {
        state.SkipWithError("A match did not end or had a position that is not a number.");
    }
    state.counters["win_pct"] = 100.0 * series.Wins / series.Matches;
    // The cast keeps the fraction: 9 shots over 2 points give 4.5, where whole numbers would give
    // 4.
    state.counters["shots_per_point"] = static_cast<double>(series.Shots) / series.Points;
    state.counters["match_seconds"] = series.GameSeconds / series.Matches;
    state.counters["shot_types"] = static_cast<double>(series.ShotTypes.size());
}

void OverOneSeries(benchmark::internal::Benchmark* benchmark) {
    // A fixed count keeps the library from choosing its own by time, so every cell of the table
    // rests on the same number of matches.
    benchmark->Iterations(SeriesLength)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_Series, ftue_perfect, BotType::Ftue, Skill::Perfect)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, ftue_sloppy, BotType::Ftue, Skill::Sloppy)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, ftue_absent, BotType::Ftue, Skill::Absent)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, junior_perfect, BotType::Junior, Skill::Perfect)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, junior_sloppy, BotType::Junior, Skill::Sloppy)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, junior_absent, BotType::Junior, Skill::Absent)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, pro_perfect, BotType::Pro, Skill::Perfect)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, pro_sloppy, BotType::Pro, Skill::Sloppy)->Apply(OverOneSeries);
BENCHMARK_CAPTURE(BM_Series, pro_absent, BotType::Pro, Skill::Absent)->Apply(OverOneSeries);

/// Returns in an endless rally between all characters, in either mode and anywhere in the strike window.
void BM_ReturnShot(benchmark::State& state) {
    const MatchConfig config;
    config.Temp.Apply();
    // A fixed seed lets the power levels and the start of the rally repeat from run to run.
    QdRandom::Seed(1);

    std::vector<Character> characters;
    for (const auto& design : CharacterData::All()) {
        characters.push_back(CharacterFactory::Create(QdRandom::Range(1, Consts::NumPowerLevels + 1), design));
    }

    ServeShotCalculator serves(QdLog::Null(), config.Health);
    ReturnShotCalculator returns(QdLog::Null(), config.Health, MiniBoostStatsAdjuster(config.MiniBoosts()));
    MiniBoostTracker runs;
    // Made once and kept: it opens the rally and restarts it after every mishit.
    const Shot serve = serves.Create({.RequestedMode = ShotMode::Attack,
                                      .HitPos = Consts::BallServePos.SetY(1),
                                      .Timing = ServeShotTiming::CreateForPerfect(false),
                                      .Ability = characters.front()});

    std::vector<double> micros;
    Shot incoming = serve;
    for ([[maybe_unused]] const auto iteration : state) {
        const ShotSummary summary = incoming.ToSummary();
        // This refers into what the incoming shot holds, so that shot may be replaced only at the
        // end of the iteration, once the request has been used.
        const ShotTimingWindows& windows = *incoming.TimingWindows;
        const int step = QdRandom::Range(windows.Strike.Start.StepNumber, windows.Strike.End.StepNumber + 1);
        // The ball is struck where the simulation has it at the chosen step, and the timing is
        // perfect only if that step lies in the perfect window. The samples taken so far choose
        // the character: with ten of them, the 23rd iteration sees 22 samples and takes index 2.
        const ReturnShotRequest request{
            .IncomingShot = summary,
            .RequestedMode = QdRandom::Choose(ShotMode::Attack, ShotMode::Backspin),
            .HitPos = incoming.SimSummary.Steps[step].Position,
            .Timing = windows.Perfect->Contains(step) ? ReturnShotTiming::Perfect(0)
                                                      : ReturnShotTiming{ReturnShotTimingStatus::Late, 0.5f, 0.5f},
            .Ability = characters[micros.size() % characters.size()],
            .MiniBoostTracker = runs,
        };

        const auto start = std::chrono::steady_clock::now();
        const ReturnShot shot = returns.Create(request);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        state.SetIterationTime(elapsed.count());
        micros.push_back(elapsed.count() * 1e6);
        // A mishit gives nothing to return, so the rally goes on from the serve instead.
        incoming = shot.IsMishit() ? serve : shot;
    }

    // Both indices below need sorted samples: of 200, the median is at 100 and the 99th percentile
    // at 198. A single sample serves as both.
    std::ranges::sort(micros);
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(BM_ReturnShot)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Games::Vtx::Game

/*
 * Checks the running frame statistics against a plain reference that keeps each frame and sorts
 * them. The same frames go through both, and the two summaries are compared as printed text, so a
 * difference in the last digit shown fails. The later tests check that clearing leaves nothing
 * behind, and that the findings keep screens apart until their totals are taken.
 */
#include "Drive/Findings.h"
#include "Drive/FrameCosts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// The figures as sorting every frame gives them.
Json SortedCosts(std::vector<Engine::FrameStats> frames) {
    // Sorts its own copy, so callers can go on using their frames in the order recorded.
    std::ranges::stable_sort(frames, {}, &Engine::FrameStats::CpuMilliseconds);
    const auto percentile = [&](double fraction) {
        // Without this, no frames would give rank 0 and an index below the start.
        if (frames.empty()) {
            return 0.0;
        }
        // Nearest rank, counted from 1: of six frames the median is the third, and the 99th
        // percentile is ceil(5.94), the sixth.
        const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(frames.size())));
        // Keeps three decimals of a millisecond, so 0.4567 becomes 0.457.
        return std::round(frames[rank - 1].CpuMilliseconds * 1000) / 1000;
    };
    return Json::Object({
        {"frames", frames.size()},
        {"drawnFrames", std::ranges::count_if(frames, &Engine::FrameStats::IsDrawn)},
        {"frameMsP50", percentile(0.5)},
        {"frameMsP99", percentile(0.99)},
        {"frameMsMax", percentile(1)},
        {"drawCallsMax", frames.empty() ? 0 : std::ranges::max(frames, {}, &Engine::FrameStats::DrawCalls).DrawCalls},
    });
}

std::vector<Engine::FrameStats> Frames(std::initializer_list<double> milliseconds) {
    std::vector<Engine::FrameStats> frames;
    // Serves as the frame's index: draw calls run from 0 to 6 and start again, and the first of
    // each three frames is drawn. Six frames have at most 5 draw calls and two drawn frames.
    int drawCalls = 0;
    for (const double time : milliseconds) {
        frames.push_back({.CpuMilliseconds = time, .DrawCalls = drawCalls % 7, .IsDrawn = drawCalls % 3 == 0});
        ++drawCalls;
    }
    return frames;
}

/// Mostly quick frames with a long tail, as a match or a soak has them.
std::vector<Engine::FrameStats> TailedFrames(int count, unsigned seed) {
    // Seeded by the caller, so the same arguments give the same frames again within a run.
    std::mt19937 generator(seed);
    // A rate of 4 gives quick frames a mean of a quarter of a millisecond.
    std::exponential_distribution<double> quick(4);
    std::uniform_real_distribution<double> slow(2, 400);
    std::uniform_int_distribution<int> drawCalls(0, 60);
    std::vector<Engine::FrameStats> frames;
    for (int i = 0; i < count; ++i) {
        // Frames 0, 37, 74 and so on are the slow ones, so 101 frames have three. Braces evaluate
        // from left to right, which fixes the order of the draws.
        frames.push_back({.CpuMilliseconds = i % 37 == 0 ? slow(generator) : quick(generator),
                          .DrawCalls = drawCalls(generator),
                          .IsDrawn = i % 5 != 0});
    }
    return frames;
}

std::vector<Engine::FrameStats> Repeated(std::vector<Engine::FrameStats> frames, int times) {
    std::vector<Engine::FrameStats> all;
    for (int i = 0; i < times; ++i) {
        all.insert(all.end(), frames.begin(), frames.end());
    }
    return all;
}

// Adds the frames one at a time in the order given, unsorted, as a running game would.
Json CostsOf(const std::vector<Engine::FrameStats>& frames) {
    FrameCosts costs;
    for (const Engine::FrameStats& frame : frames) {
        costs.Add(frame);
    }
    return costs.Summary();
}

} // namespace

TEST(FrameCostsTest, RanksAsSortingEveryFrameDoes) {
    const std::vector<std::pair<std::string, std::vector<Engine::FrameStats>>> cases = {
        {"none", {}},
        {"one", Frames({0.4567})},
        {"one of no time", Frames({0})},
        {"ties", Frames({1, 1, 1, 2, 2, 0.5})},
        {"all alike", Repeated(Frames({0.7}), 250)},
        {"halves of a microsecond", Frames({0.0005, 0.0015, 0.0025, 0.2555, 0.2565, 1.0005})},
        {"on either side of a page", Frames({0.2554, 0.2555, 0.256, 0.5114, 0.5115, 0.512})},
        {"a hundred with two slow", Repeated(Frames({0.3, 0.31, 0.29, 0.3, 0.305}), 20)},
        {"the slowest two of a hundred",
         [] {
             // The 99th percentile is rank 99, the frame of 40.0004, and only the maximum is
             // 312.25. A rank off by one would show at once.
             auto frames = Repeated(Frames({0.4}), 98);
             frames.push_back({.CpuMilliseconds = 40.0004});
             frames.push_back({.CpuMilliseconds = 312.25, .DrawCalls = 9});
             return frames;
         }()},
        {"a hundred and one", TailedFrames(101, 3)},
        {"a long tail", TailedFrames(20000, 7)},
        {"seconds", Frames({2500.1234, 0.1, 9000.0006, 0.1})},
    };
    for (const auto& [name, frames] : cases) {
        EXPECT_EQ(CostsOf(frames).Dump(), SortedCosts(frames).Dump()) << name;
    }
}

TEST(FrameCostsTest, StartsAfreshOnceCleared) {
    FrameCosts costs;
    for (const Engine::FrameStats& frame : TailedFrames(5000, 11)) {
        costs.Add(frame);
    }
    costs.Clear();
    // A cleared summary must equal that of no frames at all, zeros included.
    EXPECT_EQ(costs.Summary().Dump(), SortedCosts({}).Dump());

    // Three quick frames: a single slow one left over from before would show in the maximum, which
    // has to be 0.9.
    const auto later = Frames({0.9, 0.8, 0.2});
    for (const Engine::FrameStats& frame : later) {
        costs.Add(frame);
    }
    EXPECT_EQ(costs.Summary().Dump(), SortedCosts(later).Dump());
}

TEST(FrameCostsTest, FindingsGiveTheFiguresSinceTheLastStats) {
    const Ref<Findings> findings = Make<Findings>();
    const auto home = TailedFrames(300, 5);
    const auto match = TailedFrames(900, 6);
    // Mixes the two screens frame by frame for as long as the shorter list lasts, so the figures
    // have to be kept apart by name and not by when they came.
    for (std::size_t i = 0; i < match.size(); ++i) {
        findings->AddFrame("MatchScreen", match[i]);
        if (i < home.size()) {
            findings->AddFrame("HomeScreen", home[i]);
        }
    }
    // Reading the costs by screen must not use them up, as the totals taken below still include
    // these frames.
    EXPECT_EQ(findings->CostsByScreen()["HomeScreen"].Dump(), SortedCosts(home).Dump());

    auto both = match;
    both.insert(both.end(), home.begin(), home.end());
    const Json stats = findings->Take();
    for (const char* name : {"frames", "frameMsP50", "frameMsP99", "frameMsMax", "drawCallsMax"}) {
        EXPECT_EQ(stats[name].Dump(), SortedCosts(both)[name].Dump()) << name;
    }

    const auto shop = Frames({1.5, 0.25});
    for (const Engine::FrameStats& frame : shop) {
        findings->AddFrame("ShopScreen", frame);
    }
    // Taking the stats started a new count, so the two earlier screens are gone altogether and not
    // listed with zeros.
    EXPECT_EQ(findings->CostsByScreen().Dump(), Json::Object({{"ShopScreen", SortedCosts(shop)}}).Dump());
}

} // namespace Quandrel::Games::Vtx::Drive

/*
 * Times saving and loading a large player profile through the storage manager, in a temporary
 * folder. Each benchmark first fills its world with a year of play outside the timed loop, then
 * repeats one storage call. The load benchmark also has to save and flush beforehand, so that
 * there is a file to read.
 */
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Avatar.h"
#include "Infrastructure/Storage/UserProfileStorageManager.h"
#include "Infrastructure/Support/StorageWorld.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

/// A year of play: every character, avatar and achievement, eleven seasons and three hundred purchases.
void PlayForAYear(StorageWorld& world) {
    world.OwnEveryCharacter(400);
    world.StartSessionAfter(TimeSpan::FromDays(1));
    world.Reload([](UserProfileState& state) {
        state.Achievements = ToArray(AchievementData::All());
        state.Inventory.Avatars = ToArrayOf(AvatarData::All(), &Avatar::Id);
        state.Purchases = std::vector<Purchase>(300, {.Price = Decimal::From(4.99),
                                                      .PriceCcy = ProductPriceCcy::Fiat,
                                                      .PriceCcyCode = "GBP",
                                                      .ProductId = "spz_gp02_a",
                                                      .ProductType = ProductType::GemPack,
                                                      .Timestamp = state.CreateTime});
        // Emptied first, so that the history ends up with exactly seasons 1 to 11 whatever the
        // world began with. The badges are only appended to those already there.
        state.Season.History.Edit().clear();
        for (int season = 1; season <= 11; ++season) {
            state.Season.History.Edit().push_back({.SeasonNum = season, .TierReached = 30, .StartDate = state.CreateTime});
            state.Inventory.SeasonBadges.push_back({season});
        }
    });
}

/// What a save costs the main thread, while the writer is busy with the ones before.
void BM_ProfileSave(benchmark::State& state) {
    // Declared before the world that is built on its path, so it is destroyed after it.
    const Testing::TemporaryFolder folder;
    StorageWorld world(folder.Path());
    PlayForAYear(world);
    const auto storage = world.Resolve<UserProfileStorageManager>();

    // The loop never flushes, as waiting for the writer would then count towards the cost of a
    // save.
    for (auto _ : state) {
        storage->Save(world.Profile);
    }
}

/// From the file to the live profile.
void BM_ProfileLoad(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    StorageWorld world(folder.Path());
    PlayForAYear(world);
    const auto storage = world.Resolve<UserProfileStorageManager>();
    storage->Save(world.Profile);
    // The write may still be under way when the save returns, so it is waited for before the first
    // load.
    storage->Flush();

    for (auto _ : state) {
        benchmark::DoNotOptimize(storage->Execute());
    }
}

BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

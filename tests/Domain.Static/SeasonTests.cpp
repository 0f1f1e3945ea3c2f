/*
 * Checks how a token count maps to tiers and bonus tiers, and how the stored tracker text decides
 * which single season, if any, keeps its older premium rewards.
 */
#include "Domain.Static/Generated/SeasonData.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace Quandrel::Games::Vtx {

namespace {

TEST(Seasons, BonusTiersBeginWithTheLastTier) {
    const auto seasons = SeasonData::Load({.TokensPerBonusTier = 400});
    const Season& season = seasons.at(1);
    const auto standing = [&](int tokens) {
        const auto bonusTier = season.GetBonusTierNumForTokenCount(tokens);
        return std::tuple(season.GetTierForTokenCount(tokens).Number, bonusTier,
                          season.GetBonusRewardProgress(bonusTier, tokens));
    };

    // Bonus tier 0 opens together with tier 30, at 2900 tokens. 3299 is 399 into it, and 3300 is
    // the full 400, so bonus tier 1 begins with no progress. Below tier 30 there is no bonus tier,
    // and its progress counts as 0.
    EXPECT_EQ(standing(-1), std::tuple(1, std::nullopt, 0));
    EXPECT_EQ(standing(2899), std::tuple(29, std::nullopt, 0));
    EXPECT_EQ(standing(3299), std::tuple(30, 0, 399));
    EXPECT_EQ(standing(3300), std::tuple(30, 1, 0));
    // The first season offers no bonus tier, however many tokens there are.
    EXPECT_EQ(seasons[0].GetBonusTierNumForTokenCount(5000), std::nullopt);
}

TEST(Seasons, OnlyTheTrackedSeasonKeepsItsOldPremiumTrack) {
    struct Case {
        std::optional<std::string> Stored;
        std::string StoredAfter;
        /// 0 for none.
        int OldSeason = 0;
    };
    // The stored text is a season and a version around a bar. With nothing stored, the tracker
    // writes the current season, 5 here, with version 1, and that season keeps the old track.
    // "3|1" does the same for season 3, but "3|2", an unknown version or an unreadable season
    // keeps none. Text without a bar is replaced by "0|2"; the other stored values stay as they
    // were.
    const Case cases[] = {
        {std::nullopt, "5|1", 5}, {"3|1", "3|1", 3}, {"3|2", "3|2"}, {"12|1", "12|1"},
        {"16|1", "16|1"},         {"3|7", "3|7"},    {"abc", "0|2"}, {"x|1", "x|1"},
    };

    for (const auto& [stored, storedAfter, oldSeason] : cases) {
        const auto store = Make<Testing::MemoryLocalStore>();
        if (stored) {
            store->Set("VipRewardVersionTracker", *stored);
        }
        const auto tracker = Make<VipRewardVersionTracker>(store, false, [] { return 5; });

        auto expected = SeasonData::GetVipReward_v02();
        if (oldSeason > 0) {
            // Seasons count from 1 and the list from 0, so season 5 is entry 4. Every other entry
            // must be the new one, as the whole lists are compared.
            expected[oldSeason - 1] = SeasonData::GetVipReward_v01()[oldSeason - 1];
        }
        EXPECT_TRUE(SeasonData::GetPremiumRewards(2, *tracker) == expected) << storedAfter;
        EXPECT_EQ(store->Get("VipRewardVersionTracker"), storedAfter);
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx

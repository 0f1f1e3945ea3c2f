#pragma once

#include "Domain.Static/Generated/GeneralData.h"
#include "Domain.Static/Generated/SeasonTierRewardType.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Season.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <vector>

namespace Quandrel::Games::Vtx {

class VipRewardVersionTracker;

/// The values that are applied to the season table when it is built.
struct SeasonSettings {
    int TokensPerTier = 100;
    int TokensPerBonusTier = 0;
    TimeSpan SeasonDuration = GeneralData::SeasonDuration;
    PowerPackType BonusReward = PowerPackType::PP04;
};

/// Builds the seasons from their tables of reward codes.
struct SeasonData {
    /// The reward of each tier of one season.
    using Track = std::vector<SeasonTierRewardType>;

    static constexpr int LatestVersion = 2;

    /// One season for each premium track.
    static std::vector<Season> Load(const SeasonSettings& settings, const std::vector<Track>& premium = GetVipReward_v02());

    /// The latest premium tracks, except that the tracked season keeps its tracked version. Initialises the tracker.
    static std::vector<Track> GetPremiumRewards(int latestVersion, VipRewardVersionTracker& versionTracker);
    static std::vector<Track> GetPremiumRewards_ForVersion(int version);

    static Track GetFreeRewards(int seasonNum);
    static std::vector<Track> GetVipReward_v01();
    static std::vector<Track> GetVipReward_v02();
};

} // namespace Quandrel::Games::Vtx

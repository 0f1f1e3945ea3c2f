/*
 * Turns tracks of reward codes into seasons with typed rewards and token ranges. Load walks the
 * premium tracks, pairs each with the free track of the same season number, and has BuildTiers map
 * both codes of every tier through Map. GetPremiumRewards prepares the tracks for this: it starts
 * from the latest version and swaps in the older track of the one season that the tracker
 * remembers. Season and tier numbers count from 1, vector positions from 0.
 */
#include "Domain.Static/Generated/SeasonData.h"

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Each reward except the badge keeps the code it came from beside its typed value.
ISeasonTierReward Map(SeasonTierRewardType code) {
    const auto coins = [=](int amount) { return SeasonTierReward_CcySoft{SoftCcy(amount), code}; };
    const auto gems = [=](int amount) { return SeasonTierReward_CcyHard{HardCcy(amount), code}; };
    // The table lists the packs in the order of their types, so each is found where its type puts it.
    const auto pack = [=](PowerPackType type) {
        const PowerPack* row = Lookup::FindKeyed(PowerPacksData::All(), &PowerPack::Type, type);
        return SeasonTierReward_PowerPack{Lookup::Require(row, "No PowerPack exists with Type {}.", type), code};
    };

    switch (code) {
        using enum SeasonTierRewardType;
    case PP01: return pack(PowerPackType::PP01);
    case PP02: return pack(PowerPackType::PP02);
    case PP03: return pack(PowerPackType::PP03);
    case PP04: return pack(PowerPackType::PP04);
    case C500: return coins(500);
    case C1000: return coins(1000);
    case C1500: return coins(1500);
    case C2000: return coins(2000);
    case C2500: return coins(2500);
    case C3000: return coins(3000);
    case G10: return gems(10);
    case G15: return gems(15);
    case G20: return gems(20);
    case G30: return gems(30);
    case G40: return gems(40);
    case G50: return gems(50);
    case Badge: return SeasonTierReward_Badge{};
// Expands to one case per avatar, so an avatar added to VTX_SEASON_AVATARS needs an AvatarId of
// the same name but no new line here. Avatar_Badge comes from this list and is a different reward
// from Badge.
#define VTX_AVATAR_CASE(name)                                                                                                    \
    case Avatar_##name: return SeasonTierReward_Avatar{AvatarId::name};
        VTX_SEASON_AVATARS(VTX_AVATAR_CASE)
#undef VTX_AVATAR_CASE
    }

    // Reached when the code matches no case, such as an integer cast to the enum. The tier then
    // still gets a reward, 100 coins that carry the unmapped code.
    QdLog::Error(fmt::format("Unable to map SeasonTierRewardType '{}' to ISeasonTierReward", static_cast<int>(code)));
    return coins(100);
}

// The free track sets the number of tiers. A shorter premium track makes at() throw
// std::out_of_range, and surplus premium codes are ignored. Token ranges include both ends: with
// 100 tokens per tier, tier 1 is 0 to 99 and tier 2 is 100 to 199.
std::vector<SeasonTier> BuildTiers(const SeasonData::Track& free, const SeasonData::Track& premium, int tokensPerTier) {
    std::vector<SeasonTier> tiers;
    tiers.reserve(free.size());
    for (int number = 1; number <= std::ssize(free); ++number) {
        tiers.push_back({.Number = number,
                         .RewardFree = Map(free.at(number - 1)),
                         .RewardPremium = Map(premium.at(number - 1)),
                         .TokenRange = {(number - 1) * tokensPerTier, number * tokensPerTier - 1},
                         .IsMaxTier = number == std::ssize(free)});
    }
    return tiers;
}

} // namespace

std::vector<Season> SeasonData::Load(const SeasonSettings& settings, const std::vector<Track>& premium) {
    std::vector<Season> seasons;
    seasons.reserve(premium.size());
    for (int number = 1; number <= std::ssize(premium); ++number) {
        auto tiers = BuildTiers(GetFreeRewards(number), premium[number - 1], settings.TokensPerTier);
        // Season 1 takes no duration, bonus tier size or bonus reward from the settings.
        seasons.push_back(number == 1 ? Season::CreateForSeason1(number, std::move(tiers))
                                      : Season::Create(number, settings.SeasonDuration, std::move(tiers),
                                                       settings.TokensPerBonusTier, settings.BonusReward));
    }
    return seasons;
}

std::vector<SeasonData::Track> SeasonData::GetPremiumRewards(int latestVersion, VipRewardVersionTracker& versionTracker) {
    // The tracker must be initialised before its version and season are read.
    versionTracker.Initialise(latestVersion);
    const int version = versionTracker.Version();
    const int seasonNum = versionTracker.SeasonNumber();

    auto tracks = GetPremiumRewards_ForVersion(latestVersion);
    if (version == latestVersion) {
        return tracks;
    }
    if (version < 1 || version > latestVersion) {
        QdLog::Warning(fmt::format("Invalid Season trackedVersion: {}. Defaulting to latest: {}.", version, latestVersion));
        return tracks;
    }
    // Guards the unchecked index into tracks below.
    if (seasonNum < 1 || seasonNum > std::ssize(tracks)) {
        QdLog::Warning(fmt::format("Invalid Season num: {}. Defaulting to latest: {}.", seasonNum, latestVersion));
        return tracks;
    }

    try {
        // With latest version 2, tracked version 1 and season 3, only tracks[2] is replaced.
        // Season 12 does not exist in version 1, so at() throws before the assignment and the
        // latest track stays.
        tracks[seasonNum - 1] = GetPremiumRewards_ForVersion(version).at(seasonNum - 1);
    } catch (const std::out_of_range&) {
        QdLog::Error("Unable to get Premium Season Tier Rewards.", std::current_exception());
    }
    return tracks;
}

// Every version other than 1 yields the v02 tracks, so a further version needs its own branch.
std::vector<SeasonData::Track> SeasonData::GetPremiumRewards_ForVersion(int version) {
    return version == 1 ? GetVipReward_v01() : GetVipReward_v02();
}

} // namespace Quandrel::Games::Vtx

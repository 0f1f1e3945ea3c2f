/*
 * Describes what the player was granted by power packs, season tiers, challenges, passes and
 * shields, as plain data that the match and purchase summaries build on or rename.
 */
#pragma once

#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Season.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Seasons/SeasonSummaries.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One character's share of an opened power pack.
struct PowerPointsRewardSummary {
    // The braces give the id a defined value even in a summary that is built without one.
    Vtx::CharacterId CharacterId{};
    int Occurrences = 0;
    int StandardPowerPointsDelta = 0;
    int WinStreakPowerPointsDelta = 0;
};

/// What an opened power pack granted, wherever it came from; a currency that was not won is absent.
struct OpenedPowerPackSummary {
    std::optional<FirmCcyUpdateSummary> FirmCcy;
    std::optional<HardCcyUpdateSummary> HardCcy;
    Vtx::PowerPackType PowerPackType{};
    std::vector<PowerPointsRewardSummary> PowerPoints;
    std::optional<SoftCcyUpdateSummary> SoftCcy;
};

struct CollectSeasonRewardSummary_Avatar {
    AvatarId Id{};
};

struct CollectSeasonRewardSummary_Badge {
    // UserSeason::CollectReward_Badge returns the season's number, which is all that tells one
    // badge from another.
    int SeasonNum = 0;
};

struct CollectSeasonRewardSummary_CcyHard {
    HardCcyUpdateSummary Ccy;
};

struct CollectSeasonRewardSummary_CcySoft {
    SoftCcyUpdateSummary Ccy;
};

// Can be read wherever an OpenedPowerPackSummary is expected, but a copy into that type drops the
// flag.
struct CollectSeasonRewardSummary_PowerPack : OpenedPowerPackSummary {
    bool IsOnboardingPowerPack = false;
};

struct CollectChallengeRewardSummary {
    ActiveChallenge Challenge;
    bool IsSeasonComplete = false;
    int PendingChallengesCount = 0; ///< Still waiting in the same set.
    UpdatedSeasonRewardProgress SeasonRewardProgress;
    UpdatedField<SeasonTier> Tier;
};

struct RewardTokenDoublerPassSummary {
    // The length added, not the time left: one hour added with 30 minutes still running ends in 90
    // minutes.
    TimeSpan Duration;
    DateTime EndTime;
};

struct RewardWinStreakShieldSummary {
    DateTime EndTime;
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Application/UseCases/Summaries/WinStreakSummaries.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Profile/Milestone.h"
#include "Domain/Seasons/SeasonSummaries.h"

#include <optional>
#include <variant>

namespace Quandrel::Games::Vtx {

struct UserLevelsUpRewardSummary_Char {
    Vtx::Character Character;
};

using UserLevelsUpRewardSummary_FirmCcy = FirmCcyUpdateSummary;
using UserLevelsUpRewardSummary_HardCcy = HardCcyUpdateSummary;
using UserLevelsUpRewardSummary_SoftCcy = SoftCcyUpdateSummary;
using UserLevelsUpRewardSummary_PowerPack = UserOpensPowerPackSummary;

/// What a new level paid, as the results screen shows it.
using IUserLevelsUpRewardSummary =
    std::variant<UserLevelsUpRewardSummary_Char, UserLevelsUpRewardSummary_FirmCcy, UserLevelsUpRewardSummary_HardCcy,
                 UserLevelsUpRewardSummary_PowerPack, UserLevelsUpRewardSummary_SoftCcy>;

/// Trophies, and all that followed from them.
struct MatchCompletedRewardsSummary {
    UpdatedField<Rank> CharRank;
    UpdatedField<int> CharTrophyCount;
    UpdatedField<Vtx::FirmCcy> FirmCcy;
    UpdatedField<Vtx::HardCcy> HardCcy;
    UpdatedField<int> LegendStatus;
    UpdatedField<Vtx::Level> Level;
    std::optional<IUserLevelsUpRewardSummary> LevelUpReward;
    UpdatedField<Vtx::Milestone> Milestone;
    std::optional<SoftCcyUpdateSummary> RankUpReward;
    UpdatedField<Vtx::SoftCcy> SoftCcy;
    /// Less than was awarded when the character had no room for more.
    int TrophyReward = 0;
    UpdatedField<int> UserTrophyCount;
};

using IMatchCompletedRewardsSummary = MatchCompletedRewardsSummary;

/// What follows a match whoever won it.
struct MatchCompletedSummary {
    bool PerformanceBonusAvailable = false;
    /// The match is being reported, so star points may follow.
    bool StarPointsPossible = false;
    std::optional<WinStreakUpdateSummary> WinStreak;
};

struct UserWinsMatchSummary : MatchCompletedSummary, MatchCompletedRewardsSummary, MatchWonSeasonUpdate {
    UpdatedField<bool> HasPendingSeasonRewards;
};

struct UserLosesMatchSummary : MatchCompletedSummary, MatchLostSeasonUpdate {};

} // namespace Quandrel::Games::Vtx

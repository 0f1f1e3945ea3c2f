/*
 * Holds, as plain data, what is known before a match and what a win, a loss or received trophies
 * changed. An UpdatedField pairs the value before with the value after, while an optional marks
 * something that may not have happened.
 */
#pragma once

#include "Core/UpdatedField.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/PowerLevel.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/Milestone.h"
#include "Domain/Seasons/SeasonSummaries.h"
#include "Domain/Summaries/RewardSummaries.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx {

struct PrepareMatchSummary {
    std::vector<ActiveChallenge> DailyChallenges; ///< Those that can progress in the match.
    bool IsFtueMatch = false;                     ///< The player has not won a match yet.
    std::string Name;
    std::vector<ActiveChallenge> SeasonChallenges;
    InventoryCharacter SelectedChar;
    int TotalTrophyCount = 0;
    // The type is qualified because the member has the same name, which would otherwise hide it
    // inside the struct.
    Vtx::Level Level;
};

struct MatchWonSummary {
    MatchWonSeasonUpdate SeasonUpdate;
    // Test this before reading it; a match can be won without a streak update to report.
    std::optional<Vtx::WinStreakUpdate> WinStreakUpdate;
};

struct MatchLostSummary {
    MatchLostSeasonUpdate SeasonUpdate;
    std::optional<Vtx::WinStreakUpdate> WinStreakUpdate;
};

// The one level reward with a type of its own; the others are aliases of the general reward
// summaries, so code that reads those can take them unchanged.
struct CharLevelUpRewardSummary {
    Vtx::Character Character;
    Vtx::PowerLevel PowerLevel;
    int PowerPointsCount = 0;
    Vtx::Rank Rank;
    int TrophyCount = 0;
    bool UpgradeAvailable = false;
};

using FirmCcyLevelUpRewardSummary = FirmCcyUpdateSummary;
using HardCcyLevelUpRewardSummary = HardCcyUpdateSummary;
using SoftCcyLevelUpRewardSummary = SoftCcyUpdateSummary;
using PowerPackLevelUpRewardSummary = OpenedPowerPackSummary;

/// What reaching a level paid.
using ILevelUpRewardSummary = std::variant<CharLevelUpRewardSummary, FirmCcyLevelUpRewardSummary, HardCcyLevelUpRewardSummary,
                                           PowerPackLevelUpRewardSummary, SoftCcyLevelUpRewardSummary>;

struct ReceiveTrophiesSummary {
    UpdatedField<Rank> CharRank;
    UpdatedField<int> CharTrophyCount;
    UpdatedField<int> LegendStatus;
    UpdatedField<Vtx::Milestone> Milestone;
    UpdatedField<int> TrophyCount;
    UpdatedField<Level> UserLevel;
    // The variant always holds one of its alternatives and cannot say that nothing was paid, so
    // the optional around it does.
    std::optional<ILevelUpRewardSummary> LevelUpReward;
    std::optional<SoftCcyUpdateSummary> RankUpReward;
};

} // namespace Quandrel::Games::Vtx

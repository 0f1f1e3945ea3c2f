#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Challenges/Challenges_Season.h"
#include "Domain/ModelBase.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Seasons/PendingSeasonRewards.h"
#include "Domain/Seasons/SeasonHistory.h"
#include "Domain/Seasons/SeasonSummaries.h"
#include "Domain/Seasons/Tokens.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

struct UserSeasonState {
    int Number = 1;
    Frozen<std::vector<ActiveChallenge>> Challenges;
    Frozen<std::vector<SeasonHistoryEntry>> History;
    bool IsVip = false;
    int LastCollectedBonusTier = 0;
    std::vector<PendingSeasonTierReward> PendingTierRewards;
    std::optional<DateTime> StartDate; ///< A new player's first season starts with the first win.
    int TokenDoublerCount = 0;
    std::optional<DateTime> TokenDoublerPassEndTime;
    TokensState Tokens;

    bool operator==(const UserSeasonState&) const = default;
};

/// The player's side of the season pass: tokens, doublers, VIP, challenges and the rewards that wait for collection.
class UserSeason : public ModelBase {
public:
    /// Throws for a season or a pending tier that does not exist.
    UserSeason(const ProfileServices& services, const UserSeasonState& state);

    UserSeasonState State() const;
    Vtx::Cleanliness Cleanliness() const override;

    int Number() const { return season.Number; }
    const SeasonTier& Tier() const;
    std::optional<int> BonusTierNum() const;

    /// Only the first season can be completed; later ones go on with bonus tiers.
    bool IsComplete() const;
    bool IsVip() const { return isVip; }
    TimeSpan Elapsed() const;
    std::optional<DateTime> RefreshTime() const;
    int TokenDoublerCount() const { return tokenDoublerCount; }
    std::optional<DateTime> TokenDoublerPassEndTime() const { return tokenDoublerPassEndTime; }
    const Vtx::Tokens& Tokens() const { return tokens; }
    const SeasonHistory& History() const { return history; }
    const Challenges_Season& Challenges() const { return challenges; }
    Challenges_Season& Challenges() { return challenges; }

    int PendingRewardsCount() const;
    SeasonTierRewardStatus GetTierRewardStatus(const SeasonTier& tier, SeasonRewardKind kind) const;
    /// As above, against the tier reached (`Tier()`) found once by a caller that asks for many tiers.
    SeasonTierRewardStatus GetTierRewardStatus(const SeasonTier& tier, SeasonRewardKind kind, const SeasonTier& reached) const;
    SeasonBonusRewardStatus GetBonusRewardStatus() const;
    SeasonRewardProgress GetRewardProgress() const;

    /// Notes whether the doubler pass covers the coming match, so that it counts even if it runs out meanwhile.
    void PrepareMatch();
    MatchWonSeasonUpdate MatchWon(int tokenAward);
    MatchLostSeasonUpdate MatchLost();

    void StartNew(const Season& newSeason, int leagueNum);
    void StartNewDay();
    bool StartNewTokensSessionIfExpired() { return tokens.TryRefillOnTimerExpiry(); }

    void AddTokenDoublers(int total);

    /// Gives the pass's new end; a running pass is extended.
    DateTime AddTokenDoublersPass(TimeSpan duration);
    PurchaseSeasonVipStatusSummary PurchaseVipStatus();
    void RewardTokens_FromChallenge(int reward);

    // Each throws, with the reward left where it was, unless it is pending and of the type asked for.
    AvatarId CollectReward_Avatar(int tier, SeasonRewardKind kind);
    int CollectReward_Badge(int tier, SeasonRewardKind kind);
    HardCcy CollectReward_CcyHard(int tier, SeasonRewardKind kind);
    SoftCcy CollectReward_CcySoft(int tier, SeasonRewardKind kind);
    PowerPack CollectReward_PowerPack(int tier, SeasonRewardKind kind);
    PowerPack CollectBonusReward();

private:
    void OnClean() override;

    template <class Reward>
    const Reward& CollectReward(int tier, SeasonRewardKind kind, std::string_view rewardName);

    void CreatePendingTierReward(const SeasonTier& oldTier, const SeasonTier& newTier);
    void UpdateHistory();

    Season season;
    std::optional<DateTime> startDate;
    bool isVip;
    int tokenDoublerCount;
    std::optional<DateTime> tokenDoublerPassEndTime;
    bool tokenDoublerPassActiveForMatch = false;
    PendingSeasonTierRewards pendingTierRewards;
    PendingSeasonBonusRewards pendingBonusRewards;
    Challenges_Season challenges;
    SeasonHistory history;
    Vtx::Tokens tokens;
};

} // namespace Quandrel::Games::Vtx

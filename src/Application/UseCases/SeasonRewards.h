/*
 * Declares the use cases that collect season pass rewards, with a separate class for each type of
 * reward because their summaries differ. The bonus reward needs no arguments, while a tier reward
 * is picked by its tier and its kind together.
 */
#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain/Summaries/RewardSummaries.h"

namespace Quandrel::Games::Vtx {

// Each collects one reward of the season pass, and throws unless a reward of its kind is pending there.

class UserCollectsSeasonBonusReward : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserCollectsSeasonRewardSummary_PowerPack Execute();
};

class UserCollectsSeasonTierReward_PowerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    // The kind does double duty: it picks the reward within the tier and decides the site that the
    // pack is opened under.
    UserCollectsSeasonRewardSummary_PowerPack Execute(int tier, SeasonRewardKind kind);
};

class UserCollectsSeasonTierReward_Avatar : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    // Unlike a power pack, this reward needs no further step, and the profile's own summary is
    // returned.
    CollectSeasonRewardSummary_Avatar Execute(int tier, SeasonRewardKind kind);
};

class UserCollectsSeasonTierReward_Badge : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    CollectSeasonRewardSummary_Badge Execute(int tier, SeasonRewardKind kind);
};

class UserCollectsSeasonTierReward_CcyHard : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    CollectSeasonRewardSummary_CcyHard Execute(int tier, SeasonRewardKind kind);
};

class UserCollectsSeasonTierReward_CcySoft : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    CollectSeasonRewardSummary_CcySoft Execute(int tier, SeasonRewardKind kind);
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Summaries/MatchSummaries.h"

namespace Quandrel::Games::Vtx {

/// Turns trophies that the profile has already received into what the results screen shows.
/// A level-up pack is reported as opened.
class UserLevelsUpRewardSummaryBuilder : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

    IUserLevelsUpRewardSummary Build(const ILevelUpRewardSummary& reward);
    MatchCompletedRewardsSummary BuildRewards(const ReceiveTrophiesSummary& trophies, const WalletState& walletBefore);
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// How far the daily challenge to watch adverts has come.
struct UserWatchedRewardAdChallengeSummary {
    int Progress = 0;
    int Target = 0;
};

struct UserWatchedRewardAdSummary {
    /// None when the advert counted towards no challenge.
    std::optional<UserWatchedRewardAdChallengeSummary> ChallengeSummary;
};

struct UserWatchedRewardAdForFreeCoinsSummary : UserWatchedRewardAdSummary {
    UpdatedField<SoftCcy> Balance;
};

/// For a pass that was earned or bought.
struct UserReceivesTokenDoublerPassSummary : UserWatchedRewardAdSummary {
    TimeSpan Duration;
};

struct UserWatchedRewardAdForWinStreakShieldSummary : UserWatchedRewardAdSummary {
    DateTime EndTime;
};

struct UserWatchedRewardAdForPerformanceBonusSummary : UserWatchedRewardAdSummary, MatchCompletedRewardsSummary {};

} // namespace Quandrel::Games::Vtx

/*
 * Sorts the player into a spending segment in two stages. While the profile is Unknown, actions
 * move a score and matches are counted, until enough matches, a day other than day 0 or a
 * real-money purchase ends the evaluation. From then on a new session looks at the total spent and
 * the last purchase time, and a new day demotes a player who is not a spender. Changes of profile
 * go through SetSpendProfile, which marks the model dirty and broadcasts.
 */
#include "Domain/Economy/SpendProfiler.h"

#include "Domain/DomainMessages.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Never gives Unknown, so storing the result ends the evaluation. A score of -1 gives Unlikely, 0
// to 2 Possible and 3 or more VeryLikely; a player with no scored action therefore ends as
// Possible.
SpendProfile ConvertScoreToSpendProfile(int score) {
    constexpr int VeryLikelyScore = 3;
    if (score < 0) {
        return SpendProfile::Unlikely;
    }
    return score < VeryLikelyScore ? SpendProfile::Possible : SpendProfile::VeryLikely;
}

// Goes down one step per call, so VeryLikely takes four calls to reach Never. Profiles without a
// case of their own go straight to Never.
SpendProfile DemoteSpendProfile(SpendProfile profile) {
    switch (profile) {
    case SpendProfile::VeryLikely: return SpendProfile::Possible;
    case SpendProfile::Possible: return SpendProfile::Unlikely;
    case SpendProfile::Unlikely: return SpendProfile::VeryUnlikely;
    default: return SpendProfile::Never;
    }
}

/// A span's usual log form leaves out the days, which are what matters here.
std::string WithDays(TimeSpan span) {
    const TimeSpan length = span.Duration();
    // A span of 26 hours and 5 minutes comes out as 1.02:05:00.
    return fmt::format("{}.{:02}:{:02}:{:02}", length.Days(), length.Hours(), length.Minutes(), length.Seconds());
}

} // namespace

SpendProfiler::SpendProfiler(Ref<IDomainConfig> config, const PurchaseHistory& purchaseHistory, Ref<IMessageBus> messageBus,
                             Ref<IDomainAnalytics> analytics, SpendProfilerState state)
    : config(std::move(config)),
      purchaseHistory(purchaseHistory),
      messageBus(std::move(messageBus)),
      analytics(std::move(analytics)),
      state(state) {}

void SpendProfiler::MatchCompleted() {
    Guarded("MatchCompleted", [&] {
        LogInfo("Match completed");
        if (EvaluationComplete()) {
            return;
        }

        Dirty();
        state.MatchesCompleted = SaturatingAdd(state.MatchesCompleted, 1);
        // The match just played is already counted here, so with a MatchEvaluationCount of 5 the
        // fifth match ends the evaluation.
        if (HasCompletedEnoughMatches()) {
            LogInfo("Match evaluation count reached.");
            SetSpendProfile(ConvertScoreToSpendProfile(state.Score));
            analytics->SpendEvaluationComplete(state.SpendProfile);
        }
    });
}

void SpendProfiler::PositiveAction() {
    Guarded("PositiveAction", [&] {
        LogInfo("Positive action");
        AddScore(1);
    });
}

void SpendProfiler::NegativeAction() {
    Guarded("NegativeAction", [&] {
        LogInfo("Negative action");
        AddScore(-1);
    });
}

void SpendProfiler::StartNewDay(int dayNum) {
    Guarded("StartNewDay", [&] {
        LogInfo("Starting new day", {Arg::Int("day_num", dayNum)});
        if (dayNum == 0) {
            return;
        }

        if (Evaluating()) {
            // MatchCompleted normally ends an evaluation that has enough matches, so what is left
            // here is mostly a player with too few, who becomes Unlikely whatever the score.
            SetSpendProfile(HasCompletedEnoughMatches() ? ConvertScoreToSpendProfile(state.Score) : Vtx::SpendProfile::Unlikely);
            LogInfo("Evaluation complete. SpendProfile updated.");
            // Must follow SetSpendProfile, as it reports the stored profile.
            analytics->SpendEvaluationComplete(state.SpendProfile);
        } else if (!purchaseHistory.IsSpender()) {
            SetSpendProfile(DemoteSpendProfile(state.SpendProfile));
            LogInfo("User is not a spender so has been demoted.");
        }
    });
}

void SpendProfiler::StartNewSession() {
    Guarded("StartNewSession", [&] {
        LogInfo("Starting new session");
        if (EvaluationComplete()) {
            EvaluateSpender();
        }
    });
}

// IsHighValue reads the purchase history, so the purchase has to be recorded there first to count
// towards the threshold.
void SpendProfiler::UserSpentMoney() {
    SetSpendProfile(IsHighValue() ? Vtx::SpendProfile::HighValue : Vtx::SpendProfile::Recent);
}

void SpendProfiler::AddScore(int delta) {
    if (Evaluating()) {
        Dirty();
        state.Score = SaturatingAdd(state.Score, delta);
        scoreUpdated.Invoke(state.Score);
    }
}

void SpendProfiler::EvaluateSpender() {
    const auto lastPurchase = purchaseHistory.LastPurchaseTime();
    LogInfo("Evaluation is complete.",
            {Arg::String("last_purchase_time", lastPurchase ? lastPurchase->ToString("yyyy-MM-ddTHH:mm:ss.fffZ") : "-"),
             Arg::Float("total_spend", purchaseHistory.TotalSpend())});
    // Without a real-money purchase the profile that came from behaviour stays.
    if (!lastPurchase) {
        return;
    }

    // Comes before the recency test, so a player at or above the threshold is not marked Lapsed,
    // however old the last purchase.
    if (IsHighValue()) {
        SetSpendProfile(Vtx::SpendProfile::HighValue);
        LogInfo("Total spend categorises the user as High Value.");
        return;
    }

    const TimeSpan sinceLastSpend = UtcClock::Now() - *lastPurchase;
    // A gap of exactly LapsedThreshold already counts as lapsed.
    const bool isRecent = sinceLastSpend < config->SpendProfiler().LapsedThreshold;
    SetSpendProfile(isRecent ? Vtx::SpendProfile::Recent : Vtx::SpendProfile::Lapsed);
    LogInfo("SpendProfile updated based on last purchase time.",
            {Arg::DateTime("last_purchase_time", *lastPurchase), Arg::String("time_since_last_spend", WithDays(sinceLastSpend))});
}

void SpendProfiler::SetSpendProfile(Vtx::SpendProfile profile) {
    // An unchanged profile neither dirties the model nor sends a message, so callers may set it
    // again at every session.
    if (profile != state.SpendProfile) {
        Dirty();
        state.SpendProfile = profile;
        messageBus->Broadcast(UserSpendProfileUpdated{profile});
    }
}

bool SpendProfiler::HasCompletedEnoughMatches() const {
    return state.MatchesCompleted >= config->SpendProfiler().MatchEvaluationCount;
}

bool SpendProfiler::IsHighValue() const {
    return purchaseHistory.TotalSpend() >= static_cast<float>(config->SpendProfiler().HighValueThreshold);
}

// An exception ends here as a logged error, so it does not reach the caller; state changed before
// the throw stays changed.
void SpendProfiler::Guarded(std::string_view operation, const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        QdLog::GetForType<SpendProfiler>()->Error(operation, LogArgs({Arg::Exception(std::current_exception())}));
    }
}

void SpendProfiler::LogInfo(std::string_view message, std::initializer_list<Arg> extra) const {
    QdLog::GetForType<SpendProfiler>()->Info(message, LogArgs(extra));
}

Args SpendProfiler::LogArgs(std::initializer_list<Arg> extra) const {
    Args args{Arg::Int("matches_completed", state.MatchesCompleted), Arg::Int("score", state.Score),
              Arg::Enum("spend_profile", state.SpendProfile)};
    args.insert(args.end(), extra);
    return args;
}

} // namespace Quandrel::Games::Vtx

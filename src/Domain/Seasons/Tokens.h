#pragma once

#include "Core/UpdatedField.h"
#include "Domain/ModelBase.h"
#include "Domain/Seasons/TokenTimerDurationCalculator.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

struct TokensState {
    int Available = 0; ///< How many more tokens can be won before `ResetTime`.
    int Count = 0;     ///< Earned this season.
    DateTime ResetTime = UtcClock::MinValue();

    bool operator==(const TokensState&) const = default;
};

struct AddTokensSummary {
    UpdatedField<int> Available;
    int Count = 0;
    int Delta = 0; ///< Doubled tokens included.
    int DoublersUsed = 0;
    TimeSpan TimeRemaining;
};

/// The season tokens, and the allowance that limits how many can be won before a timer refills it.
class Tokens : public ModelBase {
public:
    Tokens(Ref<ITokenTimerDurationCalculator> timerDuration, int max, TokensState state);

    const TokensState& State() const { return state; }
    int Available() const { return state.Available; }
    int Count() const { return state.Count; }
    bool IsFull() const { return state.Available == max; }
    int Max() const { return max; }
    DateTime ResetTime() const { return state.ResetTime; }

    /// Adds as many tokens as the allowance permits; the timer starts with the first taken from a full one.
    AddTokensSummary TryAddTokens(int tokenDelta, int doublersAvailable);
    bool TryRefillOnTimerExpiry();
    void ResetForSeasonStart();

    /// Adds tokens that do not count against the allowance.
    void Reward(int tokenDelta);

private:
    Ref<ITokenTimerDurationCalculator> timerDuration;
    int max;
    TokensState state;
};

using IReadonlyTokens = Tokens;

} // namespace Quandrel::Games::Vtx

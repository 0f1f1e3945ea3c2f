/*
 * Spends a limited allowance of tokens on wins and refills it when a timer runs out. TryAddTokens
 * refills an expired allowance before reading it, so a player who has waited is not turned away.
 * Reward goes straight to the count.
 */
#include "Domain/Seasons/Tokens.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

Tokens::Tokens(Ref<ITokenTimerDurationCalculator> timerDuration, int max, TokensState state)
    : timerDuration(std::move(timerDuration)), max(max), state(state) {}

AddTokensSummary Tokens::TryAddTokens(int tokenDelta, int doublersAvailable) {
    const DateTime now = UtcClock::Now();
    if (TryRefillOnTimerExpiry()) {
        state.ResetTime = now + timerDuration->Calculate();
    } else if (IsFull()) {
        QdLog::Warning(
            "The timer is running but the user alreayd has max tokens.",
            {Arg::Int("available", state.Available), Arg::Int("count", state.Count), Arg::DateTime("timer", state.ResetTime)});
        state.ResetTime = now + timerDuration->Calculate();
    } else if (state.Available < 1) {
        return {.Available = {0, 0}, .Count = state.Count, .TimeRemaining = state.ResetTime - now};
    }

    Dirty();
    const int oldAvailable = state.Available;
    // The award per win comes from remote configuration; a negative one must not take tokens away.
    const int tokens = std::max(0, std::min(tokenDelta, state.Available));
    // Doublers add to the count but not to what is taken: with an award of 8, 5 available and 3
    // doublers, Available falls to 0 and Count rises by 8.
    const int doubled = std::max(0, std::min(doublersAvailable, tokens));
    const int delta = SaturatingAdd(tokens, doubled);
    state.Available -= tokens;
    state.Count = SaturatingAdd(state.Count, delta);

    return {
        .Available = {oldAvailable, state.Available},
        .Count = state.Count,
        .Delta = delta,
        .DoublersUsed = doubled,
        .TimeRemaining = state.ResetTime - now,
    };
}

bool Tokens::TryRefillOnTimerExpiry() {
    if (UtcClock::Now() < state.ResetTime) {
        return false;
    }

    Dirty();
    // ResetTime stays in the past, so the next TryAddTokens finds the timer expired again and
    // starts a new one.
    state.Available = max;
    return true;
}

void Tokens::ResetForSeasonStart() {
    Dirty();
    // The other fields fall back to their defaults, so the first win finds an expired timer.
    state = {.Available = max};
}

void Tokens::Reward(int tokenDelta) {
    Dirty();
    state.Count = SaturatingAdd(state.Count, tokenDelta);
}

} // namespace Quandrel::Games::Vtx

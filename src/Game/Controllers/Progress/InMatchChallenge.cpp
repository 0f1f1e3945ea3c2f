/*
 * Makes a match's working copy of a stored challenge and keeps two counts in step: the running
 * one, which decides completion, and the match's own contribution.
 */
#include "Game/Controllers/Progress/InMatchChallenge.h"

#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Game {

InMatchChallenge InMatchChallenge::Daily(const IReadonlyActiveChallenge& challenge) {
    InMatchChallenge daily = Season(challenge, true);
    daily.IsDaily = true;
    return daily;
}

InMatchChallenge InMatchChallenge::Season(const IReadonlyActiveChallenge& challenge, bool reportProgress) {
    return {.Id = challenge.Id,
            .RequiredCharId = challenge.RequiredCharId,
            .Status = challenge.Status,
            .Target = challenge.Target,
            .Progress = challenge.Count,
            .ReportProgress = reportProgress};
}

void InMatchChallenge::IncrementProgress() {
    if (!IsComplete()) {
        ++Delta;
        ++Progress;
    }
}

void InMatchChallenge::ForceComplete() {
    // Delta must be worked out before Progress is overwritten: with Target 10 and Progress 4 it
    // becomes 6, where the other order would give 0.
    Delta = Collar(Target - Progress, 0, Target);
    Progress = Target;
}

void InMatchChallenge::ResetProgress() {
    Delta = 0;
    Progress = 0;
}

void InMatchChallenge::BreakStreak() {
    // With 3 stored and 1 earned in this match, Progress is 4 and Delta 1, so Delta becomes -3 and
    // cancels the stored 3.
    Delta -= Progress;
    Progress = 0;
}

} // namespace Quandrel::Games::Vtx::Game

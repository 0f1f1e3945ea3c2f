#pragma once

#include "Domain/Challenges/ActiveChallenge.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Game {

/// A match's working copy of one of the player's challenges.
struct InMatchChallenge {
    std::string Id;
    bool IsDaily = false;
    std::optional<CharacterId> RequiredCharId;
    ChallengeStatus Status = ChallengeStatus::None; ///< At the start of the match.
    int Target = 0;
    int Delta = 0;    ///< What the match adds to the stored count.
    int Progress = 0; ///< The running count.
    bool ReportProgress = true;

    static InMatchChallenge Daily(const IReadonlyActiveChallenge& challenge);
    static InMatchChallenge Season(const IReadonlyActiveChallenge& challenge, bool reportProgress);

    bool IsComplete() const { return Progress >= Target; }

    void IncrementProgress();
    void ForceComplete();

    /// Drops the progress shown in this match; the stored count stays.
    void ResetProgress();

    /// Takes the stored count back to zero too.
    void BreakStreak();
};

/// A change in a challenge, as the player is told of it.
struct ChallengeProgressUpdate {
    std::string ChallengeId;
    int Progress = 0;
    int Target = 0;

    bool operator==(const ChallengeProgressUpdate&) const = default;
};

} // namespace Quandrel::Games::Vtx::Game

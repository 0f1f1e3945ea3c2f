/*
 * Turns the events of player 1's match into progress on single challenges. A factory picks a
 * watcher by challenge ID: a table of tests drives one shared class for the challenges that count
 * separate events, and small classes of their own serve those that must remember earlier shots,
 * compare the character or undo progress. The watchers write to the caller's challenge record and
 * announce through the caller's events, so both must outlive them. Within a point the start must
 * come first, then player 1's hits, then the outcome, since some watchers judge the outcome by the
 * last hit they saw.
 */
#include "Game/Controllers/Progress/TrackedChallenge.h"

#include "Domain.Static/Generated/ChallengeId.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

namespace {

/// A challenge that counts single events, by a test for the kind of event it cares about.
struct Condition {
    std::string_view Id;
    // A null test means that this kind of event does not count, so a row fills in just what it
    // needs.
    bool (*Hit)(const Shot&) = nullptr;
    bool (*Return)(const ReturnShot&) = nullptr;
    bool (*Winner)(const Shot&, const Rally&) = nullptr;
    bool (*Match)(const MatchEnding&) = nullptr;
    bool CountsBoostsEarned = false;
    bool CountsForcedErrors = false;
};

bool IsPerfect(const Shot& shot) {
    return shot.HitTiming == ShotTiming::Perfect;
}

template <ShotType::Value Type>
bool IsHitOf(const Shot& shot) {
    return shot.Type == Type;
}

template <ShotType::Value Type>
bool IsWinnerOf(const Shot& shot, const Rally&) {
    return shot.Type == Type;
}

// The incoming type comes first in the arguments: <Chop, Loop> asks for a mega loop played against
// a chop.
template <ShotType::Value Incoming, ShotType::Value Answer>
bool IsMegaCounter(const ReturnShot& shot) {
    return shot.IncomingShot.Type == Incoming && shot.Type == Answer && shot.IsMegaShot;
}

// With player 1 serving, the serve is ball 1 and the reply ball 2, so player 1's own strokes have
// odd numbers: 3 is the first stroke after the serve, 5 the second. The count must already include
// the winning stroke when the test runs.
template <int Ball>
bool IsServersWinnerOnBall(const Shot&, const Rally& rally) {
    return rally.IsP1Server && rally.NumBallsHitThisPoint == Ball;
}

using namespace ChallengeId;

// A new challenge that counts single events needs just a row here, with an ID that no other row
// has, as the lookup stops at the first match. The lambdas capture nothing, which lets them
// convert to plain function pointers. A test on the last shot must check it for null first, since
// a match can end without one.
constexpr Condition Conditions[]{
    {.Id = counter_boost, .Return = [](const ReturnShot& shot) { return shot.IncomingShot.IsBoosted; }},
    {.Id = counter_boost_with_boost,
     .Return = [](const ReturnShot& shot) { return shot.IncomingShot.IsBoosted && shot.IsBoosted; }},
    {.Id = counter_chop_with_mega_loop, .Return = IsMegaCounter<ShotType::Chop, ShotType::Loop>},
    {.Id = counter_loop_with_mega_chop, .Return = IsMegaCounter<ShotType::Loop, ShotType::Chop>},
    {.Id = counter_smash, .Return = [](const ReturnShot& shot) { return shot.IncomingShot.IsSmash(); }},
    {.Id = counter_smash_with_boost,
     .Return = [](const ReturnShot& shot) { return shot.IncomingShot.IsSmash() && shot.IsBoosted; }},
    {.Id = earn_boost, .CountsBoostsEarned = true},
    {.Id = hit_boosted_serves, .Hit = [](const Shot& shot) { return shot.Type.IsServe() && shot.IsBoosted; }},
    {.Id = hit_chop, .Hit = IsHitOf<ShotType::Chop>},
    {.Id = hit_chop_serve, .Hit = IsHitOf<ShotType::ChopServe>},
    {.Id = hit_flip, .Hit = IsHitOf<ShotType::Flip>},
    {.Id = hit_loop, .Hit = IsHitOf<ShotType::Loop>},
    {.Id = hit_smash, .Hit = IsHitOf<ShotType::Smash>},
    {.Id = hit_perfect_drive, .Hit = [](const Shot& shot) { return IsPerfect(shot) && shot.Type == ShotType::Drive; }},
    {.Id = hit_perfect_serves, .Hit = [](const Shot& shot) { return IsPerfect(shot) && shot.Type.IsServe(); }},
    {.Id = hit_perfect_shots, .Hit = IsPerfect},
    {.Id = hit_pro_shots, .Hit = [](const Shot& shot) { return shot.IsPro(); }},
    {.Id = play_match, .Match = [](const MatchEnding&) { return true; }},
    {.Id = win_match_boost, .Match = [](const MatchEnding& end) { return end.IsWon && end.LastShot && end.LastShot->IsBoosted; }},
    {.Id = win_match_clean, .Match = [](const MatchEnding& end) { return end.IsWon && end.Stats.Player2.PointsScored == 0; }},
    {.Id = win_match_healthy,
     .Match = [](const MatchEnding& end) { return end.IsWon && end.Stats.Player1.HealthFullShotsRatio().Is100Pct(); }},
    {.Id = win_point_boost, .Winner = [](const Shot& shot, const Rally&) { return shot.IsBoosted; }},
    {.Id = win_point_drive, .Winner = IsWinnerOf<ShotType::Drive>},
    {.Id = win_point_flip, .Winner = IsWinnerOf<ShotType::Flip>},
    {.Id = win_point_loop, .Winner = IsWinnerOf<ShotType::Loop>},
    {.Id = win_point_smash, .Winner = IsWinnerOf<ShotType::Smash>},
    {.Id = win_point_thirdball, .Winner = IsServersWinnerOnBall<3>},
    {.Id = win_point_fifth_ball, .Winner = IsServersWinnerOnBall<5>},
    {.Id = win_point_forced_error, .CountsForcedErrors = true},
    {.Id = win_point_pro_shot, .Winner = [](const Shot& shot, const Rally&) { return shot.IsPro(); }},
    {.Id = win_point_serve, .Winner = [](const Shot& shot, const Rally&) { return shot.Type.IsServe(); }},
    {.Id = win_point_winner, .Winner = [](const Shot&, const Rally&) { return true; }},
};

// Passes each kind of event to the matching test of its row. It keeps no state of its own, so the
// progress lives in the challenge alone.
class CountingChallenge final : public TrackedChallenge {
public:
    CountingChallenge(InMatchChallenge& challenge, const ChallengeEvents& events, const Condition& condition)
        : TrackedChallenge(challenge, events), condition(condition) {}

    void BallHit_P1Hit(const Shot& shot) override { CountIf(condition.Hit, shot); }
    void BallHit_P1Hit_Return(const ReturnShot& shot) override { CountIf(condition.Return, shot); }
    void PointWon_P1HitWinner(const Shot& shot, const Rally& rally) override { CountIf(condition.Winner, shot, rally); }
    void MatchComplete(const MatchEnding& ending) override { CountIf(condition.Match, ending); }
    void P1EarnedBoost() override { IncrementProgressIf(condition.CountsBoostsEarned); }
    void PointWon_P2HitForcedError() override { IncrementProgressIf(condition.CountsForcedErrors); }

private:
    // The null check has to come first, so that && skips the call through an empty pointer.
    void CountIf(auto test, const auto&... event) { IncrementProgressIf(test != nullptr && test(event...)); }

    // Refers to a row of Conditions, which lasts for the whole program.
    const Condition& condition;
};

/// The streak runs across points won, but must be made within one match.
class TrackedChallenge_HitPerfectStreak final : public TrackedChallenge {
public:
    using TrackedChallenge::TrackedChallenge;

    // With a target of 3, two perfect shots announce 1 and 2, and the third completes the
    // challenge. A shot that is not perfect puts the count back to 0, so three more are needed.
    // After completion every shot goes to Restart, which then does nothing, so the result stays
    // and is announced once.
    void BallHit_P1Hit(const Shot& shot) override {
        if (completed || !IsPerfect(shot)) {
            Restart();
        } else if (++count == challenge.Target) {
            completed = true;
            challenge.ForceComplete();
            OnCompleted();
        } else {
            OnProgress(count);
        }
    }

    void PointLost() override { Restart(); }
    // A streak still open at the end is dropped and announced as reset; a completed one is kept by
    // the guard in Restart.
    void MatchComplete(const MatchEnding&) override { Restart(); }

private:
    void Restart() {
        if (!completed) {
            count = 0;
            challenge.ResetProgress();
            OnProgressReset();
        }
    }

    // Kept apart from challenge.Progress, which starts at the stored count and would carry a
    // streak over from earlier matches.
    int count = 0;
    bool completed = false;
};

class TrackedChallenge_PlayMatchPerfectServes final : public TrackedChallenge {
public:
    using TrackedChallenge::TrackedChallenge;

    void BallHit_P1Hit(const Shot& shot) override {
        if (shot.Type.IsServe()) {
            // The first serve starts from true. One serve that is not perfect makes the result
            // false for the rest of the match, as later serves are combined with &&.
            allPerfect = allPerfect.value_or(true) && IsPerfect(shot);
        }
    }

    // Without a single serve the value is still empty and the match does not count.
    void MatchComplete(const MatchEnding&) override { IncrementProgressIf(allPerfect.value_or(false)); }

private:
    std::optional<bool> allPerfect;
};

class TrackedChallenge_WinMatchAs final : public TrackedChallenge {
public:
    using TrackedChallenge::TrackedChallenge;

    void MatchComplete(const MatchEnding& ending) override {
        // An empty RequiredCharId equals no character, so such a challenge could not advance;
        // Create turns it away beforehand.
        IncrementProgressIf(ending.IsWon && ending.P1PlayingAs == challenge.RequiredCharId);
    }
};

/// The streak runs from match to match, so a loss or an error also undoes the earlier ones.
class TrackedChallenge_WinMatchErrorFreeStreak final : public TrackedChallenge {
public:
    using TrackedChallenge::TrackedChallenge;

    void MatchComplete(const MatchEnding& ending) override {
        const bool continuesStreak = ending.IsWon && ending.Stats.Player1.NumErrors() == 0;
        IncrementProgressIf(continuesStreak);
        if (!continuesStreak) {
            // The count is cleared before the reset is announced, so a listener that looks at the
            // challenge finds 0.
            challenge.BreakStreak();
            OnProgressReset();
        }
    }
};

/// A point won by a shot of this type, outright or through the error that it draws.
template <ShotType::Value Type>
class TrackedChallenge_WinPointAfter final : public TrackedChallenge {
public:
    using TrackedChallenge::TrackedChallenge;

    // Without this, a fitting shot from the previous point would still count if player 2 erred
    // before player 1 had hit a good ball in this one.
    void StartPoint() override { lastShotFits = false; }
    // Each hit overwrites the answer, so a fitting shot followed by another type leaves false. It
    // has to be remembered because the forced-error event carries no shot.
    void BallHit_P1Hit(const Shot& shot) override { lastShotFits = shot.Type == Type; }
    void PointWon_P1HitWinner(const Shot&, const Rally&) override { IncrementProgressIf(lastShotFits); }
    void PointWon_P2HitForcedError() override { IncrementProgressIf(lastShotFits); }

private:
    bool lastShotFits = false;
};

} // namespace

// The watcher keeps references to both arguments, so the challenge must stay at the same address:
// growing a vector that holds it could leave the reference dangling.
std::unique_ptr<TrackedChallenge> TrackedChallenge::Create(InMatchChallenge& challenge, const ChallengeEvents& events) {
    const std::string& id = challenge.Id;
    if (const auto* condition = std::ranges::find(Conditions, id, &Condition::Id); condition != std::end(Conditions)) {
        return std::make_unique<CountingChallenge>(challenge, events, *condition);
    }
    if (id == hit_perfect_streak) {
        return std::make_unique<TrackedChallenge_HitPerfectStreak>(challenge, events);
    }
    if (id == play_match_perfect_serves) {
        return std::make_unique<TrackedChallenge_PlayMatchPerfectServes>(challenge, events);
    }
    if (id == win_match_error_free_streak) {
        return std::make_unique<TrackedChallenge_WinMatchErrorFreeStreak>(challenge, events);
    }
    if (id == win_point_chop) {
        return std::make_unique<TrackedChallenge_WinPointAfter<ShotType::Chop>>(challenge, events);
    }
    if (id == win_point_chop_serve) {
        return std::make_unique<TrackedChallenge_WinPointAfter<ShotType::ChopServe>>(challenge, events);
    }
    // The character is part of the test so that a challenge without one falls through to the
    // warning that gives this reason.
    if (id == win_match_as && challenge.RequiredCharId) {
        return std::make_unique<TrackedChallenge_WinMatchAs>(challenge, events);
    }

    if (id == win_match_as) {
        QdLog::Warning("Unable to create TrackedChallenge_WinMatchAs. The source InMatchChallenge has no RequiredCharId.");
    } else {
        QdLog::Warning("Unable to create TrackedChallenge. Unrecognised source InMatchChallenge ID: '" + id + "'.");
    }
    return nullptr;
}

// Leaves a complete challenge alone, so nothing is added beyond the target and completion is
// announced once. At 4 of 5 an earned event completes it; at 5 of 5 the next one does nothing,
// even if the challenge was already complete when the match began.
void TrackedChallenge::IncrementProgressIf(bool isEarned) {
    if (!isEarned || challenge.IsComplete()) {
        return;
    }

    challenge.IncrementProgress();
    if (challenge.IsComplete()) {
        OnCompleted();
    } else {
        OnProgress(challenge.Progress);
    }
}

// Ignores ReportProgress, as a reset does: that flag silences the steps on the way, not the
// completion.
void TrackedChallenge::OnCompleted() const {
    events.Completed.Invoke({challenge.Id, challenge.Target, challenge.Target});
}

void TrackedChallenge::OnProgress(int progress) const {
    if (challenge.ReportProgress) {
        events.Progressed.Invoke({challenge.Id, progress, challenge.Target});
    }
}

void TrackedChallenge::OnProgressReset() const {
    events.Reset.Invoke({challenge.Id, 0, challenge.Target});
}

} // namespace Quandrel::Games::Vtx::Game

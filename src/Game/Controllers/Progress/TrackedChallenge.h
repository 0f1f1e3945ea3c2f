#pragma once

#include "Game/Controllers/MatchStats.h"
#include "Game/Controllers/Progress/InMatchChallenge.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <memory>

namespace Quandrel::Games::Vtx::Game {

/// The announcements of the challenges of one match.
struct ChallengeEvents {
    explicit ChallengeEvents(const Ref<IScope>& owner) : Completed(owner), Progressed(owner), Reset(owner) {}

    Event<const ChallengeProgressUpdate&> Completed;
    Event<const ChallengeProgressUpdate&> Progressed;
    Event<const ChallengeProgressUpdate&> Reset;
};

/// The point being played.
struct Rally {
    bool IsP1Server = false;
    int NumBallsHitThisPoint = 0; ///< By either player, mishits included.
};

/// How the match ended for player 1.
struct MatchEnding {
    bool IsWon = false;
    CharacterId P1PlayingAs{};
    const MatchStats& Stats;
    const Shot* LastShot = nullptr;
};

/// Watches player 1's match on behalf of one challenge. Only good shots reach it.
class TrackedChallenge {
public:
    /// Null, with a warning, for a challenge that a match cannot advance.
    static std::unique_ptr<TrackedChallenge> Create(InMatchChallenge& challenge, const ChallengeEvents& events);

    TrackedChallenge(InMatchChallenge& challenge, const ChallengeEvents& events) : challenge(challenge), events(events) {}
    virtual ~TrackedChallenge() = default;

    virtual void StartPoint() {}
    virtual void BallHit_P1Hit(const Shot&) {}
    virtual void BallHit_P1Hit_Return(const ReturnShot&) {}
    virtual void P1EarnedBoost() {}
    virtual void PointLost() {}
    virtual void PointWon_P1HitWinner(const Shot&, const Rally&) {}
    virtual void PointWon_P2HitForcedError() {}
    virtual void MatchComplete(const MatchEnding&) {}

protected:
    void IncrementProgressIf(bool isEarned);
    void OnCompleted() const;
    void OnProgress(int progress) const;
    void OnProgressReset() const;

    InMatchChallenge& challenge;

private:
    const ChallengeEvents& events;
};

} // namespace Quandrel::Games::Vtx::Game

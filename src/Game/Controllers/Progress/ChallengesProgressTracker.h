#pragma once

#include "Game/Controllers/Progress/TrackedChallenge.h"
#include "Game/Rules/Score.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

#include <memory>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// Advances player 1's open challenges during a match and announces each change.
class ChallengesProgressTracker final : public QdBase {
public:
    ChallengesProgressTracker(const Ref<IScope>& scope, CharacterId p1PlayingAs, std::vector<InMatchChallenge> challenges);

    IEvent<const ChallengeProgressUpdate&>& ChallengeCompleted() { return events.Completed; }
    IEvent<const ChallengeProgressUpdate&>& ChallengeProgressed() { return events.Progressed; }
    IEvent<const ChallengeProgressUpdate&>& ChallengeReset() { return events.Reset; }

    /// All that were given, tracked or not.
    const std::vector<InMatchChallenge>& Challenges() const { return sourceChallenges; }

    void StartPoint(int server);
    void P1ServedBall(const ServeShot& shot);
    void P1ReturnedBall(const ReturnShot& shot);
    void P2ServedBall();
    void P2ReturnedBall() { ++rally.NumBallsHitThisPoint; }
    void P1EarnedBoost() { Tell(&TrackedChallenge::P1EarnedBoost); }

    // `shot` is the last of the point, or null when nobody struck the ball.
    void PointComplete(int winner, PointType pointType, const Shot* shot);
    void MatchComplete(int winner, PointType pointType, const Shot* shot, const MatchStats& matchStats);

private:
    void Tell(auto event, const auto&... arguments) {
        for (const auto& tracked : trackedChallenges) {
            std::invoke(event, *tracked, arguments...);
        }
    }

    ChallengeEvents events{this};
    CharacterId p1PlayingAs;
    std::vector<InMatchChallenge> sourceChallenges;
    std::vector<std::unique_ptr<TrackedChallenge>> trackedChallenges;
    Rally rally;
};

} // namespace Quandrel::Games::Vtx::Game

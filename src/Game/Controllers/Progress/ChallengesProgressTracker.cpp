/*
 * Relays the events of a match to a tracker for each challenge still open, and keeps the rally
 * facts that go along with a winner. StartPoint resets those facts, the hits update them, and the
 * end of the point decides which callback the trackers receive.
 */
#include "Game/Controllers/Progress/ChallengesProgressTracker.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

ChallengesProgressTracker::ChallengesProgressTracker(const Ref<IScope>& scope, CharacterId p1PlayingAs,
                                                     std::vector<InMatchChallenge> challenges)
    : QdBase(scope), p1PlayingAs(p1PlayingAs), sourceChallenges(std::move(challenges)) {
    for (InMatchChallenge& challenge : sourceChallenges) {
        // Relies on the order of the enum: PendingCollection and every status after it are left
        // untracked.
        if (challenge.Status >= ChallengeStatus::PendingCollection) {
            continue;
        }
        // An empty result means that the challenge gets no tracker.
        if (auto tracked = TrackedChallenge::Create(challenge, events)) {
            trackedChallenges.push_back(std::move(tracked));
        }
    }
}

void ChallengesProgressTracker::StartPoint(int server) {
    rally = {.IsP1Server = server == 1};
    Tell(&TrackedChallenge::StartPoint);
}

void ChallengesProgressTracker::P1ServedBall(const ServeShot& shot) {
    rally.IsP1Server = true;
    // Mishits count as balls hit, though the trackers are not told of them.
    ++rally.NumBallsHitThisPoint;
    if (!shot.IsMishit()) {
        Tell(&TrackedChallenge::BallHit_P1Hit, shot);
    }
}

void ChallengesProgressTracker::P1ReturnedBall(const ReturnShot& shot) {
    ++rally.NumBallsHitThisPoint;
    if (shot.IsMishit()) {
        return;
    }
    // Each tracker hears the general hit before the return, and both before the next tracker hears
    // either.
    for (const auto& tracked : trackedChallenges) {
        tracked->BallHit_P1Hit(shot);
        tracked->BallHit_P1Hit_Return(shot);
    }
}

void ChallengesProgressTracker::P2ServedBall() {
    rally.IsP1Server = false;
    ++rally.NumBallsHitThisPoint;
}

// A point won in another way, such as by an unforced error, tells the trackers nothing, and
// neither does a winner without a shot.
void ChallengesProgressTracker::PointComplete(int winner, PointType pointType, const Shot* shot) {
    if (winner != 1) {
        Tell(&TrackedChallenge::PointLost);
    } else if (pointType == PointType::Winner && shot != nullptr) {
        Tell(&TrackedChallenge::PointWon_P1HitWinner, *shot, rally);
    } else if (pointType == PointType::ForcedError) {
        Tell(&TrackedChallenge::PointWon_P2HitForcedError);
    }
}

void ChallengesProgressTracker::MatchComplete(int winner, PointType pointType, const Shot* shot, const MatchStats& matchStats) {
    // Settles the last point first, so the trackers have counted it when the match ends. The
    // caller must not report that point separately.
    PointComplete(winner, pointType, shot);
    Tell(&TrackedChallenge::MatchComplete,
         MatchEnding{.IsWon = winner == 1, .P1PlayingAs = p1PlayingAs, .Stats = matchStats, .LastShot = shot});
}

} // namespace Quandrel::Games::Vtx::Game

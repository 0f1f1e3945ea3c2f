#pragma once

#include "Game/Controllers/Progress/InMatchChallenge.h"
#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Health.h"
#include "Game/Physics/PhysicalPlayer.h"
#include "Game/Rules/Score.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Math/QdMatrix4x4.h"

namespace Quandrel::Games::Vtx::Game {

/// Everything that a match shows. The match waits for each task before it goes on.
///
/// `server` is the number of the player who serves next. `shot` is the last one of the point, or null when nobody hit the ball.
class IMatchView : public virtual Object {
public:
    /// The camera's projection. It is part of the rules: a ball that the receiver cannot see is lost.
    virtual QdMatrix4x4 ProjectionMatrix() const = 0;

    // The course of the match

    virtual Task<> AnimateToTable() = 0;
    virtual Task<> StartTheMatch(Player server, int firstTo) = 0;
    virtual Task<> EnterBoostMode() = 0;
    virtual Task<> Player1ToServe() = 0;
    virtual Task<> Player2ToServe() = 0;

    /// At the end of every point, the last one too, before its outcome.
    virtual void PointComplete(ShotPtr shot) = 0;
    virtual void ServeTimedOut() = 0;

    virtual Task<> Player1WonPoint_P1HitWinner(ScoreSummary score, PointReason reason, bool isMatchPoint, int server,
                                               ShotPtr shot) = 0;
    virtual Task<> Player1WonPoint_P2Fouled(ScoreSummary score, PointReason reason, bool isMatchPoint, int server,
                                            ShotPtr shot) = 0;
    virtual Task<> Player1WonPoint_P2FailedToServeInTime(ScoreSummary score, bool isMatchPoint, int server) = 0;
    virtual Task<> Player2WonPoint_P2HitWinner(ScoreSummary score, PointReason reason, bool isMatchPoint, int server) = 0;
    virtual Task<> Player2WonPoint_P1Fouled(ScoreSummary score, PointReason reason, bool isMatchPoint, int server,
                                            ShotPtr shot) = 0;
    virtual Task<> Player2WonPoint_P1FailedToServeInTime(ScoreSummary score, bool isMatchPoint, int server) = 0;
    virtual Task<> Player1WonMatch(Player winner, ScoreSummary score) = 0;
    virtual Task<> Player2WonMatch(Player winner, ScoreSummary score) = 0;

    // The players. After a mishit by player 2, player 1's guidance is `None`.

    virtual void Player1ServedBall(const ServeShot& p1Shot) = 0;
    virtual void Player1ReturnedBall(const GuidedReturnShot& p1Shot) = 0;
    virtual void Player2ServedBall(const ServeShot& p2Shot, const ReturnShotGuidance& p1Guidance) = 0;
    virtual void Player2ReturnedBall(const GuidedReturnShot& p2Shot, const ReturnShotGuidance& p1Guidance) = 0;
    virtual void PositionPlayer1(const PlayerTransform& transform) = 0;
    virtual void PositionPlayer2(const PlayerTransform& transform) = 0;

    /// `tiredness` runs from 0 to 1.
    virtual void UpdatePlayer1Tiredness(HealthStatus status, float tiredness) = 0;

    // The ball

    virtual void BallToss_Starting() = 0;

    /// `progress` is the share of the toss played.
    virtual void UpdateBallServePos(QdVector3 position, float progress) = 0;
    virtual void UpdateBallPosition(QdVector3 position, QdVector3 velocity) = 0;
    virtual void BallBehindPlayer2() = 0;
    virtual void BallHitBarrier(QdVector3 position, QdVector3 velocity) = 0;
    virtual void BallHitFloor(QdVector3 position, QdVector3 velocity) = 0;
    virtual void BallHitNet(QdVector3 position, QdVector3 velocity) = 0;

    /// Once the flight is over, `bounceNum` is the largest int.
    virtual void BallHitTable(QdVector3 position, QdVector3 velocity, int bounceNum) = 0;
    virtual void BallHitFarSideOfTable(QdVector3 position, int bounceNum) = 0;
    virtual void BallHitNearSideOfTable(QdVector3 position, int bounceNum) = 0;
    virtual void BallOutOfBounds() = 0;

    // Player 1's events and challenges

    virtual void ShowP1Pickup(QdVector3 target) = 0;
    virtual void HideP1Pickup() = 0;
    virtual void P1HitPickup(int progress, int target) = 0;
    virtual void P1CollectedWelcomePartyHat(int progress, int target) = 0;
    virtual void Player1ChallengeCompleted(const ChallengeProgressUpdate& update) = 0;
    virtual void Player1ChallengeProgressed(const ChallengeProgressUpdate& update) = 0;
    virtual void Player1ChallengeReset(const ChallengeProgressUpdate& update) = 0;
};

} // namespace Quandrel::Games::Vtx::Game

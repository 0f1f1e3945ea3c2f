/*
 * Holds the raw counts of a match for each player and derives ratios, scores and totals from them
 * on demand. StartMatch sets the clock and StartPoint names the server and clears the counts per
 * point; hits are then recorded on the player who made them. A point ends with either
 * PointComplete or MatchComplete, which share the same scoring path. The counts are never reset,
 * so a new match needs a new MatchStats.
 */
#pragma once

#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Rules/Score.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <map>
#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// A count out of a total.
struct StatRatio {
    int Numerator = 0;
    int Denominator = 0;

    /// A fraction, where 1 means all; none out of none is 0.
    float Percentage() const;
    // Also true for 0 of 0, where Percentage gives 0.
    bool Is100Pct() const { return Numerator == Denominator; }
};

/// What one player did in a match.
class MatchStatsPlayer {
public:
    // The streak runs on from one point to the next, and only a hit that is not perfect ends it.
    int BestPerfectStreak = 0;
    int NumAttackingShots = 0;
    int NumDefensiveShots = 0;
    int NumPerfectShots = 0;
    // Counts hits by this player after EnterBoostMode.
    int NumBallsHitInBoostMode = 0;
    int NumBallsHitThisMatch = 0;
    // Includes the serve and mishits, and returns to zero in StartPoint.
    int NumBallsHitThisPoint = 0;
    int NumBallsHitWhenExhausted = 0;

    int NumBoostsExecuted = 0;
    int NumBoostWinners = 0;
    int NumMegaShotsAvailable = 0;
    // Clean, unboosted returns only.
    int NumMegaShotsUsed = 0;
    int NumProReturnsAvailable = 0; ///< Where no mega shot was.
    int NumProReturnsUsed = 0;

    // Clean returns; pushes include long pushes.
    int NumReturnsHit_Chop = 0;
    int NumReturnsHit_Drive = 0;
    int NumReturnsHit_Flip = 0;
    int NumReturnsHit_Loop = 0;
    int NumReturnsHit_Push = 0;
    int NumReturnsHit_Smash = 0;

    // Without boost.
    int NumSmashesAvailable = 0;
    int NumSmashesExecuted = 0;
    int NumSmashesMistimed = 0;
    int NumSmashesWrongMode = 0;
    int NumSmashWinners = 0;

    // Counted when a forced mishit loses the point; the two counts below split it by the kind of
    // mishit.
    int NumForcedErrors = 0;
    int NumForcedErrors_Mistimed = 0;
    int NumForcedErrors_WrongMode = 0;
    int NumUnforcedErrors = 0;
    int NumThirdBallAttacks = 0; ///< Winners with the server's first shot after the serve.
    int NumWinners = 0;
    // Equals this player's winners plus the opponent's forced and unforced errors.
    int PointsScored = 0;
    int PointsScoredOnServeTurn = 0;

    // Taken by value and moved, so each player's statistics have an ability object of their own.
    explicit MatchStatsPlayer(IReturnShotAbility ability) : ability(std::move(ability)) {}

    int NumErrors() const { return NumForcedErrors + NumUnforcedErrors; }
    // Leaves out smashes played in the wrong mode, which were not tried as smashes.
    int NumSmashesAttempted() const { return NumSmashesExecuted + NumSmashesMistimed; }

    StatRatio NumAttackingShotsRatio() const { return {NumAttackingShots, NumBallsHitThisMatch}; }
    StatRatio NumDefensiveShotsRatio() const { return {NumDefensiveShots, NumBallsHitThisMatch}; }
    StatRatio NumPerfectShotsRatio() const { return {NumPerfectShots, NumBallsHitThisMatch}; }
    StatRatio HealthLowShotsRatio() const { return {numBallsHitWithLowHealth, NumBallsHitThisMatch}; }
    StatRatio HealthCriticalShotsRatio() const { return {numBallsHitWithCriticalHealth, NumBallsHitThisMatch}; }
    StatRatio HealthFullShotsRatio() const;
    StatRatio NumBoostWinnersRatio() const { return {NumBoostWinners, NumBoostsExecuted}; }
    StatRatio NumForcedErrorsRatio_Mistimed() const { return {NumForcedErrors_Mistimed, NumForcedErrors}; }
    StatRatio NumForcedErrorsRatio_WrongMode() const { return {NumForcedErrors_WrongMode, NumForcedErrors}; }
    StatRatio NumMegaShotsUsedRatio() const { return {NumMegaShotsUsed, NumMegaShotsAvailable}; }
    StatRatio NumProReturnsUsedRatio() const { return {NumProReturnsUsed, NumProReturnsAvailable}; }
    StatRatio NumSmashesExecutedRatio() const { return {NumSmashesExecuted, NumSmashesAvailable}; }
    // Measured against attempts, unlike the wrong-mode ratio: of 10 available with 5 executed, 3
    // mistimed and 2 in the wrong mode, this is 3 of 8 and the other 2 of 10.
    StatRatio NumSmashesMistimedRatio() const { return {NumSmashesMistimed, NumSmashesAttempted()}; }
    StatRatio NumSmashesWrongModeRatio() const { return {NumSmashesWrongMode, NumSmashesAvailable}; }
    StatRatio NumSmashWinnersRatio() const { return {NumSmashWinners, NumSmashesExecuted}; }
    StatRatio PointsScoredOnServeTurnRatio() const { return {PointsScoredOnServeTurn, PointsScored}; }

    /// The boosted winners of one shot type, out of the boosted shots of that type.
    StatRatio NumBoostWinnersRatio(ShotType type) const;

    /// How close to the apex the player hits, from 0 to 1.
    float TimingScore() const;

    /// How often the player picks the mode that the ball calls for.
    float ModeScore() const;

    /// The two scores weighted by their opportunities; not a number before the first of those.
    float SkillScore() const;

    // Must come before the point's first hit, as it clears the hit count and sets who serves.
    void StartPoint(bool servesThisPoint);
    void ServedBall(const ServeShot& shot);
    void ReturnedBall(const GuidedReturnShot& guidedReturnShot);
    // Lasts for the rest of the match, since nothing clears the flag; the same goes for boost
    // mode.
    void Exhausted() { isExhausted = true; }
    void EnterBoostMode() { inBoostMode = true; }

    void PointScored();
    void PointScored_Winner(ShotType shotType, bool isBoosted);
    // Missing the ball costs a zero mark for timing: 3 of 3 becomes 3 of 4. The error cases add
    // none here, as a mishit return was already marked when it was struck.
    void PointLost_FailedToHitBall() { timingScore.Add(0); }
    void PointLost_PlayerWasForcedToError(Mishit mishit);
    void PointLost_UnforcedError() { ++NumUnforcedErrors; }

private:
    // Marks earned out of marks possible. Each mark lies between 0 and 1 and adds 1 to the
    // potential, which is thus the number of marks given.
    struct Score {
        float Actual = 0;
        float Potential = 0;

        void Add(float mark) {
            Actual += mark;
            Potential += 1;
        }
    };

    // Must run once for each hit, mishits included, because NumBallsHitThisMatch is the
    // denominator of several ratios.
    void HandleBallHitCommon(const Shot& shot, bool isPerfect, Health preHitHealth);
    void CountOpportunities(const ReturnShot& shot);
    void CountCleanReturn(const ReturnShot& shot);

    IReturnShotAbility ability;
    // Boosted winners over boosted shots, with an entry made at the first boosted shot of a type.
    std::map<ShotType::Value, StatRatio> boostWinnersByType;
    Score modeScore;
    Score timingScore;
    int curPerfectStreak = 0;
    int numBallsHitWithCriticalHealth = 0;
    int numBallsHitWithLowHealth = 0;
    bool inBoostMode = false;
    bool isExhausted = false;
    bool isServer = false;
};

/// The statistics of one match.
class MatchStats {
public:
    MatchStatsPlayer Player1;
    MatchStatsPlayer Player2;

    MatchStats(const IReturnShotAbility& p1Ability, const IReturnShotAbility& p2Ability)
        : Player1(p1Ability), Player2(p2Ability) {}

    // Level scores give 2, so this names the winner only once the match is decided.
    int WinnerPlayerNum() const { return Player1.PointsScored > Player2.PointsScored ? 1 : 2; }
    const MatchStatsPlayer& Winner() const { return WinnerPlayerNum() == 1 ? Player1 : Player2; }

    int TotalPoints() const { return Player1.PointsScored + Player2.PointsScored; }
    int TotalShots() const { return Player1.NumBallsHitThisMatch + Player2.NumBallsHitThisMatch; }
    int ShotsInBoostMode() const { return Player1.NumBallsHitInBoostMode + Player2.NumBallsHitInBoostMode; }
    // The length of the rally so far: a serve, a return and a third shot give 2 + 1 = 3.
    int ShotsPerCurrentPoint() const { return Player1.NumBallsHitThisPoint + Player2.NumBallsHitThisPoint; }
    int AvgShotsPerPoint() const;
    TimeSpan Duration() const;

    void StartMatch();
    void StartPoint(int serverNum);
    void EnterBoostMode();

    // `lastShot` is null when nobody struck the ball.
    void PointComplete(const Game::PointComplete& pc, const Shot* lastShot);
    // Scores the final point itself, so calling PointComplete for that point as well would count
    // it twice.
    void MatchComplete(const Game::MatchComplete& mc, const Shot* lastShot);

private:
    void HandlePointScored(int scorerNum, PointType pointType, const Shot* shot);
    Args MatchCompleteTable() const;
    void LogMatchComplete() const;

    DateTime startTime;
    // Empty until the match completes; until then Duration measures up to the present.
    std::optional<DateTime> endTime;
};

using IMatchStats = MatchStats;
using IMatchStatsPlayer = MatchStatsPlayer;

} // namespace Quandrel::Games::Vtx::Game

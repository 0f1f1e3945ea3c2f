/*
 * Turns hits and point results into the running counts and scores of both players. Each hit goes
 * through HandleBallHitCommon, after which serves and returns add their own marks for timing and,
 * for returns, mode. Each finished point goes through HandlePointScored, which credits one player
 * and debits the other. Counts taken at a hit are often the denominators for those taken at the
 * end of a point, so the hit must be recorded before the point is completed.
 */
#include "Game/Controllers/MatchStats.h"

#include "Game/Shots/Returns/ReturnShotOpportunities.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

float StatRatio::Percentage() const {
    // Dividing as floats makes 0 of 0 NaN, which becomes 0, where integers would trap or truncate;
    // 3 of 4 gives 0.75.
    return IfNaN(static_cast<float>(Numerator) / static_cast<float>(Denominator), 0);
}

StatRatio MatchStatsPlayer::HealthFullShotsRatio() const {
    return {NumBallsHitThisMatch - numBallsHitWithCriticalHealth - numBallsHitWithLowHealth, NumBallsHitThisMatch};
}

StatRatio MatchStatsPlayer::NumBoostWinnersRatio(ShotType type) const {
    // A type that was never boosted has no entry and reads as 0 of 0.
    const auto found = boostWinnersByType.find(type);
    return found != boostWinnersByType.end() ? found->second : StatRatio{};
}

float MatchStatsPlayer::TimingScore() const {
    return Over(timingScore.Actual, timingScore.Potential, 0.0f);
}

float MatchStatsPlayer::ModeScore() const {
    return Over(modeScore.Actual, modeScore.Potential, 0.0f);
}

float MatchStatsPlayer::SkillScore() const {
    // The weighting makes this all marks earned over all marks possible: timing 3 of 4 and mode 1
    // of 2 give 0.75 * 4/6 + 0.5 * 2/6, which is 4/6.
    const float potential = timingScore.Potential + modeScore.Potential;
    return TimingScore() * (timingScore.Potential / potential) + ModeScore() * (modeScore.Potential / potential);
}

void MatchStatsPlayer::StartPoint(bool servesThisPoint) {
    isServer = servesThisPoint;
    NumBallsHitThisPoint = 0;
}

void MatchStatsPlayer::ServedBall(const ServeShot& shot) {
    HandleBallHitCommon(shot, shot.Timing.IsPerfect(), shot.Meta.Health);

    // Tested first, so a rising ball earns nothing whatever its status. Each serve adds one
    // possible mark, of which an early one earns half.
    if (shot.Timing.IsRising) {
        timingScore.Add(0);
    } else if (shot.Timing.IsPerfect()) {
        timingScore.Add(1);
    } else {
        timingScore.Add(shot.Timing.Status == ServeShotTimingStatus::Early ? 0.5f : 0);
    }
}

void MatchStatsPlayer::ReturnedBall(const GuidedReturnShot& guidedReturnShot) {
    const ReturnShot& shot = *guidedReturnShot.Shot;
    HandleBallHitCommon(shot, shot.Timing.IsPerfect(), shot.Meta.Health);
    CountOpportunities(shot);
    if (!shot.IsMishit()) {
        CountCleanReturn(shot);
    }

    // The mark falls evenly with distance from the apex: 0.25 earns 0.75, and 1 or more earns 0.
    timingScore.Add(std::clamp(1 - shot.Timing.ApexDeltaNorm, 0.0f, 1.0f));

    const ShotMode guided = guidedReturnShot.Guidance.Mode;
    if (shot.IsBoosted) {
        // Only a boosted shot, or guidance of Attack or Backspin, is marked for mode; other
        // returns leave modeScore as it was.
        modeScore.Add(1);
    } else if (guided == ShotMode::Attack || guided == ShotMode::Backspin) {
        modeScore.Add(shot.RequestedMode == guided ? 1 : 0);
    }
}

void MatchStatsPlayer::HandleBallHitCommon(const Shot& shot, bool isPerfect, Health preHitHealth) {
    ++NumBallsHitThisMatch;
    ++NumBallsHitThisPoint;
    NumAttackingShots += shot.IsAttacking();
    NumDefensiveShots += shot.IsDefensive();
    NumBallsHitWhenExhausted += isExhausted;
    NumBallsHitInBoostMode += inBoostMode;

    if (shot.IsBoosted) {
        ++NumBoostsExecuted;
        // PointScored_Winner adds the matching numerator if this shot wins the point.
        ++boostWinnersByType[shot.Type].Denominator;
    }

    if (!isPerfect) {
        curPerfectStreak = 0;
        return;
    }
    ++NumPerfectShots;
    // Raised before it is compared, so this hit counts: two perfect hits, a poor one and a perfect
    // one leave a best of 2 and a current streak of 1.
    BestPerfectStreak = std::max(BestPerfectStreak, ++curPerfectStreak);
    numBallsHitWithLowHealth += preHitHealth.Status == HealthStatus::Low;
    numBallsHitWithCriticalHealth += preHitHealth.Status == HealthStatus::Critical;
}

void MatchStatsPlayer::CountOpportunities(const ReturnShot& shot) {
    const ReturnShotOpportunities open = ReturnShotOpportunitiesCalculator::Calculate(shot, ability);
    // A mega shot hides a pro return, so one ball never counts as both. The smash is counted
    // separately below.
    if (open.MegaShotAvailable) {
        ++NumMegaShotsAvailable;
    } else if (open.ProReturnAvailable) {
        ++NumProReturnsAvailable;
    }

    if (!open.SmashAvailable) {
        return;
    }
    ++NumSmashesAvailable;
    // Each available smash ends in exactly one of these three counts.
    if (shot.Type.IsSmash()) {
        ++NumSmashesExecuted;
    } else if (shot.IsDefensive()) {
        ++NumSmashesWrongMode;
    } else {
        ++NumSmashesMistimed;
    }
}

void MatchStatsPlayer::CountCleanReturn(const ReturnShot& shot) {
    // Boosted shots are kept out of the mega and pro counts but still enter the counts by type
    // below.
    if (!shot.IsBoosted && shot.IsMegaShot) {
        ++NumMegaShotsUsed;
    } else if (!shot.IsBoosted && shot.IsPro()) {
        ++NumProReturnsUsed;
    }

    switch (shot.Type) {
    case ShotType::Chop: ++NumReturnsHit_Chop; break;
    case ShotType::Drive: ++NumReturnsHit_Drive; break;
    case ShotType::Flip: ++NumReturnsHit_Flip; break;
    case ShotType::Loop: ++NumReturnsHit_Loop; break;
    case ShotType::LongPush:
    case ShotType::Push: ++NumReturnsHit_Push; break;
    case ShotType::Smash: ++NumReturnsHit_Smash; break;
    default: break;
    }
}

void MatchStatsPlayer::PointScored() {
    ++PointsScored;
    PointsScoredOnServeTurn += isServer;
}

void MatchStatsPlayer::PointScored_Winner(ShotType shotType, bool isBoosted) {
    PointScored();
    ++NumWinners;
    // Each player counts only their own hits, so the serve is 1 and the server's next shot is 2.
    NumThirdBallAttacks += isServer && NumBallsHitThisPoint == 2;

    // Boost takes precedence: a boosted smash that wins is a boost winner, not a smash winner.
    if (isBoosted) {
        ++NumBoostWinners;
        ++boostWinnersByType[shotType].Numerator;
    } else if (shotType.IsSmash()) {
        ++NumSmashWinners;
    }
}

void MatchStatsPlayer::PointLost_PlayerWasForcedToError(Mishit mishit) {
    ++NumForcedErrors;
    NumForcedErrors_WrongMode += mishit.IsWrongMode();
    NumForcedErrors_Mistimed += mishit.IsMistimed();
}

int MatchStats::AvgShotsPerPoint() const {
    return Over(TotalShots(), TotalPoints(), 0);
}

TimeSpan MatchStats::Duration() const {
    // Grows while the match is on and stands still once MatchComplete has set the end.
    return endTime.value_or(UtcClock::Now()) - startTime;
}

void MatchStats::StartMatch() {
    endTime.reset();
    startTime = UtcClock::Now();
}

void MatchStats::StartPoint(int serverNum) {
    Player1.StartPoint(serverNum == 1);
    Player2.StartPoint(serverNum == 2);
}

void MatchStats::EnterBoostMode() {
    Player1.EnterBoostMode();
    Player2.EnterBoostMode();
}

void MatchStats::PointComplete(const Game::PointComplete& pc, const Shot* lastShot) {
    HandlePointScored(pc.Scorer.Number, pc.PointType, lastShot);
}

void MatchStats::MatchComplete(const Game::MatchComplete& mc, const Shot* lastShot) {
    // Set before logging, so the duration is already final by then.
    endTime = UtcClock::Now();
    HandlePointScored(mc.Scorer.Number, mc.PointType, lastShot);
    LogMatchComplete();
}

void MatchStats::HandlePointScored(int scorerNum, PointType pointType, const Shot* shot) {
    MatchStatsPlayer& scorer = scorerNum == 1 ? Player1 : Player2;
    MatchStatsPlayer& loser = scorerNum == 1 ? Player2 : Player1;

    // Comes before the null check because an unforced error needs no shot.
    if (pointType == PointType::UnforcedError) {
        scorer.PointScored();
        loser.PointLost_UnforcedError();
    } else if (shot == nullptr) {
        // Without a shot, nothing is counted for either player.
        QdLog::Warning("Unexpected PointType and Shot in MatchStats.HandlePointScored");
    } else if (pointType == PointType::ForcedError) {
        scorer.PointScored();
        // For a forced error the last shot is the loser's mishit; for a winner, below, it is the
        // scorer's.
        loser.PointLost_PlayerWasForcedToError(shot->Mishit);
    } else {
        scorer.PointScored_Winner(shot->Type, shot->IsBoosted);
        loser.PointLost_FailedToHitBall();
    }
}

} // namespace Quandrel::Games::Vtx::Game

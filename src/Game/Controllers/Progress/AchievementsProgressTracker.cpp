/*
 * Advances player 1's achievements from the events of one match. Shot achievements move with each
 * good hit, while the others rest on counts and flags gathered along the way and are judged when a
 * point or the match ends. Smash counts last for one point; the flags last as long as the tracker.
 */
#include "Game/Controllers/Progress/AchievementsProgressTracker.h"

#include "Domain.Static/Generated/AchievementId.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

using namespace AchievementId;

// The constructor drops any id that is not listed here, so a new achievement needs an entry as
// well as the code that advances it.
constexpr std::string_view InMatchIds[]{chopper,      driver,        flipper,      looper,  pusher,      smasher,
                                        hit_1k_balls, hit_10k_balls, great_escape, phoenix, raw_victory, underdog};

constexpr int GreatEscapeSmashes = 5;
// An opponent exactly 2 power levels higher already qualifies.
constexpr int UnderdogPowerGap = 2;

} // namespace

AchievementsProgressTracker::AchievementsProgressTracker(Ref<IAchievementReporter> achievementReporter,
                                                         const std::vector<ActiveAchievement>& active)
    : achievementReporter(std::move(achievementReporter)) {
    for (const ActiveAchievement& achievement : active) {
        if (std::ranges::count(InMatchIds, achievement.Id) > 0) {
            achievements.push_back(achievement);
        } else {
            QdLog::Warning("Unable to create TrackedAchievement. Unrecognised source Achievement ID: '" + achievement.Id + "'.");
        }
    }
}

// Sets isUnderdog only. Nothing here turns boostUsed or p2HadMatchPoint back to false, so each
// match needs a tracker of its own.
void AchievementsProgressTracker::StartMatch(const Player& player1, const Player& player2) {
    isUnderdog = player2.PowerLevel() - player1.PowerLevel() >= UnderdogPowerGap;
}

void AchievementsProgressTracker::StartPoint() {
    p2ContiguousSmashCount = 0;
    maxP2ContiguousSmashCount = 0;
}

void AchievementsProgressTracker::P1HitBall(const Shot& shot) {
    // A mishit counts for nothing, and even a boosted one leaves boostUsed alone.
    if (shot.IsMishit()) {
        return;
    }

    switch (shot.Type) {
    case ShotType::Chop: IncrementProgress(chopper); break;
    case ShotType::Drive: IncrementProgress(driver); break;
    case ShotType::Flip: IncrementProgress(flipper); break;
    case ShotType::Loop: IncrementProgress(looper); break;
    case ShotType::LongPush:
    case ShotType::Push: IncrementProgress(pusher); break;
    case ShotType::Smash: IncrementProgress(smasher); break;
    default: break;
    }
    // Shot types without an achievement of their own still count towards the totals.
    IncrementProgress(hit_1k_balls);
    IncrementProgress(hit_10k_balls);
    boostUsed = boostUsed || shot.IsBoosted;
}

void AchievementsProgressTracker::P2ReturnedBall(const ReturnShot& shot) {
    if (!shot.IsMishit()) {
        // Another kind of good return ends the run, but the maximum keeps it: smash, smash, push,
        // smash leaves a maximum of 2. A mishit changes neither.
        p2ContiguousSmashCount = shot.Type.IsSmash() ? p2ContiguousSmashCount + 1 : 0;
        maxP2ContiguousSmashCount = std::max(maxP2ContiguousSmashCount, p2ContiguousSmashCount);
    }
}

void AchievementsProgressTracker::PointComplete(int winner, PointType pointType, bool isMatchPoint, const ScoreSummary& score) {
    PointWon(winner, pointType);
    // Once set it stays set. With isMatchPoint true, a score of 9 to 10 sets it and 10 to 9 does
    // not.
    p2HadMatchPoint = p2HadMatchPoint || (isMatchPoint && score.Player1Score < score.Player2Score);
}

// Judges the final point itself, so calling PointComplete for that point too could advance
// great_escape twice.
void AchievementsProgressTracker::MatchComplete(int winner, PointType pointType) {
    PointWon(winner, pointType);
    if (winner != 1) {
        return;
    }

    if (p2HadMatchPoint) {
        IncrementProgress(phoenix);
    }
    if (!boostUsed) {
        IncrementProgress(raw_victory);
    }
    if (isUnderdog) {
        IncrementProgress(underdog);
    }
}

void AchievementsProgressTracker::PointWon(int winner, PointType pointType) {
    // Uses the point's longest run, so the five smashes need not be the last shots. A point won
    // through an unforced error does not count.
    if (winner == 1 && pointType != PointType::UnforcedError && maxP2ContiguousSmashCount >= GreatEscapeSmashes) {
        IncrementProgress(great_escape);
    }
}

void AchievementsProgressTracker::IncrementProgress(std::string_view id) {
    for (ActiveAchievement& achievement : achievements) {
        // Completed achievements are skipped before AddProgress() is called, so they gain no more
        // progress and are not reported again.
        if (achievement.Id == id && !achievement.IsComplete() && achievement.AddProgress()) {
            achievementReporter->ReportComplete(achievement);
        }
    }
}

} // namespace Quandrel::Games::Vtx::Game

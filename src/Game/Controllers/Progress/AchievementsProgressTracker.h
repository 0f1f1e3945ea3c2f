#pragma once

#include "Application/Services/StoreSocial.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Game/Rules/Score.h"
#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// Advances the achievements that player 1 can earn inside a match, and reports each the moment it is complete.
class AchievementsProgressTracker {
public:
    /// An achievement that no match can advance is left out with a warning.
    AchievementsProgressTracker(Ref<IAchievementReporter> achievementReporter, const std::vector<ActiveAchievement>& active);

    void StartMatch(const Player& player1, const Player& player2);
    void StartPoint();
    void P1HitBall(const Shot& shot);
    void P2ReturnedBall(const ReturnShot& shot);
    void PointComplete(int winner, PointType pointType, bool isMatchPoint, const ScoreSummary& score);
    void MatchComplete(int winner, PointType pointType);

private:
    void PointWon(int winner, PointType pointType);
    void IncrementProgress(std::string_view id);

    Ref<IAchievementReporter> achievementReporter;
    std::vector<ActiveAchievement> achievements;
    int p2ContiguousSmashCount = 0;
    int maxP2ContiguousSmashCount = 0;
    bool p2HadMatchPoint = false;
    bool boostUsed = false;
    bool isUnderdog = false;
};

} // namespace Quandrel::Games::Vtx::Game

#pragma once

#include "Application/IAnalytics.h"
#include "Game/Config/HealthConfig.h"
#include "Game/Controllers/IMatchDiagnostics.h"
#include "Game/Controllers/MatchControllerBase.h"
#include "Game/Controllers/MatchServeTimer.h"
#include "Game/Controllers/MatchSummary.h"
#include "Game/Controllers/Progress/AchievementsProgressTracker.h"
#include "Game/Controllers/Progress/ChallengesProgressTracker.h"
#include "Game/Controllers/SkinEvents/WelcomePartyController.h"

#include <string>

namespace Quandrel::Games::Vtx::Game {

struct MatchMeta {
    bool ArenaChanged = false;
    std::string MatchId;
};

/// What a real match has beyond the play itself.
struct MatchControllerArgs {
    MatchParticipants Participants;
    Ref<MatchServeTimer> ServeTimer;
    Game::BoostModeMonitor BoostModeMonitor;
    Ref<IMatchDiagnostics> Diagnostics;
    Game::HealthThresholds HealthThresholds;
    AchievementsProgressTracker Achievements;
    Ref<ChallengesProgressTracker> Challenges;
    Ref<IAnalytics> Analytics;
    Ref<IPickupController> Pickups;
    WelcomePartyController WelcomeParty;
    MatchMeta Meta;
};

/// Runs one match between the human and a bot, from the walk to the table to the summary, and has everything that measures
/// or rewards it follow the play.
class MatchController final : public MatchControllerBase {
public:
    MatchController(const Ref<IScope>& scope, MatchControllerArgs args);

    /// Raised once, when the view has shown the outcome.
    IEvent<const MatchSummary&>& MatchComplete() { return matchComplete; }
    MatchSummary Summary() const;

    Task<> Start() override;
    void LateUpdate(float dt) override;

    /// Ends the match as it stands, for debugging.
    void End() { matchComplete.Invoke(Summary()); }

private:
    Task<> StartTheMatchAsync(Player server, int firstTo) override;
    Task<> PrepareToStartPointAsync(Player server, bool isNewServer) override;
    Task<> PointCompleteAsync(PointComplete pc) override;
    Task<> MatchCompleteAsync(Game::MatchComplete mc) override;

    void OnP1ServedBall(const ServeShotPtr& serve) override;
    void OnP2ServedBall(const ServeShotPtr& serve) override;
    void OnP1ReturnedBall(const GuidedReturnShot& guided) override;
    void OnP2ReturnedBall(const GuidedReturnShot& guided) override;

    void BallHitFarSideOfTable(QdVector3 position, int bounceNum) override;
    void Stepped(const SimulationStep& step) override;
    using MatchControllerBase::Stepped;

    void SendToP2(const ShotPtr& shot);
    ReturnShotGuidance SendToP1(const ShotPtr& shot);
    void UpdatePlayer1Tiredness();

    Event<const MatchSummary&> matchComplete{this};
    Ref<IQdLogger> logger = QdLog::GetForType<MatchController>();
    Ref<MatchServeTimer> serveTimer;
    BoostModeMonitor boostModeMonitor;
    Ref<IMatchDiagnostics> diagnostics;
    HealthThresholds healthThresholds;
    AchievementsProgressTracker achievements;
    Ref<ChallengesProgressTracker> challenges;
    Ref<IAnalytics> analytics;
    Ref<IPickupController> pickups;
    WelcomePartyController welcomeParty;
    MatchMeta meta;
    MatchStats matchStats;
};

} // namespace Quandrel::Games::Vtx::Game

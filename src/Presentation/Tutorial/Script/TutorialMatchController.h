#pragma once

#include "Application/IAnalytics.h"
#include "Game/Controllers/MatchControllerBase.h"
#include "Game/MatchBuilder.h"
#include "Presentation/Tutorial/Script/ITutorialView.h"
#include "Presentation/Tutorial/Script/TutorialState.h"

namespace Quandrel::Games::Vtx {

/// Runs the match against the coach. Nothing in it is measured or rewarded, and the script decides how each point goes.
class TutorialMatchController final : public Game::MatchControllerBase {
public:
    struct CreateArgs {
        const Game::MatchSetup& Setup;
        Game::MatchViews Views;
        Ref<ITutorialView> TutorialView;
        Ref<IAnalytics> Analytics;
        Action OnMatchCompleted; ///< After the coach's last words.
    };

    /// No time limit, and a generous perfect band.
    static constexpr Game::RatedServingConfig ServingConfig{
        .Timings = {.VeryEarly = 0.05f, .Early = 0.25f, .Perfect = 0.65f, .VeryLate = 0.05f}};

    /// The match lives as long as the scope. The caller passes it the frame ticks and calls `Start`.
    static Ref<TutorialMatchController> Create(const Ref<IScope>& scope, const CreateArgs& args);

    TutorialMatchController(const Ref<IScope>& scope, const Game::MatchParticipants& participants,
                            Ref<TutorialStateMachine> script, Ref<ITutorialView> tutorialView, Ref<IAnalytics> analytics);

    bool IsSimulationPaused() const { return script->Current()->IsSimulationPaused(); }

    void FixedUpdate(float dt) override;

private:
    Task<> StartTheMatchAsync(Game::Player server, int firstTo) override;
    Task<> PrepareToStartPointAsync(Game::Player server, bool isNewServer) override;
    Task<> PointCompleteAsync(Game::PointComplete pc) override;
    Task<> MatchCompleteAsync(Game::MatchComplete mc) override;

    void OnP1ServedBall(const Game::ServeShotPtr& serve) override;
    void OnP2ServedBall(const Game::ServeShotPtr& serve) override;
    void OnP1ReturnedBall(const Game::GuidedReturnShot& guided) override;
    void OnP2ReturnedBall(const Game::GuidedReturnShot& guided) override;

    void BallHitFloor(QdVector3, QdVector3) override {}
    void Stepped(const Game::SimulationStep& step) override;
    using MatchControllerBase::Stepped;

    Ref<TutorialStateMachine> script;
    Ref<ITutorialView> tutorialView;
    Ref<IAnalytics> analytics;
    Ref<IQdLogger> logger = QdLog::GetForType<TutorialMatchController>();
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Engine/Graphics/Trail.h"
#include "Game/Shots/Shot.h"
#include "Presentation/Game/Scene/BallServeEffect.h"
#include "Presentation/Game/Scene/BallSpinEffect.h"
#include "Quandrel.Games.Core.Engine/Props/Billboard.h"

namespace Quandrel::Games::Vtx {

/// Shows the simulated ball, with its shadow, the trail that tells how to answer it, and its glow at the perfect moment.
class Ball final : public SpriteQuad {
public:
    struct CreateArgs {
        PropArgs Prop;
        Ref<Games::Prop> LookAtTarget;
    };

    /// What else is drawn in the air is ordered around this.
    static constexpr int RenderQueue = 3000;

    /// It starts hidden.
    static Ref<Ball> Create(const CreateArgs& args);

    Engine::Vector3 Velocity() const { return velocity; }
    void SetColor(Engine::Color color) { Material()->SetColor(ShaderProps::Color, color); }
    void UpdateFromSimulation(QdVector3 position, QdVector3 newVelocity);

    void ResetState();
    void Toss_Starting() { serveEffect->Tossed(); }
    void UpdateServeTossProgress(float progress) { serveEffect->UpdateProgress(progress); }
    void Served() { serveEffect->Disable(); }
    void FailedToServeInTime();

    void HitWell(const Game::Shot& shot, Game::ShotMode requiredResponseMode);
    void HitWithWrongMode(const Game::Shot& shot);
    void Mishit();
    void HitNet() { spinEffect->Disable(); }
    void HitTable(int bounceNum) { spinEffect->BallHitTable(bounceNum); }
    void BehindPlayer2() { SetAlpha(0.5f); }
    void StopTrail();

    void PerfectWindowEnteredHuman();
    void PerfectWindowEnteredBot();
    void PerfectWindowExited() { SetGlowing(false); }

    /// Seconds of its path that a ball this fast trails behind it.
    static float CalculateTrailEmitTime(float speed);

private:
    void Build(const CreateArgs& args);
    void BuildTrail();
    void OnLateFrame(float deltaTime) override;
    void UpdateTrailWithColor(Game::ShotMode requiredResponse, float ballSpeed);
    void SetTrail(float emitTime, Engine::Color start, Engine::Color end);
    void SetGlowing(bool glowing);

    /// Lets the glow outlast the hit for a moment, then shows the spin that the hit has given.
    IPromise<> ShowSpinAfterGlow(Game::SpinType spin, int bounceThreshold);

    Weak<Prop> lookAtTarget;
    Ref<Billboard> shadow;
    Ref<Engine::Trail> trail;
    Ref<BallServeEffect> serveEffect;
    Ref<BallSpinEffect> spinEffect;
    Engine::Vector3 velocity{};
    bool cancelDelayedOff = false;
};

} // namespace Quandrel::Games::Vtx

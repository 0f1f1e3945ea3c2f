/*
 * Draws the simulated ball and turns the events of a rally into visual hints. UpdateFromSimulation
 * moves the ball, and OnLateFrame then sets the shadow under it and lines the picture up with the
 * viewer. A good hit starts a trail coloured for the answer it calls for, the perfect window wipes
 * that trail, and ShowSpinAfterGlow swaps the glow for a spin cloud shortly after the hit.
 * SetGlowing and that delayed step share cancelDelayedOff, which lets a newer glow survive the
 * switch-off of an older hit.
 */
#include "Presentation/Game/Scene/Ball.h"

#include "Game/Consts.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx {

namespace {

using Game::Consts;
using Game::SpinType;

constexpr float Diameter = 0.04f;
constexpr float GlowDiameter = 0.1f;

/// In diameters. At its true size the ball is a speck of four units at the far end of the table.
constexpr float DrawnSize = 1.5f;

/// Only the heaviest shots show their spin.
SpinType VisibleSpin(Game::ShotType type) {
    switch (type) {
    case Game::ShotType::Chop:
    case Game::ShotType::ChopServe: return SpinType::Backspin;
    case Game::ShotType::Loop: return SpinType::Topspin;
    default: return SpinType::None;
    }
}

// Shows the spin of the wrong stroke itself, not of the ball it met: attacking a backspin gives
// topspin.
SpinType VisibleSpin(Game::Reason wrongMode) {
    switch (wrongMode) {
    case Game::Reason::AttackedBackspin: return SpinType::Topspin;
    case Game::Reason::BackspinnedAttack: return SpinType::Backspin;
    default: return SpinType::None;
    }
}

// Height of whatever the shadow falls on. A ball that has dropped below the table top counts as
// over the floor at 0, even inside the table's outline.
float SurfaceUnder(Engine::Vector3 position) {
    const bool isOverTable = std::abs(position.z) <= Consts::TableLengthDiv2 && std::abs(position.x) <= Consts::TableWidthDiv2 &&
                             position.y >= Consts::TableTop;
    return isOverTable ? Consts::TableTop : 0;
}

} // namespace

Ref<Ball> Ball::Create(const CreateArgs& args) {
    const auto ball = Prop::Create<Ball>(args.Prop);
    ball->Build(args);
    return ball;
}

void Ball::Build(const CreateArgs& args) {
    SpriteQuad::Build({.Shader = ShaderStore::Custom_Ball(), .Texture = Textures().Match(), .Size = {{DrawnSize, DrawnSize}}});
    Material()->SetRenderQueue(RenderQueue);
    lookAtTarget = args.LookAtTarget;

    // A sibling of the ball, not a child, so the ball's scale and turning leave it alone. The
    // first OnLateFrame enables it.
    shadow = Billboard::Create({.Prop = {.Name = "BallShadow", .Parent = args.Prop.Parent, .Enabled = false},
                                .Quad = {.Texture = Textures().BallShadow()}});
    shadow->SetLocalRotEuler({90, 0, 0});
    BuildTrail();

    // The effects are measured in ball diameters: they are added before the ball is scaled.
    serveEffect = BallServeEffect::Create({.Name = "ServeEffect", .Parent = this, .LocalPos = {{0, 0, 0}}});
    spinEffect = BallSpinEffect::Create({.Name = "BallSpinEffect2", .Parent = this, .Enabled = false, .LocalPos = {{0, 0, 0}}});
    SetGlowing(false);
    ListenTo(Engine::FramePhase::LateFrame);
}

void Ball::BuildTrail() {
    trail = EmptyProp::Create({.Name = "Trail", .Parent = this, .LocalPos = {{0, 0, 0}}})->AddComponent<Engine::Trail>();
    trail->StartWidth = 0.03f;
    trail->EndWidth = 0;
    trail->MinPointDistance = 0.05f;
    trail->Emitting = false;
    trail->SetSortingOrder(1); // over the ball, which shares its render queue
    // Each key is a value and then its place, as in SetTrail: invisible at both ends, strongest at
    // 18 percent of the length.
    trail->Colors.Alphas = {{0, 0}, {0.7f, 0.18f}, {0, 1}};
    trail->SetDrawMaterial(QdMaterial::Create(this, ShaderStore::Custom_BallTrail())->SetRenderQueue(RenderQueue)->Material());
}

void Ball::OnLateFrame(float) {
    const Engine::Vector3 position = WorldPos();
    const float surface = SurfaceUnder(position);
    // The clamp bounds both size and alpha. At 0.25 above the surface the shadow is 1.5 * 0.04 =
    // 0.06 wide with alpha 0.3; from 0.5 up it stays at 0.08 and 0.1. Unclamped, the alpha would
    // turn negative above 0.625.
    const float height = std::clamp(position.y - surface, 0.0f, 0.5f);
    const float shadowSize = (1 + 2 * height) * Diameter;

    shadow->Enable();
    // The small lift keeps the shadow from fighting with the surface for depth.
    shadow->SetWorldPos({position.x, surface + 0.0003f, position.z});
    shadow->SetLocalScale({shadowSize, shadowSize, 0});
    shadow->SetAlpha(0.5f - 0.8f * height);

    // The reference is weak: once the viewer is gone, the ball keeps its last orientation.
    if (const Ref<Prop> viewer = lookAtTarget.Lock()) {
        // Parallel to the picture plane: turned to the eye, it would be stretched by the shifted lens.
        Transform().SetForward(viewer->Transform().Forward());
    }
}

void Ball::UpdateFromSimulation(QdVector3 position, QdVector3 newVelocity) {
    SetWorldPos(ToEngine(position));
    velocity = ToEngine(newVelocity);
}

void Ball::ResetState() {
    StopTrail();
    trail->Clear();
    SetColor(VtxColors::Ball);
    SetAlpha(1);
    SetGlowing(false);
    velocity = {};
}

void Ball::FailedToServeInTime() {
    serveEffect->Disable();
    SetAlpha(1);
}

// The trail's colour comes from the answer required, the cloud from the shot played. A serve
// bounces on the server's own side first, so its cloud lasts until the second bounce.
void Ball::HitWell(const Game::Shot& shot, Game::ShotMode requiredResponseMode) {
    // Undoes the half transparency set by BehindPlayer2.
    SetAlpha(1);
    UpdateTrailWithColor(requiredResponseMode, shot.Speed);
    ShowSpinAfterGlow(VisibleSpin(shot.Type), shot.Type.IsServe() ? 2 : 1);
}

void Ball::HitWithWrongMode(const Game::Shot& shot) {
    SetAlpha(1);
    trail->Emitting = false;
    ShowSpinAfterGlow(VisibleSpin(shot.Mishit.Reason), 1);
}

void Ball::Mishit() {
    StopTrail();
    SetGlowing(false);
}

// Hides the spin cloud too. Trail points already laid are kept; ResetState clears them separately.
void Ball::StopTrail() {
    spinEffect->Disable();
    trail->Emitting = false;
}

void Ball::PerfectWindowEnteredHuman() {
    PerfectWindowEnteredBot();
    SetGlowing(true);
}

void Ball::PerfectWindowEnteredBot() {
    trail->Emitting = false;
    trail->Clear();
}

// Grows linearly between the limits: 0.3 at speed 0, 0.4 at 7.5, and 0.5 from 15 up.
float Ball::CalculateTrailEmitTime(float speed) {
    return std::clamp(speed / 15 * 0.2f + 0.3f, 0.3f, 0.5f);
}

void Ball::UpdateTrailWithColor(Game::ShotMode requiredResponse, float ballSpeed) {
    using namespace VtxColors;

    const float emitTime = CalculateTrailEmitTime(ballSpeed);
    switch (requiredResponse) {
    case Game::ShotMode::Attack: return SetTrail(emitTime, BallTrail_AttackingStart, BallTrail_AttackingEnd);
    case Game::ShotMode::Backspin: return SetTrail(emitTime, BallTrail_BackspinStart, BallTrail_BackspinEnd);
    default: return SetTrail(emitTime, BallTrail_NeutralStart, BallTrail_NeutralEnd);
    }
}

void Ball::SetTrail(float emitTime, Engine::Color start, Engine::Color end) {
    // The gradient covers the whole trail, so points left from the last shot would otherwise take
    // on the new colours.
    trail->Clear();
    trail->Lifetime = emitTime;
    trail->Emitting = true;
    trail->Colors.Colors = {{start, 0}, {end, 1}};
}

void Ball::SetGlowing(bool glowing) {
    const auto& atlas = Atlases::Match::Instance;
    // Starting a glow tells a waiting ShowSpinAfterGlow not to switch it off.
    cancelDelayedOff = glowing;
    SetSprite(glowing ? atlas.Ball_Glow_Green() : atlas.Ball());
    // The effects are children of the ball, so they grow 2.5 times with it during a glow.
    SetLocalScale(Engine::Vector3(glowing ? GlowDiameter : Diameter));
}

IPromise<> Ball::ShowSpinAfterGlow(SpinType spin, int bounceThreshold) {
    // The glow before this hit has left the flag set; without the reset the switch-off below would
    // be skipped.
    cancelDelayedOff = false;
    co_await Wait(0.07f);
    if (!cancelDelayedOff) {
        SetGlowing(false);
    }

    // Runs whether or not the glow was kept. None matters as well: it removes a cloud left by an
    // earlier hit.
    switch (spin) {
    case SpinType::Topspin: spinEffect->BallHit_WithTopspin(bounceThreshold); break;
    case SpinType::Backspin: spinEffect->BallHit_WithBackspin(bounceThreshold); break;
    case SpinType::None: spinEffect->Disable(); break;
    }
}

} // namespace Quandrel::Games::Vtx

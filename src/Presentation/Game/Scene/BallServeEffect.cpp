/*
 * Animates the serve toss with a streak that fades as the ball rises and dots that stay where they
 * were placed in the world. Tossed must come first, as it enables the effect and fixes the dots'
 * places from the ball's position at that moment. UpdateProgress then fades the streak and pops
 * the dots passed, while OnLateFrame holds them in place.
 */
#include "Presentation/Game/Scene/BallServeEffect.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Resources/TextureLibrary.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

/// Metres above the start of the toss.
constexpr std::array DotHeights{0.0f, 0.03f, 0.066f, 0.108f, 0.162f};
constexpr float Frame = 1 / 60.0f;

} // namespace

Ref<BallServeEffect> BallServeEffect::Create(const CreateArgs& args) {
    const auto effect = Prop::Create<BallServeEffect>(args);
    effect->Build();
    return effect;
}

void BallServeEffect::Build() {
    const auto& atlas = Atlases::Match::Instance;
    streak = SpriteQuad::Create({.Prop = {.Name = "Streak", .Parent = this, .LocalPos = {{0, -0.9f, -0.01f}}},
                                 .Texture = Textures().Match(),
                                 .Sprite = atlas.Ball_ServeStreak(),
                                 .Size = {{0.9f, 2}}});
    streak->SetAlpha(0);
    streak->Enable();

    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i].Picture = SpriteQuad::Create({.Prop = {.Name = "Dot_" + std::to_string(i), .Parent = this},
                                              .Texture = Textures().Match(),
                                              .Sprite = atlas.Ball_ServeDot(),
                                              .Size = {{0.7f, 0.7f}}});
    }
    ListenTo(Engine::FramePhase::LateFrame);
}

// Clearing Animating lets each dot pop again in this toss.
void BallServeEffect::Tossed() {
    Enable();
    streak->SetAlpha(0);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i].Animating = false;
        dots[i].FixedPos = WorldPos() + Engine::Vector3(0, DotHeights[i], 0);
    }
}

void BallServeEffect::UpdateProgress(float progress) {
    if (Disabled()) {
        return;
    }
    // At progress 0.2 the input is 1 - 0.7 = 0.3, which eases to alpha 0.51. The streak is gone
    // from about 0.29 on.
    streak->SetAlpha(Ease::OutQuad(1 - std::min(1.0f, 3.5f * progress)));

    // Heights ascend, so searching from the back finds the highest dot at or below the ball. If
    // one update passes two dots, only the upper one pops then.
    const auto passed =
        std::find_if(dots.rbegin(), dots.rend(), [this](const Dot& dot) { return dot.FixedPos.y <= WorldPos().y; });
    // The exchange marks the dot as it tests it, so later updates do not restart its animation.
    if (passed != dots.rend() && !std::exchange(passed->Animating, true)) {
        AnimateIn(passed->Picture);
    }
}

// The dots are children of a moving ball, so their world positions must be written again after it
// has moved.
void BallServeEffect::OnLateFrame(float) {
    for (const Dot& dot : dots) {
        dot.Picture->SetWorldPos(dot.FixedPos);
    }
}

IPromise<> BallServeEffect::AnimateIn(Ref<SpriteQuad> dot) {
    dot->Restart();
    dot->SetUniformScale(0.42f);
    dot->SetAlpha(0.2f);

    dot->FadeThrough({{2 * Frame, 0.5f, Frame}, {6 * Frame, 0.2f, 4 * Frame}});
    co_await dot->ScaleThrough({{2 * Frame, 0.7f, Frame}, {6 * Frame, 0.42f, 4 * Frame}});
    dot->Disable();
}

} // namespace Quandrel::Games::Vtx

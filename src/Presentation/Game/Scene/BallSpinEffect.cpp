/*
 * Shows spin as a cloud texture scrolling behind a mask. EnableSpin sets the side, speed, strength
 * and bounce limit, OnLateFrame scrolls the cloud, and BallHitTable hides it once the limit is
 * reached.
 */
#include "Presentation/Game/Scene/BallSpinEffect.h"

#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Games.Core.Engine/Props/Billboard.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games::Vtx {

Ref<BallSpinEffect> BallSpinEffect::Create(const CreateArgs& args) {
    const auto effect = Prop::Create<BallSpinEffect>(args);
    effect->Build();
    return effect;
}

void BallSpinEffect::Build() {
    matCloud = QdMaterial::Create(this, ShaderStore::Custom_BallSpinEffect(), Textures().Match_BallSpinEffect_Cloud())
                   ->SetRenderQueue(3001)
                   ->SetMainTextureTiling({1, 0.322f})
                   ->SetTexture(ShaderProps::MaskTex, Textures().Match_BallSpinEffect_Cloud_Mask())
                   ->SetTextureTiling(ShaderProps::MaskTex, {1, 0.2f})
                   ->SetTextureOffset(ShaderProps::MaskTex, {0, 0.05f});

    // The pivot lies at the ball's centre, so a roll of 180 in EnableSpin swings the cloud from
    // above the ball to below it.
    Billboard::Create({.Prop = {.Name = "cloud", .Parent = this, .LocalPos = {{0, 0, 0}}},
                       .Quad = {.Material = matCloud, .Pivot = Pivot3D::BottomCenter, .Size = {2.56f, 1.5f}}})
        ->SetLocalScale({1.3f, 1, 1});
    ListenTo(Engine::FramePhase::LateFrame);
}

// With a threshold of 2 the first bounce leaves the cloud on and the second ends it.
void BallSpinEffect::BallHitTable(int bounceNum) {
    if (bounceNum >= bounceThreshold) {
        Disable();
    }
}

void BallSpinEffect::EnableSpin(int threshold, float roll, float delta, float alpha) {
    bounceThreshold = threshold;
    rotDelta = delta;
    matCloud->SetFloat(ShaderProps::Alpha, alpha);
    SetLocalRotEuler({0, 0, roll});
    Enable();
}

void BallSpinEffect::OnLateFrame(float) {
    // Advances by frames, not by time: at 0.04 a frame, 25 frames scroll one texture height. The
    // value carries over from one hit to the next.
    rotation += rotDelta;
    matCloud->SetMainTextureOffset({0, rotation});
}

} // namespace Quandrel::Games::Vtx

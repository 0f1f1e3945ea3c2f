/*
 * Throws two blinking bombs in from the left and answers the landing of the first with a camera
 * shake, a flicker of the backdrop and an explosion flipbook. Build stores the stage's camera rig
 * and backdrop and creates the parts; Run then sequences them. Each bomb moves itself through a
 * tween, while Flash runs beside the explosion without being awaited.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

constexpr Sprite FuseOff{954, 362, 62, 62};
constexpr Sprite FuseOn{954, 298, 62, 62};

constexpr SpriteQuad::KeyFrame Blast[] = {
    {{138, 114, 66, 20}, 5}, {{896, 140, 116, 40}, 5}, {{138, 72, 132, 40}, 5, {-2, 0}},
    {{764, 72, 130, 56}, 5}, {{892, 182, 128, 52}, 5}, {{892, 235, 130, 60}, 5},
    {{2, 72, 134, 62}, 5},   {{2, 136, 132, 63}, 5},   {{896, 72, 124, 66}, 5},
};

class Bomb final : public SpriteQuad {
public:
    /// Arcs in from beyond the left edge of the screen, its fuse blinking.
    IPromise<> Fly(const Ref<MatchCamera>& camera, float landingX, float delay) {
        Restart();
        SetSprite(FuseOff);
        SetWorldPos(camera->ViewportToWorldPoint({-0.1f, 0.5f, 3}));

        // The start is captured as a local position, so SetWorldPos has to come first. The camera
        // reference is copied because the tween goes on calling this after Fly has returned.
        const auto fly = [this, camera, from = LocalPos(), landingX](const TweenStep<float>& step) {
            const float t = step.Value;
            // The sine starts at 0.31 rather than 0, so the bomb enters already climbing. It peaks
            // at t = 0.44, where y is 1.5, and is back to 0 at t = 1, which returns the bomb to
            // its starting height.
            const float arc = std::sin((0.9f * t + 0.1f) * std::numbers::pi_v<float>);
            SetLocalPos({std::lerp(from.x, landingX, t), std::lerp(from.y, 1.5f, arc), std::lerp(from.z, 1.0f, t)});
            SetUniformScale(std::lerp(1.5f, 1.0f, t));
            // Counts updates, not seconds: updates 0 to 19 show the fuse off, 20 to 39 on, and so
            // on.
            SetSprite(step.UpdateCount / 20 % 2 == 1 ? FuseOn : FuseOff);
            Face(camera->WorldPos());
        };
        return Tween(TweenKind::None, 11 / 12.0f, fly, 0, 1, {.Delay = delay, .DisableOnComplete = true});
    }
};

/// Two bombs are lobbed over the barrier, and go off with a flash.
class ShermanPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage& stage) override {
        cameraRig = stage.CameraRig;
        backdrop = stage.Backdrop;
        explosion = AddPart({.Prop = {.Name = "Explosion", .LocalPos = {{1.122f, 0, 0}}},
                             .Pivot = Pivot3D::BottomRight,
                             .Scale = 0.017f,
                             .Mirrored = true});
        bomb1 = AddPart<Bomb>({.Prop = {.Name = "Bomb1"}, .Sprite = FuseOff, .Scale = 0.007f});
        bomb2 = AddPart<Bomb>({.Prop = {.Name = "Bomb2"}, .Sprite = FuseOff, .Scale = 0.007f});
    }

    IPromise<> Run() override {
        PlaySound();
        // Not awaited. This bomb ends 2/15 of a second after the other, so it is still in the air
        // when the shake and the blast begin.
        bomb2->Fly(cameraRig->Camera(), -0.44f, 2 / 15.0f);
        co_await bomb1->Fly(cameraRig->Camera(), 0.43f, 0);

        cameraRig->Shake(5);
        Flash();
        co_await explosion->PlayFlipbook({std::begin(Blast), std::end(Blast)});
    }

    // Darkens, overbrightens and then restores the backdrop, all within about 0.22 seconds. The
    // last step matters because the backdrop belongs to the stage and outlasts the flash.
    IPromise<> Flash() {
        co_await Wait(1 / 30.0f);
        backdrop->MultTexture(0.3f);
        co_await Wait(2 / 15.0f);
        backdrop->MultTexture(1.5f);
        co_await Wait(0.05f);
        backdrop->MultTexture(1);
    }

    Ref<MatchCameraRig> cameraRig;
    Ref<Backdrop> backdrop;
    Ref<SpriteQuad> explosion;
    Ref<Bomb> bomb1;
    Ref<Bomb> bomb2;
};

} // namespace

Ref<IPointWinnerCelebration> CreateSherman(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<ShermanPointWinnerCelebration>(
        stage, {.Name = "ShermanPointWinnerCelebration",
                .WorldPos = {0, 0.95f, 4.65f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Sherman),
                .Clip = VtxProp::Clips().Match_WinningPoint_Sherman(),
                .Volume = 0.25f});
}

} // namespace Quandrel::Games::Vtx::Celebrations

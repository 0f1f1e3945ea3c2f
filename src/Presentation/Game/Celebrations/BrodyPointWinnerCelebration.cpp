/*
 * Plays a wrecking ball strike as a chain of timed steps: after a half-second pause the ball
 * drops, and its landing sets off the camera shake, the dust flipbook and three pieces of rubble.
 * Build makes the pictures once and keeps the camera rig, because Run is not given the stage. Run
 * awaits only the pause and the ball's own moves, while dust and rubble play alongside. The base
 * class hides everything once Run ends, so the ball's slow return has to outlast them.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include <array>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

constexpr float DebrisScale = 0.018525f;
constexpr float CraneHeight = 2.69f;
constexpr float DropTime = 4 / 15.0f;

constexpr SpriteQuad::KeyFrame Dust[] = {
    {{968, 354, 56, 24}, 9, {27, -45}}, {{967, 312, 57, 42}, 10, {26, -27}}, {{949, 271, 75, 40}, 6, {18, -14}},
    {{942, 223, 82, 48}, 6, {15, -13}}, {{934, 175, 90, 47}, 6, {10, -9}},   {{923, 122, 101, 53}, 7, {6, -2}},
    {{911, 71, 113, 50}, 0, {0, 0}},
};

struct Debris {
    const char* Name;
    Engine::Vector3 Position;
    Games::Sprite Sprite;
    float Delay;
};

constexpr std::array<Debris, 3> Rubble{{
    {"Wood", {-0.407f, 1.175f, -0.3f}, {969, 379, 23, 42}, 0},
    {"Spinter", {0.043f, 1.303f, -0.3f}, {974, 421, 18, 8}, 0},
    {"Brick", {0.055f, 1.194f, -0.3f}, {980, 430, 12, 9}, 0.05f},
}};

/// A wrecking ball comes down, shakes the camera and throws up dust and rubble.
class BrodyPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage& stage) override {
        cameraRig = stage.CameraRig;
        wreckingBall = AddPart(
            {.Prop = {.Name = "WreckingBall"}, .Sprite = {993, 379, 31, 126}, .Pivot = Pivot3D::BottomCenter, .Scale = 0.025f});
        cloud = AddPart(
            {.Prop = {.Name = "Cloud", .LocalPos = {{-1.031f, 2.16f, -0.2f}}}, .Pivot = Pivot3D::TopLeft, .Scale = DebrisScale});
        // One index pairs a picture with its row in Rubble, here and in Run. The array takes its
        // length from Rubble, so the two can't drift apart.
        for (std::size_t i = 0; i < rubbles.size(); ++i) {
            rubbles[i] = AddPart({.Prop = {.Name = Rubble[i].Name},
                                  .Sprite = Rubble[i].Sprite,
                                  .Pivot = Pivot3D::BottomLeft,
                                  .Scale = DebrisScale});
        }
    }

    IPromise<> Run() override {
        co_await Wait(0.5f);
        PlaySound();
        wreckingBall->Restart();
        // An abandoned run can leave the ball at any height, so each run lifts it again before the
        // drop.
        wreckingBall->SetLocalY(CraneHeight);
        co_await wreckingBall->MoveTo(DropTime, {.y = 0});

        cameraRig->Shake(3);
        cloud->PlayFlipbook({std::begin(Dust), std::end(Dust)});
        for (std::size_t i = 0; i < rubbles.size(); ++i) {
            // Not awaited, so the pieces fall together. Brick is the slowest at about 0.05 + 0.1 +
            // 0.07 + 0.3 = 0.52 s, well within the 1/6 + 2.35 s the ball takes to leave.
            Tumble(rubbles[i], Rubble[i]);
        }
        co_await wreckingBall->MoveTo(2.35f, {.y = CraneHeight}, {.Delay = 1 / 6.0f, .Easing = Ease::InQuart});
    }

    // Takes the debris by value, so the coroutine holds its own copy across its awaits.
    IPromise<> Tumble(Ref<SpriteQuad> rubble, Debris debris) {
        rubble->Restart();
        rubble->SetLocalPos(debris.Position);
        co_await rubble->Bob({{0.1f, 0.1f, debris.Delay}});
        co_await rubble->MoveTo(0.3f, {.y = 0}, {.Delay = 1 / 15.0f, .Easing = Ease::InCubic, .DisableOnComplete = true});
    }

    Ref<MatchCameraRig> cameraRig;
    Ref<SpriteQuad> wreckingBall;
    Ref<SpriteQuad> cloud;
    std::array<Ref<SpriteQuad>, Rubble.size()> rubbles;
};

} // namespace

Ref<IPointWinnerCelebration> CreateBrody(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<BrodyPointWinnerCelebration>(
        stage, {.Name = "BrodyPointWinnerCelebration",
                .WorldPos = {0, 0, 4.65f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Brody),
                .Clip = VtxProp::Clips().Match_WinningPoint_Brody(),
                .Volume = 0.25f});
}

} // namespace Quandrel::Games::Vtx::Celebrations

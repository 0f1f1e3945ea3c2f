/*
 * Runs two independent sequences at once: a dragon that rises, snaps, snorts and sinks, and a coil
 * that rolls in and out. The dragon's pieces hang from one empty prop, so moving that prop carries
 * them all while the jaw, tongue and smoke also move on their own within it. The promise of the
 * dragon's sequence alone ends the run, so the coil has to finish first.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

constexpr Engine::Vector3 JawShut{0, 0.87f, 0.07f};
constexpr Engine::Vector3 TongueIn{0, 1.307f, 0.04f};
constexpr Sprite Smoke{692, 72, 28, 28};

/// A dragon rises from a cloud, snaps and snorts twice, while a coil of it rolls by.
class ChoPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage&) override {
        // An empty prop is not made by AddPart, so it is missing from the parts that Stop resets;
        // Run has to reset it by hand.
        dragon = EmptyProp::Create({.Name = "Dragon", .Parent = this, .LocalPos = {{0, 0, 0}}});
        neck = Add({.Name = "Neck", .Parent = dragon, .LocalPos = {{0, 0.196f, 0.1f}}}, {802, 72, 48, 78});
        jaw = Add({.Name = "Jaw", .Parent = dragon}, {972, 72, 42, 60});
        tongue = Add({.Name = "Tongue", .Parent = dragon}, {870, 122, 14, 32});
        head = Add({.Name = "Head", .Parent = dragon, .LocalPos = {{0, 1.29f, 0.01f}}}, {890, 122, 62, 52});
        snort1 = Add({.Name = "Snort1", .Parent = dragon}, Smoke, Pivot3D::BottomRight);
        snort2 = Add({.Name = "Snort2", .Parent = dragon}, Smoke, Pivot3D::BottomLeft);
        coil = Add({.Name = "Coil"}, {870, 72, 98, 48});
        cloud = Add({.Name = "Cloud", .LocalPos = {{0, 2.338f, -0.05f}}}, {726, 72, 72, 16});
    }

    Ref<SpriteQuad> Add(PropArgs prop, const Sprite& sprite, Pivot3D pivot = Pivot3D::BottomCenter) {
        return AddPart({.Prop = std::move(prop), .Sprite = sprite, .Pivot = pivot, .Scale = 0.016f});
    }

    IPromise<> Run() override {
        PlaySound();
        // Stop leaves this prop's tweens alone. Without this line, a move from an abandoned run
        // could carry on and pull against the new one.
        dragon->DestroyAllTweens();
        dragon->SetLocalPos({0, 0, 0});
        jaw->SetLocalPos(JawShut);
        tongue->SetLocalPos(TongueIn);
        // The smoke and the coil are left out on purpose: they stay hidden until Snort and
        // RollCoil show them.
        for (const auto& part : {neck, jaw, tongue, head, cloud}) {
            part->Restart();
        }

        // Not awaited. The coil takes 0.4 + 1.3 + 0.4 = 2.1 s and the dragon 2.2 s, so lengthening
        // the coil's part by more than 0.1 s would get it cut off.
        RollCoil();
        return RaiseDragon();
    }

    IPromise<> RaiseDragon() {
        co_await dragon->MoveToLocal(0.4f, {.y = 1.65f});
        // A quick dip and recovery: 1.65 to 1.5 and back to 1.65.
        co_await dragon->MoveBy(0.05f, {.y = -0.15f});
        co_await dragon->MoveBy(0.05f, {.y = 0.15f});

        jaw->Bob({{0.13f, -0.282f}, {0.03f, 0.1f}});
        tongue->Bob({{0.1f, -0.5f}, {0.03f, 0.1f}, {0.03f, -0.1f}});
        Snort(*snort1, {-0.079f, 1.418f, -0.02f}, -0.1f, 0.5f);
        co_await Wait(0.25f);
        Snort(*snort2, {0.058f, 1.421f, -0.02f}, 0.1f, 0.4f);
        co_await Wait(1);

        co_await dragon->MoveBy(0.05f, {.y = 0.1f}, {.Easing = Ease::InQuad});
        co_await dragon->MoveToLocal(0.4f, {.y = 0});
    }

    // Starts both tweens and returns at once. They share the same time, so the smoke has finished
    // drifting when the scaling hides it. The position is local to the dragon, so the smoke
    // follows its head.
    static void Snort(SpriteQuad& smoke, Engine::Vector3 nostril, float drift, float time) {
        smoke.Restart();
        smoke.SetLocalPos(nostril);
        smoke.SetUniformScale(0.15f);
        smoke.MoveBy(time, {.x = drift, .y = -0.7f});
        smoke.ScaleTo(time, 0.9f, {.DisableOnComplete = true});
    }

    IPromise<> RollCoil() {
        coil->Restart();
        coil->SetUniformScale(0.5f);
        coil->SetLocalPos({2, 1.4f, 0});
        coil->SetLocalRotEuler({0, 0, -90});

        // Two quarter turns take the coil from -90 through 0 to 90 degrees, while it grows from
        // half size to full and shrinks back.
        co_await QuarterTurn({1.417f, 2.15f, 0}, 1);
        co_await Wait(1.3f);
        co_await QuarterTurn({0.8f, 1.4f, 0}, 0.5f);
        coil->Disable();
    }

    // Move, scale and turn all last 0.4 s, so the promise of the turn stands for all three.
    IPromise<> QuarterTurn(PropAxes position, float scale) {
        coil->MoveToLocal(0.4f, position);
        coil->ScaleTo(0.4f, scale);
        return coil->RotateBy(0.4f, {.z = 90});
    }

    Ref<EmptyProp> dragon;
    Ref<SpriteQuad> neck, jaw, tongue, head, snort1, snort2;
    Ref<SpriteQuad> coil;
    Ref<SpriteQuad> cloud;
};

} // namespace

Ref<IPointWinnerCelebration> CreateCho(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<ChoPointWinnerCelebration>(
        stage, {.Name = "ChoPointWinnerCelebration",
                .WorldPos = {0, -1.37f, 4.65f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Cho),
                .Clip = VtxProp::Clips().Match_WinningPoint_Cho(),
                .Volume = 0.25f});
}

} // namespace Quandrel::Games::Vtx::Celebrations

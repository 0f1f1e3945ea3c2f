/*
 * Brings up a waving hand and a flag side by side, then drops both out of sight. After a short
 * pause Run starts one coroutine for each and waits for both, so the flag, at 2.5 s against the
 * hand's 2.3 s, decides when the run ends. The looping moves are started without being awaited,
 * and fixed waits decide when hand and flag go down.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

constexpr float HandSunk = -0.85f;
constexpr Sprite FlagAtRest{8, 124, 84, 48};

// The wave closes on the resting picture, which is also the one the flag rises with.
constexpr SpriteQuad::KeyFrame FlagWave[] = {
    {{8, 72, 84, 48}, 6},   {{96, 72, 84, 48}, 6},   {{866, 124, 84, 48}, 8},
    {{778, 72, 84, 48}, 6}, {{866, 72, 84, 48}, 10}, {FlagAtRest, 10},
};

/// A gloved hand springs up and waves beside a flag.
class KosmoPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage&) override {
        hand = AddPart(
            {.Prop = {.Name = "Hand"}, .Sprite = {956, 72, 52, 130}, .Pivot = Pivot3D::BottomCenter, .Size = {{0.728f, 1.82f}}});
        flag = AddPart({.Prop = {.Name = "Flag"}, .Sprite = FlagAtRest, .Pivot = Pivot3D::BottomCenter, .Scale = 0.014079f});
    }

    IPromise<> Run() override {
        PlaySound();
        co_await Wait(0.4f);
        co_await Promise<>::All(Animate_Hand(), Animate_Flag());
    }

    IPromise<> Animate_Hand() {
        hand->Restart();
        hand->SetLocalPos({0, HandSunk, 0.2f});
        // The turns in Sway are relative, so without this reset the tilt left by the last run
        // would add to the new one.
        hand->SetLocalRotEuler({0, 0, 0});
        // Neither call is awaited: height and tilt run side by side while the wait below counts
        // the hand's 2 s on show.
        SpringUp();
        Sway();

        co_await Wait(2);
        co_await hand->MoveTo(0.3f, {.y = HandSunk}, {.Easing = Ease::InQuad, .DisableOnComplete = true});
    }

    IPromise<> SpringUp() {
        co_await hand->MoveTo(1.8f, {.y = 0.4f}, {.Easing = Ease::OutElastic});
        // Begins after the 1.8 s spring, so it has only 0.2 s before the hand is sent down.
        hand->MoveTo(1, {.y = 0.53f}, {.Easing = Ease::InOutBack, .Looper = BackAndForth(4)});
    }

    IPromise<> Sway() {
        co_await hand->RotateBy(0.4f, {.z = -11}, {.Easing = Ease::OutQuad});
        // Swings 28 degrees from the -11 reached above, so the hand rocks between -11 and 17.
        hand->RotateBy(0.8f, {.z = 28}, {.Easing = Ease::InOutQuad, .Looper = BackAndForth(4)});
    }

    IPromise<> Animate_Flag() {
        flag->Restart();
        flag->SetLocalY(0);
        // The last run may have stopped on any picture of the wave.
        flag->SetSprite(FlagAtRest);
        co_await flag->MoveTo(0.5f, {.y = 0.85f});

        flag->Cycle({std::begin(FlagWave), std::end(FlagWave)});
        // The delay is the time the flag waves at full height: up at 0.5 s, starting down at 2.2 s
        // and hidden at 2.5 s.
        co_await flag->MoveTo(0.3f, {.y = 0}, {.Delay = 1.7f, .Easing = Ease::InQuad, .DisableOnComplete = true});
    }

    Ref<SpriteQuad> hand;
    Ref<SpriteQuad> flag;
};

} // namespace

Ref<IPointWinnerCelebration> CreateKosmo(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<KosmoPointWinnerCelebration>(
        stage, {.Name = "KosmoPointWinnerCelebration",
                .WorldPos = {0, 0, 4.65f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Kosmo),
                .Clip = VtxProp::Clips().Match_WinningPoint_Kosmo(),
                .Volume = 0.5f});
}

} // namespace Quandrel::Games::Vtx::Celebrations

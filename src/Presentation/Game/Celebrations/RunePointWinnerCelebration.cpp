/*
 * Dims the arena's backdrop, plays one lightning flipbook over it and then brings the backdrop
 * back to full brightness. Build keeps the stage's backdrop and creates the quad, both of which
 * Run needs. The steps of Run are awaited in turn, so its promise covers the return of the light
 * as well.
 */
#include "Presentation/Atlases/Rune.h"
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

/// Lightning strikes out of a darkened sky.
class RunePointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage& stage) override {
        backdrop = stage.Backdrop;
        lightning = AddPart({.Prop = {.Name = "Lightning"}, .Pivot = Pivot3D::TopLeft, .Scale = 0.018525f});
    }

    IPromise<> Run() override {
        constexpr float Gloom = 0.45f;
        const auto& atlas = Atlases::Rune::Instance;

        // A relative step: from the configured x of 0 the strike moves to -0.9.
        SetWorldPos(WorldPos() - Engine::Vector3(0.9f, 0, 0));
        PlaySound();
        backdrop->MultTexture(Gloom);
        co_await lightning->PlayFlipbook({
            {atlas.Lightning01(), 5, {10, 0}},
            {atlas.Lightning02(), 5, {9, 0}},
            {atlas.Lightning02_black(), 2, {13, 0}},
            {atlas.Lightning03(), 3, {12, 0}},
            {atlas.Lightning04(), 5, {0, 0}},
            {atlas.Lightning04_black(), 2, {4, 0}},
            {atlas.Lightning05(), 2, {1, 0}},
            {atlas.Lightning06(), 4, {2, 0}},
            {atlas.Lightning07(), 5, {12, -13}},
        });
        // Starts from the same factor that dimmed the backdrop, so the brightness does not jump
        // when the fade takes over.
        co_await FadeBackdrop(backdrop, 0.2f, Gloom, 1);
    }

    Ref<Backdrop> backdrop;
    Ref<SpriteQuad> lightning;
};

} // namespace

Ref<IPointWinnerCelebration> CreateRune(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<RunePointWinnerCelebration>(
        stage, {.Name = "RunePointWinnerCelebration",
                .WorldPos = {0, 3.02f, 4.44f},
                .Texture = VtxProp::Textures().Arena_PointWinner_Rune(),
                .Clip = VtxProp::Clips().Match_WinningPoint_Rune(),
                .Volume = 0.4f});
}

} // namespace Quandrel::Games::Vtx::Celebrations

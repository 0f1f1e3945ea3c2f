/*
 * Assembles the winner's cup from a cup, a lid, a ray of light and five sparkles, and animates its
 * entrance, its lid and its exit. Cup and lid share one material, through which the trophy's alpha
 * is read and set, while the ray and the sparkles fade on their own. OpenLid leaves a pulse
 * running on the ray without end, and CloseLid stops it by destroying the trophy's waits, so any
 * other wait started on the trophy ends with it.
 */
#include "Presentation/Screens/MatchResults/Trophy.h"

#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <ranges>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

} // namespace

Ref<Trophy> Trophy::Create(const CreateArgs& args) {
    auto trophy = Control::Create<Trophy>(args.Control);
    // Only the texture is taken from the caller's material. The trophy makes its own materials
    // from it, so fading it does not fade whatever else uses the caller's.
    trophy->Build(args.Material->MainTexture());
    return trophy;
}

void Trophy::Build(const Ref<QdTexture>& texture) {
    SetSizeDelta({158, 180});
    sfxLidJiggle = AddAudioEmitter(AudioClipLibrary().MatchResults_Swoop());
    sfxTrophyIn = AddAudioEmitter(AudioClipLibrary().MatchResults_TrophyIn());
    commonMat = CreateFadableMaterial(this, texture);

    // Made first so that it shines from behind the lid and the cup.
    openRay = Image::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = BottomCenter().Offset(0, 104), .Name = "openRay", .ScaleF = 2},
         .Material = CreateFadableMaterial(this, texture),
         .Sprite = atlas.Winner_Trophy_OpenRay()});
    lid = Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(0, 118), .Name = "lid"},
                         .Material = commonMat,
                         .Sprite = atlas.Winner_Trophy_Lid()});
    Image::Create({.Control = {.Parent = this, .Layout = BottomCenter(), .Name = "cup"},
                   .Material = commonMat,
                   .Sprite = atlas.Winner_Trophy_Cup()});

    BuildSparkles(texture);
}

void Trophy::BuildSparkles(const Ref<QdTexture>& texture) {
    int index = 0;
    const auto add = [&](const Ref<Control>& parent, Engine::Vector2 offset, float scale) {
        sparkles.Add(Sparkle::Create({.Control = {.Parent = parent,
                                                  .Enabled = false,
                                                  .Layout = BottomCenter().Pivot_MiddleCenter().Offset(offset),
                                                  .Name = Format("sparkle{0:00}", index++),
                                                  .ScaleF = scale},
                                      .Alpha = 0,
                                      .Sprite = atlas.Sparkle(),
                                      .Texture = texture}));
    };
    // The order matters, as the animations pick sparkles by index. Those with the lid as parent
    // turn with it when it opens.
    add(this, {-44, 110}, 2);
    add(lid, {-40, 35}, 1);
    add(lid, {30, 4}, 1);
    add(this, {25, 120}, 1);
    add(this, {-25, 120}, 1);
}

float Trophy::Alpha() const {
    return commonMat->GetFloat(ShaderProps::Alpha);
}

void Trophy::SetAlpha(float alpha) {
    commonMat->SetFloat(ShaderProps::Alpha, alpha);
}

IPromise<> Trophy::AnimateIn() {
    // Shrunk before it is enabled, so that it cannot flash up at full size.
    SetScaleF(0);
    Enable();
    sfxTrophyIn->Play();
    co_await ScaleTo_WithBounce(this, {.Time1 = 0.25f, .Time2 = 0.2f, .Scale1 = 1.2f});

    // The promise resolves as soon as these are started, so they play on beside whatever the
    // caller does next.
    sparkles.Enable();
    sparkles.Rotate(0, -70);
    sparkles[0]->FadeIn(0.2f, 1);
    sparkles[1]->Pulse(1, 0.7f, 1);
    sparkles[2]->Pulse(1.3f, 0.5f, 1);
    DriftAway(sparkles[3]);
    sparkles[4]->Pulse(1.5f, 0.5f, 2);
}

// Takes the reference by value, so that the coroutine holds its own across the suspension.
IPromise<> Trophy::DriftAway(Ref<Sparkle> sparkle) {
    co_await sparkle->FadeIn(1.5f, 0.5f);
    sparkle->MoveBy(2, {15, 25});
    sparkle->FadeTo(2, 0, {.Easing = Ease::InOutQuad, .DisableOnComplete = true});
}

// The promise follows the 0.2 s fade, not the 0.4 s shrink, which runs on once cup and lid are
// invisible.
IPromise<> Trophy::AnimateOut() {
    sfxTrophyIn->Play({.Volume = 0.2f});
    sparkles[0]->FadeOut(0, 0.1f);
    ScaleTo(0.4f, 0, {.Pivot = Pivot::MiddleCenter});
    return FadeTo(0.2f, 0);
}

IPromise<> Trophy::OpenLid() {
    // Ends a pulse left from an earlier opening, so that two never drive the ray at once. The
    // tweens go too, since a closing fade still under way would disable the ray when it completes.
    DestroyAllWaits();
    openRay->DestroyAllTweens();
    openRay->SetAlpha(0);
    openRay->Enable();
    openRay->FadeTo(0.3f, 0.6f);
    PulseOpenRay();

    return lid->RotateTo(0.3f, 16, {.Pivot = Pivot::BottomLeft});
}

IPromise<> Trophy::PulseOpenRay() {
    // Outlasts the 0.3 s fade to 0.6 in OpenLid. After that each step fades for 0.7 s and holds
    // for 0.3 s, a cycle of 2 s between 0 and 0.4.
    co_await Wait(0.7f);
    while (true) {
        for (const float alpha : {0.0f, 0.4f}) {
            openRay->FadeTo(0.7f, alpha);
            co_await Wait(1);
        }
    }
}

IPromise<> Trophy::CloseLid() {
    sfxLidJiggle->Play();
    DestroyAllWaits();
    openRay->FadeTo(0.3f, 0, {.DisableOnComplete = true});
    // Leaves out the first sparkle, which shines on until AnimateOut fades it.
    for (const auto& sparkle : sparkles | std::views::drop(1)) {
        sparkle->FadeOut();
    }

    co_await lid->RotateTo(0.3f, 0, {.Pivot = Pivot::BottomLeft});
    co_await lid->ScaleTo(0.1f, 1.1f, {.Pivot = Pivot::BottomCenter});
    sfxLidJiggle->Play();
    co_await HappyJiggle(lid, Pivot::MiddleCenter);
}

IPromise<> Trophy::JiggleLid(int times) {
    sfxLidJiggle->Play();
    // Each jiggle is one swing out and one back, so 3 jiggles make 6 swings. The even number
    // brings the lid back to where it started.
    return lid->RotateTo(0.15f, -9, {.Looper = BackAndForth(2 * times), .Pivot = Pivot::MiddleCenter});
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults

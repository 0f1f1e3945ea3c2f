/*
 * Shows a shot's quality as two overlapping bars that grow together, and then, if asked, plays a
 * burst of bolts and glow over the boosted part. `Show` resets what an earlier run left behind,
 * grows the bars and starts `AnimateBoostBolts` when they are done. The parts of the burst run
 * side by side without waiting for one another; their delays, counted in frames from a common
 * start, keep them in step.
 */
#include "Presentation/Game/Hud/ShotQualityMeter.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

using Engine::Vector2;

namespace {

/// The bolts are timed in frames of this many seconds.
constexpr float Frame = 1 / 60.0f;

void Pose(Image& bolt, Vector2 position, Vector2 scale, float rotation) {
    bolt.SetAnchoredPos(position);
    bolt.SetScale(scale);
    bolt.SetLocalRotEulerZ(rotation);
}

} // namespace

ShotQualityColors VtxColors::GetShotQualityModeColors(ShotQualityMode mode) {
    switch (mode) {
    case ShotQualityMode::Power: return {ShotQuality_Power_Actual, ShotQuality_Power_Boost};
    case ShotQualityMode::Backspin: return {ShotQuality_Backspin_Actual, ShotQuality_Backspin_Boost};
    // `Topspin` lands here, and so would `None`, which `Show` turns away beforehand.
    default: return {ShotQuality_Topspin_Actual, ShotQuality_Topspin_Boost};
    }
}

Ref<ShotQualityMeter> ShotQualityMeter::Create(const CreateArgs& args) {
    auto meter = Control::Create<ShotQualityMeter>(args.Control);
    meter->Build(args.Texture);
    meter->Disable();
    return meter;
}

void ShotQualityMeter::Build(const Ref<QdTexture>& texture) {
    const auto& atlas = Atlases::Match::Instance;
    // Each bar gets a material of its own, because the two are coloured differently. They start at
    // the same corner, so what sticks out beyond the current bar is the boost.
    const auto addBar = [&](const char* name) {
        return Image3Patch::Create(
            {.Control = {.Parent = this, .Layout = BottomLeft().Offset(1, 1).Size(50, 6), .Name = name},
             .Material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultF3_MultFAlpha(), texture),
             .Sprites = atlas.ShotQualityMeter_Actual()});
    };
    // Anchored to the middle of the right edge, so the positions given to `Pose` are offsets from
    // there.
    const auto addBolt = [&](int number, const Sprite& sprite) {
        return Image::Create({.Control = {.Parent = this,
                                          .Enabled = false,
                                          .Layout = MiddleRight().Pivot_TopLeft(),
                                          .Name = Format("imgBoostBolt{0}", number)},
                              .Sprite = sprite,
                              .Texture = texture});
    };

    imgBase = Image3Patch::Create({.Control = {.Parent = this, .Layout = StretchTop(), .Name = "base"},
                                   .Sprites = atlas.ShotQualityMeter_Base(),
                                   .Texture = texture});
    imgBoost = addBar("boost");
    imgCurrent = addBar("current");
    imgBoostBlur = Image3Patch::Create({.Control = {.Parent = this,
                                                    .Enabled = false,
                                                    .Layout = BottomLeft().Pivot_MiddleCenter().Offset(0, 4).Size(50, 6),
                                                    .Name = "boostBlur"},
                                        .Sprites = atlas.ShotQualityMeter_Boost_Blur(),
                                        .Texture = texture});
    bolts = {addBolt(1, atlas.ShotQuality_Boost_Bolt_Bottom()), addBolt(2, atlas.ShotQuality_Boost_Bolt_Top()),
             addBolt(3, atlas.ShotQuality_Boost_Bolt_Mid())};
}

// The pieces do not share one material, so the alpha has to be passed to each of them.
void ShotQualityMeter::SetAlpha(float value) {
    MatchCommentaryMeter::SetAlpha(value);
    for (const Ref<Image3Patch>& bar : {imgBase, imgBoost, imgCurrent, imgBoostBlur}) {
        bar->SetAlpha(value);
    }
    for (const Ref<Image>& bolt : bolts) {
        bolt->SetAlpha(value);
    }
}

void ShotQualityMeter::Show(float actual, float current, ShotQualityMode mode, bool showBolts) {
    // Returns before anything is touched, so a meter that is already showing stays as it is.
    if (mode == ShotQualityMode::None) {
        return;
    }

    Enable();
    // Glow and bolts from an earlier boost must go before the alpha is set to 1, or they would
    // show during the growth.
    imgBoostBlur->Disable();
    for (const Ref<Image>& bolt : bolts) {
        bolt->Disable();
    }
    SetAlpha(1);
    SetScaleF(1);

    const ShotQualityColors colors = VtxColors::GetShotQualityModeColors(mode);
    imgCurrent->SetColor(colors.Current);
    imgBoost->SetColor(colors.Boost);

    // Leaves one unit free at either end, matching the bars' offset of 1.
    const float length = Width() - 2;
    // On a meter 102 wide with `actual` 0.8 and `current` 0.6, both bars grow to 60; there the
    // current one stops while the boost goes on to 80.
    const auto grow = [this, currentMax = length * current](float width) {
        imgBoost->SetWidth(width);
        imgCurrent->SetWidth(std::min(width, currentMax));
    };
    // The bolts wait for the bars because `PulseGlow` reads their final widths.
    Tween(0.15f, grow, 0, length * actual).Then([this, showBolts] {
        if (showBolts) {
            AnimateBoostBolts();
        }
    });
}

void ShotQualityMeter::AnimateBoostBolts() {
    for (const Ref<Image>& bolt : bolts) {
        bolt->DestroyAllTweens();
        // Enabled but transparent, each bolt is brought out by its alpha when its turn comes.
        bolt->SetAlpha(0);
        bolt->Enable();
    }
    Pose(*bolts[0], {1, -6}, {0.57f, 0.57f}, 15);
    Pose(*bolts[1], {-5, 6}, {0.37f, 0.37f}, 10);
    Pose(*bolts[2], {-3, -1}, {0.56f, 0.47f}, 4);

    // From this common start the bottom bolt strikes at frame 8, the top one at 16, the middle one
    // at 22 and the bottom one again at 26.
    Squash();
    PulseGlow();
    StrikeBottomBolt();
    Strike(bolts[1], 16 * Frame, {0.5f, 0.5f}, {4, 6});
    Strike(bolts[2], 22 * Frame, {0.75f, 0.62f}, {3, 0});
}

void ShotQualityMeter::PulseGlow() {
    constexpr float Overhang = 3;
    const float left = imgCurrent->Width() - Overhang;
    // Covers the boosted part with an overhang of 3 at both ends. For bars of 60 and 80, `left` is
    // 57, the width 26 and the centre 70.
    const float width = imgBoost->Width() + Overhang - left;

    imgBoostBlur->DestroyAllTweens();
    imgBoostBlur->SetAnchoredPosX(left + width / 2);
    imgBoostBlur->SetWidth(width);
    imgBoostBlur->SetAlpha(0);
    imgBoostBlur->SetScaleF(1);
    imgBoostBlur->Enable();

    // Equal delays and durations keep fade and scale in phase. They loop until `StrikeBottomBolt`
    // disables the glow.
    imgBoostBlur->FadeTo(8 * Frame, 1, {.Delay = 5 * Frame, .Looper = BackAndForth()});
    imgBoostBlur->ScaleTo(8 * Frame, 1.2f, {.Delay = 5 * Frame, .Looper = BackAndForth()});
}

// Stretches, narrows and restores the width alone, over 19 frames.
IPromise<> ShotQualityMeter::Squash() {
    co_await ScaleTo(5 * Frame, {1.15f, 1});
    co_await ScaleTo(7 * Frame, {0.9f, 1});
    co_await ScaleTo(7 * Frame, {1, 1});
}

/// It strikes first and last, and takes the glow with it.
IPromise<> ShotQualityMeter::StrikeBottomBolt() {
    const Ref<Image> bolt = bolts[0];
    // Started before the first strike, so the 26 frames count from the beginning. Started after
    // it, the second strike would slip by the time the first takes.
    const IPromise<> secondStrike = bolt->Wait(26 * Frame);

    co_await bolt->Wait(8 * Frame);
    bolt->SetAlpha(1);
    co_await bolt->ScaleTo(2 * Frame, 0.69f);
    // Not awaited, as it ends at frame 15, long before the second strike.
    bolt->FadeTo(5 * Frame, 0);

    co_await secondStrike;
    bolt->SetAlpha(1);
    Pose(*bolt, {-2, -7}, {0.49f, 0.49f}, 2);
    bolt->ScaleTo(2 * Frame, 0.69f);
    co_await bolt->MoveBy(5 * Frame, {3, -3});
    co_await bolt->FadeTo(2 * Frame, 0, {.DisableOnComplete = true});
    // Reached at about frame 33, after the other two bolts have finished at 24 and 30.
    imgBoostBlur->Disable();
}

// The arguments come by value because they must outlive the call while the coroutine waits.
IPromise<> ShotQualityMeter::Strike(Ref<Image> bolt, float delay, Vector2 scale, Vector2 move) {
    co_await bolt->Wait(delay);
    bolt->SetAlpha(1);
    bolt->ScaleTo(2 * Frame, scale);
    bolt->MoveBy(8 * Frame, move, {.DisableOnComplete = true});
}

} // namespace Quandrel::Games::Vtx

/*
 * Lights one segment on a fixed scale, placed and pictured according to the shot's timing. `Show`
 * resets the meter, `Focus` sets up the segment, and a perfect shot adds a short celebration that
 * runs on by itself.
 */
#include "Presentation/Game/Hud/ShotTimingMeter.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

using Game::ShotTiming;

Ref<ShotTimingMeter> ShotTimingMeter::Create(const CreateArgs& args) {
    const auto& atlas = Atlases::Match::Instance;
    auto meter = Control::Create<ShotTimingMeter>(args.Control);

    meter->background = Image::Create(
        {.Control = {.Parent = meter, .Name = "background"}, .Sprite = atlas.TimingMeter_Base(), .Texture = args.Texture});
    // Sharing the background's material makes the segment fade with it, which is why `SetAlpha`
    // need not mention the segment.
    meter->segment = Image::Create({.Control = {.Parent = meter->background, .Name = "segment"},
                                    .Material = meter->background->Material(),
                                    .Sprite = atlas.TimingMeter_VEVL_01()});
    meter->Disable();
    return meter;
}

void ShotTimingMeter::SetAlpha(float value) {
    MatchCommentaryMeter::SetAlpha(value);
    background->SetAlpha(value);
}

void ShotTimingMeter::Show(ShotTiming timing) {
    Enable();
    // Ends the waits of an earlier `CelebratePerfect`, which would otherwise put its perfect
    // sprite on the new timing's segment.
    DestroyAllWaits();
    SetAlpha(1);
    SetScale({0.9f, 0.66f});

    const auto& atlas = Atlases::Match::Instance;
    switch (timing) {
    // Mirrored timings use the same sprite and differ only in position.
    case ShotTiming::VeryEarly: Focus(-26.08f, atlas.TimingMeter_VEVL_01()); break;
    case ShotTiming::Early: Focus(-13.12f, atlas.TimingMeter_EL_01()); break;
    case ShotTiming::Perfect:
        Focus(-0.08f, atlas.TimingMeter_P_01());
        CelebratePerfect();
        break;
    case ShotTiming::Late: Focus(13.02f, atlas.TimingMeter_EL_01()); break;
    case ShotTiming::VeryLate: Focus(25.85f, atlas.TimingMeter_VEVL_01()); break;
    // Leaves the bare scale on show.
    case ShotTiming::None: segment->Disable(); break;
    }
}

void ShotTimingMeter::Focus(float x, const Sprite& sprite) {
    segment->Enable();
    // A celebration may still be pulsing the segment, so its tweens go before the scale is reset.
    segment->DestroyAllTweens();
    segment->SetAnchoredPos({x, 0});
    segment->SetScaleF(1);
    segment->SetSprite(sprite);
}

IPromise<> ShotTimingMeter::CelebratePerfect() {
    segment->ScaleTo(0.1f, 1.1f, {.Looper = BackAndForth(10)});

    // The sprite changes at 0.15 and 0.25 seconds while the pulse goes on.
    co_await Wait(0.15f);
    segment->SetSprite(Atlases::Match::Instance.TimingMeter_P_02());
    co_await Wait(0.1f);
    segment->SetSprite(Atlases::Match::Instance.TimingMeter_P_03());
}

} // namespace Quandrel::Games::Vtx

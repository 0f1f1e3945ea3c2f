/*
 * Plays the flights from the bought items to the counters of the screen below, one after another
 * behind a modal layer. The currencies and the doublers share one flocker and one plus label, and
 * each flight records in `lifted` what it has raised above the layer, so a flight must end before
 * the next begins. `TickOff` closes a flight: it ticks the item and puts the raised controls back.
 * Items that the pack lacks are left out by `ShouldFly`, or by a test in `Animate` for the power
 * pack.
 */
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionRewarder.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Rewards/PlusLabel.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Gui.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

namespace {

constexpr float PlusLabelEndScale = 1.3f;

/// The picture swells and swings out to the right on its way, and lands at the size of the tray's avatar.
IPromise<> ThrowAvatar(const Ref<Image>& picture, Engine::Vector2 way) {
    constexpr float LandingScale = 0.571f;
    constexpr float Swing = 55;

    // The arc is 0 at both ends and 1 halfway, so the picture starts and lands exactly on its
    // marks. From a scale of 1, halfway it is at 0.7855 + 1 = 1.7855 and 55 to the right of the
    // straight line; at the end it is at 0.571 with no swing.
    const auto place = [picture = picture.Get(), way, start = picture->AnchoredPos(), startScale = picture->Scale().x](float t) {
        const float arc = std::sin(std::numbers::pi_v<float> * t);
        picture->SetScaleF(std::lerp(startScale, LandingScale, t) + arc);
        picture->SetAnchoredPos(start + way * t + Engine::Vector2{Swing * arc, 0});
    };
    // The picture vanishes on landing, where the tray's own avatar takes over.
    return picture->Tween(0.8f, place, 0, 1, {.Kind = TweenKind::Move, .DisableOnComplete = true});
}

} // namespace

Ref<SpecialPackConversionRewarder> SpecialPackConversionRewarder::Create(const CreateArgs& args) {
    auto rewarder = Control::Create<SpecialPackConversionRewarder>(WithDefaultLayout(args.Control, FullScreen()));
    rewarder->flights = args.Flights;
    rewarder->sources = args.Sources;
    rewarder->targets = args.Targets;
    // Comes after the assignments above because it reads `sources` and `flights`.
    rewarder->Build(args.Material);
    return rewarder;
}

void SpecialPackConversionRewarder::Build(const Ref<QdMaterial>& material) {
    aclSpeechWhoosh = Retained(AudioClipLibrary().Common_SpeechWhoosh(), this);
    aclTokenPing = Retained(AudioClipLibrary().Common_TokenPing(), this);
    aclTokenServo = Retained(AudioClipLibrary().Common_TokenServo(), this);
    aclTwinkle = Retained(AudioClipLibrary().Common_Twinkle(), this);

    // The sprite is only a first choice, since each flight that uses the flocker sets its own
    // before it starts.
    flocker = Flocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = Fill(), .Name = "flocker"},
                               .AudioClip = AudioClipLibrary().Common_Flock_Currency(),
                               .Material = material,
                               .NumImages = 15,
                               .Sprite = sources.Credits ? flights.Credit : flights.Coin});

    modalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false, .Layout = Fill()});

    // A child of the flocker, which is why the flights work out the label's start and end in the
    // flocker's space.
    label = Label::Create({.Control = {.Parent = flocker, .Enabled = false, .Layout = MiddleCenter(), .Name = "label"},
                           .Text = "+",
                           .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                           .Color = VtxColors::TextWhite,
                           .Face = {1.5f},
                           .HorizontalAlignment = HorizontalTextAlignment::Center,
                           .Outline = {VtxColors::StrokeBlack, 3},
                           .VerticalAlignment = VerticalTextAlignment::Baseline,
                           .Width = 100});
}

IPromise<> SpecialPackConversionRewarder::Animate(SpecialPackConversionPurchaseSucceededModel purchase) {
    using enum CurrencyType;

    HapticGenerator().Prepare();
    co_await modalLayer->AnimateIn(0.5f, 0.45f);
    co_await Wait(0.3f);

    co_await FlyCurrency({Firm, flights.Credit, sources.Credits, targets.FirmCurrencyTray, purchase.FirmBalance, 20});
    co_await FlyCurrency({Soft, flights.Coin, sources.Coins, targets.SoftCurrencyTray, purchase.SoftBalance, 15});
    co_await FlyCurrency({Hard, flights.Gem, sources.Gems, targets.HardCurrencyTray, purchase.HardBalance, flights.NumGems});
    co_await FlyTokenDoublers(purchase.TokenDoublerBalance);
    co_await FlyAvatar(purchase.AvatarId);
    if (purchase.PowerPack && sources.PowerPack) {
        // Not awaited, so the tick on the power pack comes while the layer is already fading out.
        AnnouncePowerPack();
    }

    co_await modalLayer->AnimateOut(0.6f);
    Disable();
}

// Without an item nothing flies. With one, an unchanged balance still flies unless `SkipUnchanged`
// is set.
bool SpecialPackConversionRewarder::ShouldFly(const Item& source, UpdatedField<int> balance) const {
    return source && (balance.HasUpdated() || !flights.SkipUnchanged);
}

IPromise<> SpecialPackConversionRewarder::FlyCurrency(CurrencyFlight flight) {
    if (!ShouldFly(flight.Source, flight.Balance)) {
        co_return;
    }

    // Both ends of the flight are raised, and their places are kept for `TickOff` to restore.
    lifted = {flight.Source->Surface(Owner()), flight.Tray->Surface(Owner())};
    flocker->Enable();
    flocker->SetAsLastSibling();
    flocker->SetAudioPitchFor(flight.Type);
    flocker->SetSprite(flight.Sprite);

    const Engine::Vector2 start = flight.Source->GetPosInSpaceOf(flocker->Transform());
    // The label shows the gain and not the new balance: going from 100 to 600 reads "+500".
    RaisePlusLabel(label, Format("+{0}", flight.Balance.Delta()), start,
                   flight.Tray->GetClusterPosInSpaceOf(flocker->Transform()), PlusLabelEndScale);

    // The item pulses for as long as the tray is receiving, and is ticked only after that.
    flight.Source->Pulse();
    co_await flight.Tray->Receive(flocker, {.TargetNum = flight.NumImages, .StartPos = start, .TargetScale = 0.45f},
                                  flight.Balance);
    flight.Source->StopPulsing();
    co_await TickOff(flight.Source);
}

IPromise<> SpecialPackConversionRewarder::FlyTokenDoublers(UpdatedField<int> count) {
    const Item source = sources.TokenDoublers;
    if (!ShouldFly(source, count)) {
        co_return;
    }

    const auto panel = targets.TokenDoublerPanel;
    // Read before the panel is enabled, so that the end of the flight can tell a panel that was
    // already visible from one shown just for this.
    const bool wasShown = panel->Enabled();
    panel->Enable();
    panel->TopupCount(count.NewValue);

    lifted = {source->Surface(Owner()), panel->Surface(Owner())};
    flocker->Enable();
    flocker->SetAsLastSibling();
    flocker->SetSprite(flights.TokenDoubler);

    const Engine::Vector2 start = source->GetPosInSpaceOf(flocker->Transform());
    // The label rises towards the soft currency tray while the flock goes to the panel, so that
    // tray is needed even when the pack has no coins.
    RaisePlusLabel(label, Format("+{0}", count.Delta()), start,
                   targets.SoftCurrencyTray->GetPositionInSpaceOf(flocker->Transform()), PlusLabelEndScale);

    source->Pulse();
    panel->Pulse(0);
    PlayAudioClip(aclTokenServo);
    // Replaces the flocker's own sound, which is switched off below, with a ping at each progress
    // call. The clip is captured by value so that the callback does not depend on this scope.
    const auto ping = [clip = aclTokenPing] { PlayAudioClip(clip, {.Volume = 0.5f}); };
    co_await panel->Receive(
        flocker, {.TargetNum = 10, .StartPos = start, .TargetScale = 0.4f, .PlayAudio = false, .OnProgress = ping}, count);
    panel->StopPulsing();
    panel->TopupCountComplete();
    source->StopPulsing();
    co_await TickOff(source);

    // Done after `TickOff`, so the panel is back in its place before it is hidden.
    if (flights.HideCountersAgain && !wasShown) {
        panel->Disable();
    }
}

// Has no test of its own, unlike the other flights, so the popup must supply an avatar item.
IPromise<> SpecialPackConversionRewarder::FlyAvatar(AvatarId avatarId) {
    const auto tray = targets.ProfileTray;
    const bool wasShown = tray->Enabled();
    tray->Enable();
    lifted = {sources.Avatar->Surface(Owner()), tray->SurfaceAvatar(Owner())};

    // A copy flies, and the item keeps its own picture to be ticked.
    const auto copy = sources.Avatar->CloneImage();
    copy->Surface(Owner());
    // Centred before the way is measured, so that the picture's middle lands on the avatar and it
    // swells evenly. With the avatar at (-120, 300) and the copy at (30, -50), the way is (-150,
    // 350).
    copy->UpdatePivot(Pivot::MiddleCenter);
    PlayAudioClip(aclSpeechWhoosh);
    co_await ThrowAvatar(copy, tray->GetAvatarPosInSpaceOf(Transform()) - copy->GetPositionInSpaceOf(Transform()));

    Fire_TokenReward(HapticGenerator());
    // Changed only after the landing, so the tray does not show the new avatar early.
    tray->UpdateAvatar(avatarId);
    PlayAudioClip(aclTwinkle);
    co_await tray->PulseAvatar(0.1f);
    co_await Wait(0.15f);
    co_await TickOff(sources.Avatar);

    if (flights.HideCountersAgain && !wasShown) {
        tray->Disable();
    }
}

IPromise<> SpecialPackConversionRewarder::AnnouncePowerPack() {
    sources.PowerPack->Pulse();
    // The wait is the item's and not the rewarder's, because `Animate` disables the rewarder
    // without waiting for this.
    co_await sources.PowerPack->Wait(0.55f);
    sources.PowerPack->EnableTick();
}

// Relies on the flight having filled `lifted` first. The controls stay raised through the tick and
// a further 0.4 seconds, so that it can be seen above the layer.
IPromise<> SpecialPackConversionRewarder::TickOff(Item source) {
    co_await source->EnableTick();
    co_await Wait(0.4f);

    for (const auto& place : lifted) {
        place->RestoreSetting_OriginalSiblingIndex();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion

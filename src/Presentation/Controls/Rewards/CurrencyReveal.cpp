/*
 * Stages a currency reward in steps: the icon bounces in, its label pops, then the amount counts
 * up while a flock of coins flies into the matching tray. Build makes every part hidden, and
 * Animate enables them in turn. Effects that are not awaited run alongside the next step, while
 * the awaited ones set the pace. The reward kept by Build decides the sprites, the sound pitch and
 * the target tray, and supplies the amount for both the count and the tray.
 */
#include "Presentation/Controls/Rewards/CurrencyReveal.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Picks one of three values, always passed in the order firm, hard, soft. Any type other than Firm
// or Hard gets the soft one, so a new currency type would silently look like coins.
template <class T>
T ByCurrency(CurrencyType type, T firm, T hard, T soft) {
    switch (type) {
    case CurrencyType::Firm: return firm;
    case CurrencyType::Hard: return hard;
    default: return soft;
    }
}

} // namespace

Ref<CurrencyReveal> CurrencyReveal::Create(const CreateArgs& args, const CurrencyRevealModel& model) {
    auto reveal = Control::Create<CurrencyReveal>(StageArgs(args.Control));
    reveal->Build(args, model);
    return reveal;
}

void CurrencyReveal::Build(const CreateArgs& args, const CurrencyRevealModel& model) {
    const ICurrencyRevealSprites& atlas = *args.Sprites;
    // Stored first, because CreateTrays and the sprite choices below read its type.
    reward = model.Reward;
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().MatchResults_TrophyIn());

    if (args.CreateGlow) {
        characterCardGlow = Image::Create({.Control = {.Parent = this,
                                                       .Enabled = false,
                                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -343),
                                                       .Name = "characterCardGlow",
                                                       .ScaleF = 2},
                                           .Material = args.CommonMat,
                                           .Sprite = atlas.Glow()});
    } else {
        characterCardGlow = NullControl::Create(this, "characterCardGlow");
    }
    // The trays are made before the splash, flocker and icon, so they come earlier among the
    // siblings and those parts lie over them.
    CreateTrays(args, model);
    splash = Image::Create({.Control = {.Parent = this,
                                        .Enabled = false,
                                        .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -320),
                                        .Name = "splash"},
                            .Material = args.CommonMat,
                            .Sprite = atlas.CurrencyReveal_Splash()});
    flocker = Flocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = FullScreen(), .Name = "coinsFlocker"},
                               .AudioClip = AudioClipLibrary().Common_Flock_Currency(),
                               .Material = args.CommonMat,
                               .NumImages = 10,
                               .Sprite = ByCurrency(reward.Type, atlas.CurrencyReveal_Credit(), atlas.CurrencyReveal_Gem(),
                                                    atlas.CurrencyReveal_Coin()),
                               .SpriteScaleF = 1.5f});
    flocker->SetAudioPitchFor(reward.Type);
    ccyIcon = Image::Create({.Control = {.Parent = this,
                                         .Enabled = false,
                                         .Layout = TopCenter().Pivot_MiddleCenter().Offset(4, -316),
                                         .Name = "ccyIcon"},
                             .Material = args.CommonMat,
                             .Sprite = ByCurrency(reward.Type, atlas.CurrencyReveal_Credits(), atlas.CurrencyReveal_Gems(),
                                                  atlas.CurrencyReveal_Coins())});
    ccyRewardLabel = Label::Create({.Control = {.Parent = this,
                                                .Enabled = false,
                                                .Layout = TopCenter().Pivot_BottomLeft().Offset(-12, -279).Size(120, 76),
                                                .Name = "ccyRewardLabel"},
                                    .QdStyle = VtxLabelStyles::DisplayXXLItalic(),
                                    .ForceLatinFont = true,
                                    .Outline = {VtxColors::StrokeBlack, 2.5f},
                                    .VerticalAlignment = VerticalTextAlignment::Baseline});
    CreateTapButton(args.CommonMat, atlas.CurrencyReveal_Button(), "general.actions.next");
}

void CurrencyReveal::CreateTrays(const CreateArgs& args, const CurrencyRevealModel& model) {
    // The three trays share these arguments and start disabled, each with its balance from before
    // the reward. All of them are shown later, but only the one that matches the reward's type
    // receives anything.
    const CurrencyTray::CreateArgs hidden{
        .Control = {.Parent = this, .Enabled = false}, .Material = args.CommonMat, .Sprites = args.Sprites};
    const auto credits = AddTo(CurrencyTray::Create(hidden.ForFirmCcy(), model.InitialFirmCcy), trays);
    const auto gems = AddTo(CurrencyTray::Create(hidden.ForHardCcy(), model.InitialHardCcy), trays);
    const auto coins = AddTo(CurrencyTray::Create(hidden.ForSoftCcy(), model.InitialSoftCcy), trays);
    targetCcyTray = ByCurrency(reward.Type, credits, gems, coins);
}

IPromise<> CurrencyReveal::Animate() {
    co_await Animate_Icon();

    ccyRewardLabel->Enable();
    ccyRewardLabel->SetScaleF(0.8f);
    ccyRewardLabel->FadeTo(0.2f, 1, {}, 0);
    ccyRewardLabel->MoveBy(0.1f, {2, 2}, {.Looper = BackAndForth(2)});
    co_await ccyRewardLabel->ScaleTo(0.3f, 1, {.Easing = Ease::OutBack});

    for (const Ref<CurrencyTray>& tray : trays) {
        tray->Enable();
    }
    // Not awaited, so the count runs while the coins fly. Only the flight holds back the button.
    Animate_Label();
    co_await Animate_Reward();

    FadeInTapButton(0.1f);
    // Set last, so that a touch during the animation cannot complete the reveal early.
    touchEnabled = true;
}

// Resolved at the top of the icon's bounce.
IPromise<> CurrencyReveal::Animate_Icon() {
    sfxAnimateIn->Play();
    characterCardGlow->Enable();
    characterCardGlow->RotateContinuously(-15);
    splash->Enable();
    splash->SetScaleF(0.4f);
    ScaleTo_WithBounce(splash, {.Time = 0.3f});
    ccyIcon->Enable();
    ccyIcon->SetScaleF(0.3f);
    co_await ccyIcon->ScaleTo(0.3f, 1, {.Easing = Ease::OutQuad});
    // With the growth before it and the swell below, this pause brings the wait in Animate to
    // about 0.65 seconds: 0.3, 0.2 and 0.15.
    co_await Wait(0.2f);

    // The same clip as at the start, but higher and at half volume, marks the second bounce.
    PlayAudioClip(sfxAnimateIn->AudioClip(), {.Volume = 0.5f, .Pitch = 1.6f});
    co_await ccyIcon->ScaleTo(0.15f, 1.2f);
    ccyIcon->ScaleTo(0.15f, 1, {.Easing = Ease::OutBack});
}

IPromise<> CurrencyReveal::Animate_Label() {
    const auto show = [this, yellow = ToHex(VtxColors::TextYellow, true)](int amount) {
        ccyRewardLabel->SetText(Format("+<color={0}>{1:N0}", yellow, amount));
    };

    ccyIcon->ScaleTo(0.1f, 1.05f, {.Looper = BackAndForth()});
    // No amount counted from 0 equals -1, so the first step always writes the text. After that it
    // is set only when the rounded number changes: a reward of 3 needs just the texts for 0, 1, 2
    // and 3, however many frames pass.
    int shown = -1;
    co_await ccyRewardLabel->Tween(1, [this, show, shown](float counted) mutable {
        ccyRewardLabel->SetScaleF(1 + 0.3f * counted);
        const int amount = RoundToInt(reward.Amount * counted);
        if (std::exchange(shown, amount) != amount) {
            show(amount);
        }
    });

    // Writes the exact amount, whatever rounding the last step left, and then ends the icon's
    // throbbing, which would otherwise go on looping.
    show(reward.Amount);
    StopThrobbing(ccyIcon);
}

IPromise<> CurrencyReveal::Animate_Reward() {
    // The count starts from what the tray shows now: a balance of 250 and a reward of 40 run from
    // 250 to 290. The start position is converted to the flocker's space, as the coins move there
    // and not in the icon's.
    const int balance = targetCcyTray->Value();
    return targetCcyTray->Receive(
        flocker,
        {.TargetNum = reward.Amount, .StartPos = ccyIcon->GetPositionInSpaceOf(flocker->Transform()), .TargetScale = 0.5f},
        {balance, balance + reward.Amount});
}

} // namespace Quandrel::Games::Vtx

/*
 * Builds the screen of a pack's rewards in one go and reveals it in steps. `Create` makes the
 * control and has `Build` place the title, cards, currency groups, trays and footer, disabled
 * where they are to come in later. `Animate` then walks the lists that `Build` filled and enables
 * or grows what they hold, so something added to the screen without being put in one of them stays
 * hidden. The scale given to a card or group at placing is also the one it grows back to, which
 * ties the placing code to the animation.
 */
#include "Presentation/Screens/PowerPackOpening/YourRewards.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Controls/Cards/CharacterCard.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/PowerPackOpening/CardDecorations.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

// Controls are given the address of this object as their sprite source, so it has to be the
// long-lived instance and not a local copy.
const auto& atlas = Atlases::PowerPackOpening::Instance;

/// From nothing to the scale at which it was placed.
IPromise<> GrowIn(const Ref<Control>& control, TweenOptions options) {
    // The scale is read before it is set to 0, since it would otherwise be lost as the target.
    // Only x is read, so the control must have been placed with the same scale on both axes.
    const float scale = control->Scale().x;
    // Enabling and zeroing happen in the same call, so the control does not flash up at full size.
    // During a delay in the options it is enabled but has no size.
    control->Enable();
    control->SetScaleF(0);
    return control->ScaleTo(0.2f, scale, std::move(options));
}

} // namespace

// What differs between the three currencies. `Place` positions the whole group, while the two
// offsets are relative to the middle of its splash.
struct YourRewards::CurrencyGroup {
    const char* Name;
    CcyTrans Place;
    int Amount;
    Sprite Icon;
    Engine::Vector2 IconOffset;
    Engine::Vector2 LabelOffset;
};

Ref<YourRewards> YourRewards::Create(const CreateArgs& args, const YourRewardsModel& model) {
    auto rewards = Control::Create<YourRewards>(WithDefaultLayout(args.Control, Fill()));
    // The material has to be set before `Build`, which passes it to nearly everything it makes.
    rewards->commonMat = args.CommonMat;
    rewards->Build(model);
    return rewards;
}

void YourRewards::Build(const YourRewardsModel& model) {
    sfxCardIn = AddAudioEmitter(AudioClipLibrary().Common_HalftoneIn());
    characterCardGlow = CreateGlow(this, commonMat, "characterCardGlow", {0, -340}, 2);

    // One set of arguments serves the three trays, and `ForFirmCcy` and its siblings vary it by
    // currency. The pairs matter: firm goes with credits, hard with gems and soft with coins.
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = this, .Enabled = false}, .Material = commonMat, .Sprites = &atlas};
    trays = {CurrencyTray::Create(tray.ForFirmCcy(), model.CreditsBalance),
             CurrencyTray::Create(tray.ForHardCcy(), model.GemsBalance),
             CurrencyTray::Create(tray.ForSoftCcy(), model.CoinsBalance)};

    CreateTitle();
    CreateCards(model);

    // The places depend on the model as a whole, so they are worked out once for the three
    // currencies, and a currency without a reward is dropped later in `CreateCurrencyGroup`.
    const CcyTransforms places = GetCcyTransforms(model);
    CreateCurrencyGroup({"coins", places.Coins, model.NumCoinsRewarded, atlas.CurrencyReveal_Coins(), {3, 6}, {-16, 76}});
    CreateCurrencyGroup({"gems", places.Gems, model.NumGemsRewarded, atlas.CurrencyReveal_Gems(), {6, -9}, {45, 77}});
    CreateCurrencyGroup(
        {"credits", places.Credits, model.NumCreditsRewarded, atlas.CurrencyReveal_Credits(), {3, -18}, {-16, 76}});

    navFooter = NavFooterRight::Create({.Control = {.Parent = this, .Enabled = false}, .Material = commonMat, .Sprites = &atlas});
}

void YourRewards::CreateTitle() {
    // The translated text must hold both lines of the title, as each gets a label with its own
    // style and width.
    const auto [first, second] = Texts().Get("screens.powerPackOpening.yourRewards").SplitToTwoLines();
    const float screenWidth = DeviceScreen::Instance()->ScreenSizeScaled.x;

    title.Banner = CreateTitleBanner(this, commonMat->MainTexture(), -86);
    title.Halftone =
        Image::Create({.Control = {.Parent = this,
                                   .Enabled = false,
                                   .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -85),
                                   .Name = "titleHalftone"},
                       .Material = CreateSilhouetteMaterial(this, commonMat->MainTexture(), QdColor::FromHex("FFC800")),
                       .Sprite = atlas.Title_Halftone()});

    // The vertical offsets vary by language: Korean keeps the default of -56 here but takes -90
    // for the second line, where Japanese has an offset of its own in both.
    title.FirstLine = Label::Create({.Control = {.Parent = this,
                                                 .Enabled = false,
                                                 .Layout = TopCenter().Offset(0, Select(-56.0f, {.jp = -54})),
                                                 .Name = "title1"},
                                     .Text = first,
                                     .QdStyle = VtxLabelStyles::DisplayLItalic(),
                                     .Color = VtxColors::TextYellow,
                                     .Face = {1.2f},
                                     .HorizontalAlignment = HorizontalTextAlignment::Center,
                                     .MaxWidth = screenWidth - 70,
                                     .Outline = {VtxColors::StrokeBlack, 3},
                                     .VerticalAlignment = VerticalTextAlignment::Baseline});

    title.SecondLine = Label::Create({.Control = {.Parent = this,
                                                  .Enabled = false,
                                                  .Layout = TopCenter().Offset(0, Select(-81.0f, {.jp = -90, .ko = -90})),
                                                  .Name = "title2"},
                                      .Text = second,
                                      .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                                      .Color = VtxColors::TextWhite,
                                      .Face = {2},
                                      .HorizontalAlignment = HorizontalTextAlignment::Center,
                                      .MaxWidth = screenWidth - 30,
                                      .Outline = {VtxColors::StrokeBlack, 3},
                                      .VerticalAlignment = VerticalTextAlignment::Baseline});
}

void YourRewards::CreateCards(const YourRewardsModel& model) {
    // The layout depends on the number of cards and on whether currency needs room beside them.
    const auto places = GetCardTransforms(static_cast<int>(model.CharRewards.size()), model.HasCcyReward());

    // The loop runs over the places and uses the same index for the rewards, so there must not be
    // more places than rewards.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& reward = model.CharRewards[i];
        const CardTrans& place = places[i];

        const auto card = CharacterCard::Create(
            {.Control = {.Parent = this,
                         .Enabled = false,
                         .Layout = TopCenter().Pivot_MiddleCenter().Offset(place.Offset.x, place.Offset.y),
                         .Name = Format("characterCard{0:00}_{1}", static_cast<int>(i), EnumName(reward.CharacterCard.Id)),
                         .RotationZ = place.Rotation,
                         .ScaleF = place.Scale},
             .CommonMat = commonMat,
             .Sprites = &atlas},
            reward.CharacterCard);
        // A single copy gets no label. The label is a child of the card and so appears and grows
        // with it.
        if (reward.Occurrences > 1) {
            CreateOccurrencesLabel(card, TopRight().Offset(-21, 33), HorizontalTextAlignment::Left, reward.Occurrences);
        }
        characterCards.push_back(card);
    }
}

void YourRewards::CreateCurrencyGroup(const CurrencyGroup& group) {
    // A currency that the pack did not give leaves no entry in `currencyGroups`, so `Animate`
    // needs no check of its own.
    if (group.Amount <= 0) {
        return;
    }

    // The splash is the root of the group. Icon and label are its children, so disabling, enabling
    // or scaling it acts on all three.
    const auto splash =
        Image::Create({.Control = {.Parent = this,
                                   .Enabled = false,
                                   .Layout = TopCenter().Pivot_MiddleCenter().Offset(group.Place.Offset.x, group.Place.Offset.y),
                                   .Name = group.Name,
                                   .ScaleF = group.Place.Scale},
                       .Material = commonMat,
                       .Sprite = atlas.CurrencyReveal_Splash()});
    Image::Create(
        {.Control = {.Parent = splash, .Layout = MiddleCenter().Offset(group.IconOffset.x, group.IconOffset.y), .Name = "icons"},
         .Material = commonMat,
         .Sprite = group.Icon});
    // For an amount of 250 the text is a plus sign in the label's own colour, then 250 in yellow,
    // as the colour tag starts after the sign and runs to the end.
    Label::Create({.Control = {.Parent = splash,
                               .Layout = MiddleCenter().Pivot_MiddleLeft().Offset(group.LabelOffset.x, group.LabelOffset.y),
                               .Name = "rewardLabel"},
                   .Text = Format("+<color={0}>{1}", ToHex(VtxColors::TextYellow, true), group.Amount),
                   .QdStyle = VtxLabelStyles::DisplayXXLItalic(),
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .Outline = {VtxColors::StrokeBlack, 2.5f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    currencyGroups.push_back(splash);
}

IPromise<> YourRewards::Animate() {
    StartGlowing(characterCardGlow);
    co_await Wait(0.3f);

    sfxCardIn->Play();
    // The title is not awaited, so it is still free to move while the sound and the cards follow.
    AnimateTitleIn(title);
    co_await Wait(0.2f);

    PlayAudioClip(Retained(AudioClipLibrary().PowerPackOpening_Twinkle(), this), {.Volume = 0.6f});
    co_await Wait(0.2f);

    std::vector<IPromise<>> arrivals;
    // Cards arrive from last to first, each 0.05 s after the one before. With three cards the
    // third starts at once, the second after 0.05 s and the first after 0.1 s, so the last arrival
    // ends at about 0.3 s.
    for (auto card = characterCards.rbegin(); card != characterCards.rend(); ++card) {
        arrivals.push_back(GrowIn(*card, {.Delay = 0.05f * static_cast<float>(arrivals.size()), .Easing = Ease::OutQuad}));
    }
    // Trays and currency wait here until the slowest card has its full size.
    co_await Promise<>::All(arrivals);

    for (const Ref<Control>& tray : trays) {
        tray->Enable();
    }
    // The groups grow together and are not awaited; the pause of 0.5 s below outlasts their 0.2 s.
    for (const Ref<Control>& group : currencyGroups) {
        GrowIn(group, {.Easing = Ease::OutBack});
    }
    co_await Wait(0.5f);
    // The footer comes last and is awaited, so the promise resolves only once the player can see
    // the way onward.
    co_await navFooter->AnimateIn();
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening

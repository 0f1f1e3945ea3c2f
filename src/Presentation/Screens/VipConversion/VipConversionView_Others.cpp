/*
 * Lays out the offer that counts up what the pass would pay: avatars, power packs, coins and gems,
 * with a multiplier of value where the model has one. It has two forms. On the last chance, a
 * claim caption, the buy button and a skip button fill the bottom; otherwise a character stands
 * there, with the buy button alone. Building takes three frames, with the moving parts left to the
 * last. `OnOpen` then pulses the three reward pictures, so it depends on the building having
 * finished.
 */
#include "Presentation/Screens/VipConversion/VipConversionView_Others.h"

#include "Presentation/Atlases/VipConversion.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/VipConversion/VipConversionPresenter.h"
#include "Presentation/Screens/VipConversion/VipConversionTexts.h"
#include "Presentation/Texts/VtxTextFormatter.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::VipConversion {

namespace {

const auto& atlas = Atlases::VipConversion::Instance;

constexpr int MaxStickers = 6;

struct Proportions {
    float ViewHeight = 630;
    float ButtonY = 112; ///< Above the bottom.
};

/// Without the value to show, the popup closes in on its character.
Proportions ProportionsOf(const VipConversionModel& model) {
    // The last chance needs the full 630: its skip button is centred 589 under the top, which
    // leaves 41 beneath. It makes no use of `ButtonY`, as its buttons hang from the top.
    if (model.ValueMult || model.IsLastChance()) {
        return {};
    }

    // Each pair is the popup's height, then the button's distance from the bottom. Coach's {545,
    // 98} puts the button's centre 447 under the top, against 518 at the default size. A character
    // without a case gets that default, so a new one has a full layout before it is given a pair.
    switch (model.CharacterId) {
    case CharacterId::Coach: return {545, 98};
    case CharacterId::Marva: return {578, 120};
    case CharacterId::Brody: return {575, 130};
    case CharacterId::Sherman: return {606, 142};
    case CharacterId::Jatt: return {615, 140};
    case CharacterId::Nana: return {545, 98};
    case CharacterId::Jiyu: return {590, 125};
    case CharacterId::Rune: return {606, 164};
    case CharacterId::Kosmo: return {600, 135};
    case CharacterId::Romy: return {600, 130};
    case CharacterId::Cho: return {616, 175};
    default: return {};
    }
}

/// Lets a small "x" stay small in a style of italic capitals.
LabelStyle InOwnCase(LabelStyle style) {
    // Replaces the style's flags whole, so a flag for capitals goes with the rest. `style` is a
    // copy, so the caller's own is unchanged.
    style.Style = FontStyleFlags::Italic;
    return style;
}

IPromise<> PulseOnce(const Ref<Image>& reward, float delay) {
    return reward->ScaleTo(0.15f, 1.05f, {.Delay = delay, .Looper = BackAndForth(2)});
}

} // namespace

// Takes the place of the base's `OnOpen`, so it starts the readying itself. The pulses are alike
// but for their delays of 0.4, 0.55 and 0.7, so the gems' ends last and waiting for it alone
// covers all three.
Task<> VipConversionView_Others::OnOpen(bool) {
    ReadyPurchaseOverFrames();
    PulseOnce(rewardPowerPack, 0.4f);
    PulseOnce(rewardCoins, 0.55f);
    co_await PulseOnce(rewardGems, 0.7f);
}

Task<> VipConversionView_Others::BuildOverFrames() {
    const Proportions proportions = ProportionsOf(*model);

    // The frame and its texts, then what stays still under the rewards, then, once each is ready to draw, what moves from the
    // moment it is made: the sparkles, the rewards' turning glows, and what follows them. The rewards go where they are drawn
    // in a popup made in this order, under the avatars.
    BuildFrame(proportions.ViewHeight);
    Create_BandedBackground();
    Create_Header();
    Create_Title();
    Create_Text2();
    co_await NextBuildFrame();
    PrepareToDraw();
    const Ref<Image> avatars = Create_Avatars();
    // The character stands at the right, so beside it the value moves 14 to the left, as the buy
    // button does below; without it both are centred.
    if (model->IsLastChance()) {
        Create_Value(0);
    } else {
        Create_Character();
        Create_Value(-14);
    }
    co_await NextBuildFrame();
    PrepareToDraw();
    Create_HeaderSparkles();
    // The rewards are made a frame after the avatars yet have to be drawn beneath them. Taking the
    // avatars' own sibling index slips them in just before; added at the end, their large glows
    // could lie over the stickers.
    Create_Rewards(avatars->SiblingIndex());

    if (model->IsLastChance()) {
        Create_ClaimOrSkip();
    } else {
        Create_BuyButton(BottomCenter().Pivot_MiddleCenter().Offset(-14, proportions.ButtonY));
    }
    Create_SeasonTimer(55);
}

void VipConversionView_Others::Create_BandedBackground() {
    const auto background = Create_Background(
        {.Bottom = atlas.VIPconversion_Stroke_Bottom(),
         .FillMaterial = CreateMaterial(TextureLibrary().VipConversion_Hexagon(), ShaderStore::AlphaSelfIllum()),
         .GradientTop = atlas.VIPconversion_Gradient_Top()});
    Panel::Create({.Control = {.Parent = background, .Layout = StretchTop().Rect(2, -88, 2, 189), .Name = "gradientMiddle"},
                   .Alpha = 0.25f,
                   .Color = Engine::Color::Black});
    Image3Patch::Create({.Control = {.Parent = background, .Layout = StretchBottom().Rect(2, 7, 2, 0), .Name = "gradientBottom"},
                         .Material = commonMat,
                         .Sprites = atlas.VIPconversion_Gradient_Bottom()});
}

void VipConversionView_Others::Create_Text2() {
    Label::CreateArgs pitch = VipConversionTexts::Pitch(*model);
    pitch.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -127), .Name = "text3"};
    Label::Create(pitch);
}

void VipConversionView_Others::Create_Rewards(int siblingIndex) {
    const RewardSummary& rewards = model->Rewards;
    // The row has no size, so its top left and top centre are the same point, and the offsets of
    // glows, pictures and labels all count from there, whichever anchor they use.
    const auto row = ControlContainer::Create(
        {.Parent = this, .Layout = TopLeft().Offset(76, -158).Size(0, 0), .Name = "rewards", .SiblingIndex = siblingIndex});
    // The "x" is white and a step smaller by its tags; the number after it has none and takes the
    // label's yellow. Three packs read as "x3".
    const std::string packs =
        Format("<color {0}><size=-1>x</size></color>{1}", ToHex(VtxColors::TextWhite, true), rewards.NumPowerPacks);

    rewardPowerPack = Create_Reward(row, {"powerPacks", atlas.VIPconversion_PowerPack(), {-75, 41}, {-9.5f, -23}, -9, packs});
    rewardCoins = Create_Reward(
        row, {"coins", atlas.VIPconversion_Coins(), {50, 19.5f}, {97.5f, -32}, 98, Format("{0:N0}", rewards.NumCoins)});
    rewardGems = Create_Reward(
        row, {"gems", atlas.VIPconversion_Gems(), {144, 36}, {204.5f, -28}, 206, Format("{0:N0}", rewards.NumGems)});
}

// Makes the glow, then the picture, then the amount, so that each lies over the one before. It
// returns the picture alone, so the pulse on opening leaves the glow and the amount as they are.
Ref<Image> VipConversionView_Others::Create_Reward(const Ref<Control>& parent, const RewardArgs& args) {
    const auto glow = Image::Create({.Control = {.Parent = parent,
                                                 .Layout = TopCenter().Pivot_MiddleCenter().Offset(args.GlowOffset),
                                                 .Name = args.Name + "Glow",
                                                 .ScaleF = 2.9f},
                                     .Material = commonMat,
                                     .Sprite = atlas.Glow_Starburst()});
    glow->RotateContinuously(-5);

    auto picture =
        Image::Create({.Control = {.Parent = parent, .Layout = TopLeft().Offset(args.PictureOffset), .Name = args.Name + "Image"},
                       .Material = commonMat,
                       .Sprite = args.Picture});
    // The three amounts share the same height of -63 and align on their baselines, so they stand
    // on one line whatever the offsets of their pictures.
    Label::Create({.Control = {.Parent = parent,
                               .Layout = TopLeft().Pivot_TopCenter().Offset(args.LabelX, -63),
                               .Name = args.Name + "Text"},
                   .Text = args.Amount,
                   .QdStyle = InOwnCase(VtxLabelStyles::DisplayXSItalic()),
                   .Alignment = TextAlignment::BaselineCenter,
                   .CharacterSpacing = 0,
                   .Color = VtxColors::TextYellow,
                   .Face = {2},
                   .Outline = {VtxColors::StrokeBlack, 3.5f},
                   .Width = 225});
    return picture;
}

Ref<Image> VipConversionView_Others::Create_Avatars() {
    const auto& avatars = model->Rewards.Avatars;
    const int total = static_cast<int>(avatars.size());

    const auto halftone = Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -292), .Name = "avatars"},
                                         .Material = commonMat,
                                         .Sprite = atlas.VIPconversion_Avatar_Halftone()});
    Label::CreateArgs count = VipConversionTexts::AvatarCount(*model);
    count.Control = {.Parent = halftone, .Layout = TopCenter().Offset(0, 34), .Name = "text"};
    Label::Create(count);

    // Keeps the row to six and the index below in range; with no avatars the loop is skipped and
    // the count label stands alone.
    const int shown = std::min(total, MaxStickers);
    for (int i = 0; i < shown; ++i) {
        // Centres the row about the middle: three stickers lie at -50, 0 and 50, six run from -125
        // to 125, and a single one is at 0.
        const auto x = static_cast<float>(50 * i - 25 * (shown - 1));
        Create_Sticker(
            {.Parent = halftone, .Layout = TopCenter().Offset(x, -2), .Name = Format("avatar_{0}", i), .ScaleF = 0.625f},
            avatars[i]);
    }
    return halftone;
}

void VipConversionView_Others::Create_Character() {
    Image::Create({.Control = {.Parent = this, .Layout = BottomRight().Offset(-2, 7), .Name = "character"},
                   .Texture = TextureLibrary().Vip_Conversion_Character(model->CharacterId)});
}

void VipConversionView_Others::Create_Value(float x) {
    if (!model->ValueMult) {
        return;
    }

    // Relies on the translation having its multiplier on the first line and the word on the
    // second, as each goes to a label with its own style, colour and width.
    const auto [multiplier, word] = Texts().Format("screens.vipConversion.value", *model->ValueMult).SplitToTwoLines();
    const auto value = ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(x, -360), .Name = "value"});

    // This line grows up from -65 and the second down from -63.5, so the two meet at one seam
    // however tall either gets. Both need the same tilt of 15 to read as one text.
    const auto line1 =
        Label::Create({.Control = {.Parent = value,
                                   .Layout = TopCenter().Pivot_BottomCenter().Offset(4, -65),
                                   .Name = "text1",
                                   .RotationZ = 15},
                       .Text = VtxTextFormatter::CustomHighlight(multiplier, {.Color = VtxColors::TextYellow, .SizeRel = -10}),
                       .QdStyle = InOwnCase(VtxLabelStyles::DisplayXXLItalic()),
                       .Face = {1},
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Outline = {VtxColors::StrokeBlack, 2.5f},
                       .Width = 125});
    line1->CropClose();

    const auto line2 =
        Label::Create({.Control = {.Parent = value, .Layout = TopCenter().Offset(0, -63.5f), .Name = "text2", .RotationZ = 15},
                       .Text = word,
                       .QdStyle = VtxLabelStyles::DisplaySItalic(),
                       .CharacterSpacing = -3,
                       .Color = VtxColors::TextOrange,
                       .Face = {1.4f},
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Outline = {VtxColors::StrokeBlack, 3.6f},
                       .Width = 120});
    line2->CropClose();

    // Widens the lasso for French and Italian, by 22 and 15 percent, and leaves its height as it
    // is.
    const Engine::Vector2 stretch{Select(1.0f, {.fr = 1.22f, .it = 1.15f}), 1};
    Image::Create({.Control = {.Parent = value, .Layout = TopCenter(), .Name = "lasso", .ScaleV = stretch},
                   .Material = commonMat,
                   .Sprite = atlas.VIPconversion_Lasso()});
}

void VipConversionView_Others::Create_ClaimOrSkip() {
    Create_Caption("textClaim", Texts().Get("general.actions.claim"), -490);
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(269, -517), .Name = "arrow"},
                   .Material = commonMat,
                   .Sprite = atlas.VIP_Conversion_Arrow()});
    Create_BuyButton(TopCenter().Pivot_MiddleCenter().Offset(0, -540));

    const auto label = Button::CreateText_DisplayXXS(
        Texts().Get("general.actions.skipRewards"),
        {.Layout = StretchMiddle().Rect(6, 2.5f, 10, 36), .LineSpacing = Select(2.0f, {.de = 13, .fr = 13, .nonLatin = -41})});
    // At a scale of 0.85 this button comes to 93.5 wide against the buy button's 110, and its
    // centre lies 49 below that one's.
    const auto skip = Button::Create({.Control = {.Parent = this,
                                                  .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -589),
                                                  .Name = "buttonSkip",
                                                  .ScaleF = 0.85f},
                                      .Material = CreateMaterial(commonMat->MainTexture()),
                                      .Sprites = atlas.Button_Blue(),
                                      .Text = label,
                                      .Width = ButtonWidth});
    skip->Tapped().Add(this, {presenter, &VipConversionPresenter::SkipRequested});
}

} // namespace Quandrel::Games::Vtx::Screens::VipConversion

/*
 * Builds the purchase popup from the model and plays its entrance. `Build` sets up the shared
 * material and the popup's size; the header and content methods then create the pieces from the
 * atlas and from the label arguments in `PowerPackPurchaseInfoTexts`. While doing so they store
 * the few controls that `OnOpen` animates later: card, glow, odds, badge and buy button. The badge
 * is optional, so code that touches it tests it first. Taps on the buy button go to the presenter.
 */
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoView.h"

#include "Presentation/Atlases/PowerPackPurchaseInfo.h"
#include "Presentation/Controls/Badges/WinStreakBadge.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoPresenter.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoTexts.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

namespace {

const auto& atlas = Atlases::PowerPackPurchaseInfo::Instance;

// The badge's resting scale. Animations of the badge multiply by it, as they are given absolute
// scales.
constexpr float BadgeScale = 0.64f;

// `Bar` fills the panel behind the header, `Name` colours the pack's name.
struct PackLook {
    Engine::Color Bar;
    Engine::Color Name;
    Sprite Icon;
};

// Types without a case of their own get the classic look, so a new pack type shows that until it
// is added here.
PackLook LookOf(PowerPackType type) {
    switch (type) {
    case PowerPackType::PP04: return {VtxColors::TextPowerBlue, VtxColors::TextDiamond, atlas.Shop_PopUp_Icon_Card_Diamond()};
    case PowerPackType::PP03: return {VtxColors::TextGold, VtxColors::BrightGold, atlas.Shop_PopUp_Icon_Card_Gold()};
    case PowerPackType::PP02: return {QdColor::FromHex("A9A9A9"), VtxColors::TextSilver, atlas.Shop_PopUp_Icon_Card_Silver()};
    default: return {QdColor::FromHex("CF3017"), VtxColors::TextBronze, atlas.Shop_PopUp_Icon_Card_Classic()};
    }
}

/// Places a label of the popup's texts.
Ref<Label> CreateLabel(Label::CreateArgs args, ControlArgs control) {
    // Replaces whatever `Control` the arguments held, so parent, layout and name must come from
    // the caller.
    args.Control = std::move(control);
    return Label::Create(args);
}

// One name serves as text key and control name.
void CreateCaption(const Ref<Control>& parent, const std::string& name, float y, const LabelStyle& style) {
    CreateLabel(PowerPackPurchaseInfoTexts::Caption(name, style),
                {.Parent = parent, .Layout = TopCenter().Offset(0, y).Width(335), .Name = name});
}

} // namespace

Task<> PowerPackPurchaseInfoView::BuildOverFrames() {
    co_await BuildThenPrepareToDraw(true);
    // The clips that `OnOpen` plays are fetched here, ahead of the entrance. This has to follow
    // the build, because `winStreakBadge` is only set while the content is created.
    const auto& clips = AudioClipLibrary();
    Retained(clips.MatchResults_TrophyIn(), this);
    Retained(clips.MatchResults_Swoop(), this);
    if (winStreakBadge) {
        Retained(clips.Common_Twinkle(), this);
    }
}

void PowerPackPurchaseInfoView::Build() {
    // The material comes first, since the pictures, the close button and the odds panels draw with
    // it.
    commonMat = CreateMaterial(TextureLibrary().PowerPackPurchaseInfo(), ShaderStore::AlphaSelfIllum());
    // The popup is as wide as its top bar sprite, so a new sprite changes the width of the popup
    // as well.
    BuildPopup({.Size = {atlas.Shop_PopUp_Confirmation_TopBar().Size().x, 380}});
}

Ref<Control> PowerPackPurchaseInfoView::CreatePicture(const Ref<Control>& parent, const char* name, const Layout& layout,
                                                      const Sprite& sprite) {
    return Image::Create(
        {.Control = {.Parent = parent, .Layout = layout, .Name = name}, .Material = commonMat, .Sprite = sprite});
}

void PowerPackPurchaseInfoView::CreateHeader() {
    const PackLook look = LookOf(model->PowerPackType);

    Panel::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(2, -2, 2, 75).Pivot_TopLeft(), .Name = "background"},
                   .Color = look.Bar});
    CreatePicture(this, "TopBar", TopLeft(), atlas.Shop_PopUp_Confirmation_TopBar());
    CreatePicture(this, "icon", TopLeft().Offset(10, 14), look.Icon);

    CreateLabel(PowerPackPurchaseInfoTexts::Title(),
                {.Parent = this, .Layout = TopLeft().Offset(100, -11).Width(210), .Name = "powerPack"});

    Label::CreateArgs packName = PowerPackPurchaseInfoTexts::PackName(model->PowerPackType);
    // `PackName` leaves the colour open, and this is where it is filled in.
    packName.Color = look.Name;
    CreateLabel(std::move(packName), {.Parent = this,
                                      .Layout = TopLeft().Offset(96, Select(-31.0f, {.jp = -38.5f, .ko = -38.5f})).Width(220),
                                      .Name = "powerPackType"});

    ImageButton::CreateClose(this, {-19, -19}, commonMat, atlas.PopUp_CloseBtn(), [this] { Close(); });
}

Ref<Control> PowerPackPurchaseInfoView::CreateContentContainer() {
    // The content starts where the top bar ends, measured from the sprite so that both move
    // together.
    const float top = atlas.Shop_PopUp_Confirmation_TopBar().Size().y;
    // Sibling index 0 makes this the first child of the popup, ahead of the header's pieces,
    // whichever of them are created first.
    return ControlContainer::Create(
        {.Parent = this, .Layout = Fill().Rect(0, top).Pivot_TopLeft(), .Name = "content", .SiblingIndex = 0});
}

void PowerPackPurchaseInfoView::CreateContent(const Ref<Control>& parent) {
    CreatePicture(parent, "background", StretchLeft().Rect(0, 0, Width(), 19).Pivot_TopLeft(), atlas.Shop_PopUp_TileVertical());
    CreateCaption(parent, "subTitle", -22, VtxLabelStyles::HeadingXXL());
    const auto tint = CreatePicture(parent, "tint", TopLeft().Offset(0, -50), atlas.Shop_PopUp_RewardArea());

    // The three strips have to meet: the middle one starts 14 above the bottom and is stretched to
    // 48, which ends it at 62, where the top strip sits.
    CreatePicture(parent, "footer_top", BottomLeft().Offset(0, 62), atlas.Shop_PopUp_GreyStrip_Top());
    CreatePicture(parent, "footer_mid", BottomLeft().Offset(0, 14), atlas.Shop_PopUp_GreyStrip_Mid())->SetHeight(48);
    CreatePicture(parent, "footer_bottom", BottomLeft(), atlas.Shop_PopUp_GreyStrip_Bottom());

    CreateCharacterCount(tint);
    CreateCaption(tint, "yourOdds", -78, VtxLabelStyles::HeadingL());

    // Without a streak in the model the pointer stays null, and both `BuildOverFrames` and
    // `OnOpen` skip the badge.
    if (model->WinStreak) {
        winStreakBadge = WinStreakBadge::Create({.Control = {.Parent = tint,
                                                             .Layout = TopRight().Pivot_BottomCenter().Offset(-46, -72),
                                                             .Name = "winStreakBadge",
                                                             .ScaleF = BadgeScale},
                                                 .Material = commonMat,
                                                 .Sprites = &atlas},
                                                *model->WinStreak);
    }

    // The order of these calls is the order in which `OnOpen` reveals the odds. Panels are 100
    // wide and 107 apart, which leaves a gap of 7 between them.
    CreateOdds(tint, "common", -107, atlas.CommonPanel(), model->Odds.Common);
    CreateOdds(tint, "rare", 0, atlas.RarePanel(), model->Odds.Rare);
    CreateOdds(tint, "epic", 107, atlas.EpicPanel(), model->Odds.Epic);
    CreateBuyButton(parent);
}

void PowerPackPurchaseInfoView::CreateCharacterCount(const Ref<Control>& tint) {
    const Layout iconPlace = TopLeft().Pivot_MiddleCenter().Offset(93, -36);
    const auto [count, noun] = PowerPackPurchaseInfoTexts::CharacterLines(*model);

    // Glow and card share one place, and the glow is made first at double size. It stays disabled
    // until the card's bounce in `OnOpen` reaches its apex.
    charCardGlow = CreatePicture(tint, "glow", iconPlace, atlas.Shop_PopUp_Glow());
    charCardGlow->SetScaleF(2);
    charCardGlow->Disable();
    charCard = CreatePicture(tint, "card", iconPlace, atlas.Shop_PopUp_Icon_Characters());

    CreateLabel(PowerPackPurchaseInfoTexts::CharacterCount(count),
                {.Parent = tint, .Layout = TopLeft().Offset(133, Select(-8.0f, {.jp = -3, .ko = -3})).Width(100), .Name = "num"});
    CreateLabel(PowerPackPurchaseInfoTexts::CharacterNoun(noun),
                {.Parent = tint, .Layout = TopLeft().Offset(130, -34).Width(140), .Name = "characters"});
}

// `rarity` is used as control name and as part of the text key, so it must be one of the keys that
// `PowerPackPurchaseInfoTexts::Rarity` can look up.
void PowerPackPurchaseInfoView::CreateOdds(const Ref<Control>& tint, const std::string& rarity, float x,
                                           const Image3PatchSprites& sprites, int percent) {
    const auto panel =
        Image3Patch::Create({.Control = {.Parent = tint, .Layout = TopCenter().Offset(x, -96).Width(100), .Name = rarity},
                             .Material = commonMat,
                             .Sprites = sprites});

    CreateLabel(PowerPackPurchaseInfoTexts::Rarity(rarity),
                {.Parent = panel, .Layout = TopCenter().Offset(0, -6.5f).Width(82), .Name = "text"});
    // The percentage is a child of the tint and not of the panel, so the panel's scaling does not
    // carry it along; `OnOpen` scales it separately. The rarity's name sits inside the panel and
    // follows it.
    const auto percentage =
        CreateLabel(PowerPackPurchaseInfoTexts::Percentage(percent),
                    {.Parent = tint, .Layout = TopCenter().Offset(x, -130).Width(80), .Name = rarity + "Pct"});
    odds.push_back({panel, percentage});
}

void PowerPackPurchaseInfoView::CreateBuyButton(const Ref<Control>& parent) {
    // The button has a material of its own, with the same texture but another shader than
    // `commonMat`.
    buyButton = Button::Create(
        {.Control = {.Parent = parent, .Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, 48), .Name = "button"},
         .Material = CreateMaterial(commonMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultFAlpha()),
         .Sprites = atlas.BuyButton(),
         .Text = Button::DisplayM({.Text = Text(model->Price.Amount),
                                   .HorizontalAlignment = HorizontalTextAlignment::Right,
                                   .Layout = StretchMiddle().Rect(11, 3, 68, 50)}),
         .Width = 168});
    buyButton->Tapped().Add(this, {presenter, &PowerPackPurchaseInfoPresenter::BuyRequested});

    // The price text is the bare amount; this picture, a child of the button, shows the currency
    // and moves with it.
    const auto gem = CreatePicture(buyButton, "ccyIcon", BottomRight().Offset(-15, -10.5f), atlas.Shop_PopUp_ButtonIcon_Gem());
    ScatterSparkles({.Parent = gem,
                     .Anchor = {0.5f, 0},
                     .Spots = {{.Offset = {-13.5f, 41.5f}}, {.Offset = {8.5f, 24.5f}}},
                     .Sprite = atlas.Sparkle(),
                     .Texture = commonMat->MainTexture()});
}

Task<> PowerPackPurchaseInfoView::OnOpen(bool) {
    const auto startGlow = [this] {
        charCardGlow->Enable();
        charCardGlow->RotateContinuously(-20);
    };
    // The card is shrunk before the first wait, so the bounce starts from 0.3 and not from full
    // size.
    charCard->SetScaleF(0.3f);
    PlayAudioClip(AudioClipLibrary().MatchResults_TrophyIn());
    co_await ScaleTo_WithBounce(charCard, {.Time = 0.3f, .OnApex = startGlow});

    // One rarity after another: the percentage starts without being awaited and runs beside its
    // panel, and the await on the panel holds back the next pair. Both take 0.2 s.
    for (const RarityOdds& rarity : odds) {
        PlayAudioClip(AudioClipLibrary().MatchResults_Swoop());
        ScaleTo_WithBounce(rarity.Percentage, {.Time = 0.2f});
        co_await ScaleTo_WithBounce(rarity.Panel, {.Time = 0.2f});
    }

    if (winStreakBadge) {
        PlayAudioClip(AudioClipLibrary().Common_Twinkle());
        // The scale is absolute, so the peak is 0.64 * 1.1 = 0.704. A plain 1.1 would blow the
        // badge up well beyond its place.
        co_await Pulse(winStreakBadge, 0.15f, BadgeScale * 1.1f, 1);
        co_await Wait(0.3f);
        winStreakBadge->AttractAttentionContinuously(0.15f, BadgeScale * 1.03f, 2.5f, Pivot::BottomCenter);
    }
    // Starts last, after the entrance, so that it does not compete with it. The button was placed
    // without a scale, hence the plain 1.03.
    buyButton->AttractAttentionContinuously(0.15f, 1.03f, 2.5f);
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo

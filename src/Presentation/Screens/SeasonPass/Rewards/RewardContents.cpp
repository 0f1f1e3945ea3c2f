/*
 * Gives four kinds of reward cell their pictures, titles and part positions. Each constructor
 * hands a Design to the base class, which places the glow, lock and button shadow from it and
 * calls back for the normal picture, the collected picture and the title. The titles share
 * BuildTitle, which fits the halftone to the text. Pictures come from the shared atlas material
 * where they can, while avatars and badges bring textures of their own. On collection, the avatar
 * and currency kinds fade their button and pass themselves to the callback as the source of the
 * reward.
 */
#include "Presentation/Screens/SeasonPass/Rewards/RewardContents.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Badges/WinStreakBadge.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxStrings.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

Layout CentredAt(float x, float y) {
    return TopLeft().Pivot_MiddleCenter().Offset(x, y);
}

/// Two right-aligned lines, with a halftone that trails from the second.
struct TitleDesign {
    // The designated initialisers of the callers must follow the order of these fields, and a
    // field they leave out keeps its default.
    Sprite Halftone;
    Text Caption;
    Engine::Color CaptionColor = VtxColors::TextMetalGrey;
    // The right edge of the caption, measured from the title's left. The second line has its own
    // in TypeRight.
    float CaptionRight = 145;
    float CaptionSpacing = -2.5f;
    Text Type;
    Engine::Color TypeColor = VtxColors::TextWhite;
    float TypeRight = 145;
    float TypeSpacing = -3;
    bool IsAmount = false; ///< It keeps its small "x", and the halftone stays where it is.
};

/// Gives the second line.
Ref<Label> BuildTitle(const Ref<Control>& title, const Ref<QdMaterial>& material, const TitleDesign& design) {
    // Made first so that it precedes both lines among the title's children. Its final position has
    // to wait until the width of the second line is known.
    const auto halftone = Image::Create(
        {.Control = {.Parent = title, .Layout = TopLeft(), .Name = "halftone"}, .Material = material, .Sprite = design.Halftone});

    Label::Create(
        {.Control = {.Parent = title, .Layout = TopLeft().Pivot_TopRight().Offset(design.CaptionRight, 8), .Name = "caption"},
         .Text = design.Caption,
         .QdStyle = VtxLabelStyles::HeadingLItalic(),
         .AutoSizing = false,
         .CharacterSpacing = design.CaptionSpacing,
         .Color = design.CaptionColor,
         .Face = {2},
         .FontSize = 14,
         .HorizontalAlignment = HorizontalTextAlignment::Right,
         .Outline = {VtxColors::StrokeBlack, 4.7f},
         .WordSpacing = -6});

    // Growing leftwards from TypeRight, the text may be at most 142 wide. With a right edge of 145
    // the longest name starts at 3, and with the power pack's 142 it starts at 0.
    auto typeText = Label::Create(
        {.Control = {.Parent = title, .Layout = TopLeft().Pivot_TopRight().Offset(design.TypeRight, -3.5f), .Name = "typeText"},
         .Text = design.Type,
         .QdStyle = design.IsAmount ? VtxLabelStyles::HeadingXXLItalic().WithoutCapitals() : VtxLabelStyles::HeadingXXLItalic(),
         .CharacterSpacing = design.TypeSpacing,
         .Color = design.TypeColor,
         .Face = {2},
         .FontSizeMax = 18,
         .HorizontalAlignment = HorizontalTextAlignment::Right,
         .MaxWidth = 142,
         .Outline = {VtxColors::StrokeBlack, 4}});

    if (!design.IsAmount) {
        // The halftone ends 2 inside the left edge of the text. With a right edge of 145, text 80
        // wide and a halftone 50 wide, the text starts at 65 and the halftone at 65 + 2 - 50 = 17.
        // For text 140 wide the sum is -43, so the halftone stops at 0 and stays within the title.
        const float textLeft = design.TypeRight - typeText->Width();
        halftone->SetAnchoredPosX(std::max(0.0f, textLeft + 2 - halftone->Width()));
    }
    return typeText;
}

/// The picture of a currency reward, which stays still while the currency leaves it.
class CurrencyHeap final : public Image, public ICurrencySource {
public:
    // Reports a point shifted from the heap's own position by this fixed offset, in the
    // coordinates of the given target.
    Engine::Vector2 GetPosInSpaceOf(const Engine::Transform& target) const override {
        return GetPositionInSpaceOf(target, {3, 10.5f, 0});
    }
    void Pulse() override {}
    void StopPulsing() override {}
};

} // namespace

// The positions are measured from the cell's top left, with negative y going down. SwapScale isn't
// given, so the picture shrinks to half before the collected one replaces it.
RewardContent_Avatar::RewardContent_Avatar(const Reward_Avatar& avatar, Collect collectRequested)
    : RewardContent({.Glow = {103, -93},
                     .ButtonShadow = Atlas.Avatar_ButtonShadow(),
                     .ButtonShadowOffset = {45, 0},
                     .Chain = {66, -42},
                     .ChainRotation = -10.6f,
                     .Padlock = {44, -96},
                     .LockedCaption = {91, -128}}),
      avatar(avatar),
      collectRequested(std::move(collectRequested)) {}

Ref<Image> RewardContent_Avatar::Create_Reward_Base() {
    // The darkened or common material covers the burst alone; the avatar inside is drawn from its
    // own texture.
    return CreateBurst("avatar", isLocked ? CreateDarkenedMaterial(commonMat->MainTexture()) : commonMat, 2, 0.54f);
}

Ref<Image> RewardContent_Avatar::Create_Reward_Collected() {
    // Half opacity needs a material of its own, because setting the alpha on commonMat would fade
    // everything else drawn with it. The avatar inside is larger than before, 0.64 against 0.54,
    // and sits 4 further left.
    return CreateBurst("avatarCollected",
                       CreateFadableMaterial(this, commonMat->MainTexture())->SetFloat(ShaderProps::Alpha, 0.5f), -2, 0.64f);
}

Ref<Image> RewardContent_Avatar::CreateBurst(std::string name, const Ref<QdMaterial>& material, float avatarX,
                                             float avatarScale) {
    auto burst = Image::Create({.Control = {.Parent = this, .Layout = CentredAt(105, -90), .Name = std::move(name)},
                                .Material = material,
                                .Sprite = Atlas.Burst_Avatar()});
    // As a child of the burst, the avatar follows it when the burst pulses, swells or shrinks in
    // the swap.
    Image::Create(
        {.Control = {.Parent = burst, .Layout = MiddleCenter().Offset(avatarX, 2), .Name = "avatarInner", .ScaleF = avatarScale},
         .Texture = TextureLibrary().Avatar(avatar.Id)});
    return burst;
}

void RewardContent_Avatar::Create_Title(const Ref<Control>& title) {
    const auto typeText = BuildTitle(title, commonMat,
                                     {.Halftone = Atlas.Halftone_Avatar(),
                                      .Caption = Texts().Get("meta.avatar"),
                                      .Type = Texts().Get(T::meta_avatars_names(avatar.Id))});
    // The capsule is placed against the finished name, so BuildTitle has to run first.
    if (avatar.IsVipExclusive) {
        CreateVipCapsule(title, typeText);
    }
}

// The capsule starts as a child of the name, so that its place can be given from the name's top
// right corner, and is then moved to the title to take its place in the order there.
void RewardContent_Avatar::CreateVipCapsule(const Ref<Control>& title, const Ref<Label>& typeText) {
    const auto capsule = Image3Patch::Create(
        {.Control = {.Parent = typeText, .Layout = TopRight().Offset(7, -19).Size(57, 15), .Name = "vipExclusive"},
         .Material = commonMat,
         .Sprites = {Atlas.Capsule_Golden_Left(), Atlas.Capsule_Golden_Mid(), Atlas.Capsule_Golden_Right()}});
    const auto label =
        Label::Create({.Control = {.Parent = capsule, .Layout = TopLeft().Offset(7.5f, -3.3f).Width(100), .Name = "label"},
                       .Text = Texts().Get("screens.seasonPass.rewards.vipExclusive"),
                       .QdStyle = VtxLabelStyles::HeadingXSItalic(),
                       .AutoSizing = true,
                       .CharacterSpacing = 0,
                       .Color = VtxColors::TextBlack_70,
                       .VerticalAlignment = VerticalTextAlignment::Baseline});
    // Fits the capsule to the translated text. A label that needs 60 gives a width of 76: 7.5
    // before the text, where the label starts, and 8.5 after it.
    capsule->SetWidth(label->PreferredSize().x + 16);

    title->AddChild(capsule->Owner(), true);
    // The title holds the halftone at 0, the caption at 1 and the name at 2, so the capsule goes
    // to 1. It then follows the halftone and precedes both lines of text. Another child in
    // BuildTitle would shift these places.
    capsule->SetSiblingIndex(typeText->SiblingIndex() - 1);
}

// Passes the cell itself, so that the receiver can use it as the avatar's source and later call
// ShowCollected on it.
void RewardContent_Avatar::OnCollectRewardRequested() {
    FadeOutCollectBtn();
    collectRequested(this);
}

RewardContent_Badge::RewardContent_Badge(const Reward_Badge& badge, Action collectRequested)
    : RewardContent({.Glow = {103, -94},
                     .ButtonShadow = Atlas.Badge_ButtonShadow(),
                     .ButtonShadowOffset = {39.7f, -1.7f},
                     .Chain = {60, -39},
                     .ChainRotation = -10.6f,
                     .Padlock = {50, -91},
                     .LockedCaption = {98, -128}}),
      badge(badge),
      collectRequested(std::move(collectRequested)) {}

// The badge has a texture for each season instead of an atlas sprite, so the darkened material
// must be made from that texture and not from commonMat. An unlocked badge needs no tint and gets
// no material here.
Ref<Image> RewardContent_Badge::Create_Reward_Base() {
    const auto texture = TextureLibrary().SeasonPass_Reward_Badge(badge.SeasonNum);
    return Image::Create({.Control = {.Parent = this, .Layout = CentredAt(105, -91), .Name = "badge"},
                          .Material = isLocked ? CreateDarkenedMaterial(texture) : nullptr,
                          .Texture = texture});
}

// The same badge in full colour, 3 higher than before; the tick and caption that the base class
// adds show that it has been collected.
Ref<Image> RewardContent_Badge::Create_Reward_Collected() {
    return Image::Create({.Control = {.Parent = this, .Layout = CentredAt(105, -94), .Name = "badgeCollected"},
                          .Texture = TextureLibrary().SeasonPass_Reward_Badge(badge.SeasonNum)});
}

void RewardContent_Badge::Create_Title(const Ref<Control>& title) {
    BuildTitle(title, commonMat,
               {.Halftone = Atlas.Halftone_Avatar(),
                .Caption = Texts().Get("meta.badge"),
                .Type = Texts().Get("screens.seasonPass.rewards.seasonComplete")});
}

// With a SwapScale of 0 the heap shrinks away completely and the collected picture grows from
// nothing, unlike the other kinds, which change over at half size.
RewardContent_Currency::RewardContent_Currency(ICurrency ccyReward, Collect collectRequested)
    : RewardContent({.Glow = {112, -92},
                     .ButtonShadow = Atlas.Currency_ButtonShadow(),
                     .ButtonShadowOffset = {53, 0},
                     .Chain = {76, -43},
                     .ChainRotation = -12,
                     .Padlock = {55, -97},
                     .LockedCaption = {102, -129},
                     .SwapScale = 0}),
      ccyReward(ccyReward),
      collectRequested(std::move(collectRequested)) {}

// Gives the heap only while the picture from Create_Reward_Base is in place. The collected picture
// is a plain image and no CurrencyHeap, so callers should take the cluster before the swap.
Ref<ICurrencySource> RewardContent_Currency::Cluster() const {
    return rewardImage.As<CurrencyHeap>();
}

Ref<Image> RewardContent_Currency::Create_Reward_Base() {
    return Image::Create<CurrencyHeap>(
        {.Control = {.Parent = this, .Layout = CentredAt(113.5f, -92.5f), .Name = "currency"},
         .Material = commonMat,
         .Sprite = isLocked ? Atlas.GetCurrency_Locked(ccyReward.Type) : Atlas.GetCurrency(ccyReward.Type)});
}

Ref<Image> RewardContent_Currency::Create_Reward_Collected() {
    return AddImage("currencyCollected", TopLeft().Offset(62, -41), Atlas.GetCurrency_Collected(ccyReward.Type));
}

// N0 groups the thousands and drops decimals, so 1500 reads "x1,500" where the comma is the
// separator. As an amount it leaves the halftone at the title's left edge, whatever the width of
// the text.
void RewardContent_Currency::Create_Title(const Ref<Control>& title) {
    BuildTitle(title, commonMat,
               {.Halftone = Atlas.GetHalftone(ccyReward.Type),
                .Caption = Texts().Get(T::meta_currency(ccyReward.Type)),
                .CaptionRight = 121,
                .CaptionSpacing = -4,
                .Type = Format("x{0:N0}", ccyReward.Amount),
                .TypeRight = 121,
                .TypeSpacing = -1,
                .IsAmount = true});
}

// The button begins to fade before the callback runs. The callback gets the cell, through which it
// can reach the heap by Cluster().
void RewardContent_Currency::OnCollectRewardRequested() {
    FadeOutCollectBtn();
    collectRequested(this);
}

// No ChainRotation is given, so the chain hangs at its default angle of 0.
RewardContent_PowerPack::RewardContent_PowerPack(const Reward_PowerPack& pack, SeasonRewardKind kind, Action collectRequested)
    : RewardContent({.Glow = {103, -93},
                     .ButtonShadow = Atlas.PowerPack_ButtonShadow(),
                     .ButtonShadowOffset = {32, 0},
                     .Chain = {60, -38},
                     .Padlock = {44, -96},
                     .LockedCaption = {91, -128}}),
      pack(pack),
      kind(kind),
      collectRequested(std::move(collectRequested)) {}

Ref<Image> RewardContent_PowerPack::Create_Reward_Base() {
    auto picture = AddImage("powerPack", CentredAt(105, -90), Atlas.GetPowerPack(pack.Type));

    if (pack.WinStreak) {
        // The badge is placed by its bottom right corner: a premium pack has it near the cell's
        // left edge, other kinds near the right.
        const float x = kind == SeasonRewardKind::Premium ? 53.5f : 181;
        WinStreakBadge::Create({.Control = {.Parent = this,
                                            .Layout = TopLeft().Pivot_BottomRight().Offset(x, -125.5f),
                                            .Name = "winStreakBadge",
                                            .ScaleF = 0.61f},
                                .Material = commonMat,
                                .Sprites = &Atlas},
                               *pack.WinStreak);
    }

    // A tint laid over the same centre marks the pack as locked. It is created after the picture
    // and the streak badge, so it follows both among the siblings.
    if (isLocked) {
        AddImage("powerPackTint", CentredAt(105, -90), Atlas.PowerPack_Tint());
    }
    // Of the parts made here, the base class keeps just this one as rewardImage, so taps and
    // pulses go to the picture and not to the badge or the tint.
    return picture;
}

Ref<Image> RewardContent_PowerPack::Create_Reward_Collected() {
    return AddImage("powerPackCollected", TopLeft().Offset(57, -40), Atlas.GetPowerPack_Collected(pack.Type));
}

// TypeRight equals the greatest width that BuildTitle allows, so even the longest pack name
// doesn't pass the title's left edge.
void RewardContent_PowerPack::Create_Title(const Ref<Control>& title) {
    BuildTitle(title, commonMat,
               {.Halftone = Atlas.GetHalftone(pack.Type),
                .Caption = VtxStrings::ColorDelineate(Texts().Get("screens.seasonPass.rewards.title"), VtxColors::TextWhite, " "),
                .CaptionColor = VtxColors::TextPowerBlue,
                .Type = Texts().Get(T::meta_powerPacks(pack.Type)),
                .TypeColor = VtxColors::PowerPackText(pack.Type),
                .TypeRight = 142});
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

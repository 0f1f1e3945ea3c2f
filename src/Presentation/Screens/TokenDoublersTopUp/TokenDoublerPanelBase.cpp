/*
 * Builds the parts that the cards of the top-up share, and switches them between their states. A
 * derived panel first calls BuildCard, which sets isAvailable, commonMat and footer, and then one
 * of the two footer methods, which read them. Availability decides nearly everything: an available
 * card gets a border, a header icon, a gradient, a cost and a hidden tick, while the other gets
 * grey title text and a clock with a waiting text. The cost label and icon are collected in
 * costParts, so that UpdateForSuccess can swap them for the tick.
 */
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPanelBase.h"

#include "Presentation/Atlases/TokenDoublersTopUp.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Time/Clock.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

namespace {

const auto& atlas = Atlases::TokenDoublersTopUp::Instance;

// The resting scale of the header icon, to which the pulse is relative and to which StopPulsing
// returns.
constexpr float IconScale = 0.51f;
constexpr float PulseTime = 0.18f; // seconds
constexpr Engine::Color UnavailableTitleColor = QdColor::FromHex("A5A5A5");

// Hours come from the total, so that a wait of more than a day does not lose its days: 26 h 5 min
// gives 26 hours and 5 minutes, not 2 hours. Below one hour only the minutes are shown.
Text FormatTimeLeft(TimeSpan left) {
    const auto hours = static_cast<int>(left.TotalHours());
    return hours >= 1 ? Control::Texts().FormatTime_HoursMinutes(hours, left.Minutes())
                      : Control::Texts().FormatTime_Minutes(left.Minutes());
}

} // namespace

// Must run before the footer methods and OnSelected. Until then isAvailable is false and footer is
// null, so a footer would have no parent and taps would be ignored.
Ref<Image> TokenDoublerPanelBase::BuildCard(const CreateArgs& args, bool available, std::string pictureName) {
    isAvailable = available;
    commonMat = args.Material;
    SetSizeDelta({162, 173});

    if (isAvailable) {
        Image9Patch::Create({.Control = {.Parent = this, .Layout = Fill().Pivot_TopLeft(), .Name = "border"},
                             .Sprites = args.BorderSprites,
                             .Texture = commonMat->MainTexture()});
    }
    BuildHeader(args);
    const auto content = BuildContent(args.ContentSprite, std::move(pictureName));

    footer = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(6, -132), .Name = "footer"},
                            .Material = commonMat,
                            .Sprite = isAvailable ? atlas.Panel_PriceStrip() : atlas.Panel_PriceStrip_Unavailable()});
    // Built hidden along with the card, so that UpdateForSuccess has only to enable it. An
    // unavailable card cannot be bought and has none.
    if (isAvailable) {
        tickImage =
            Image::Create({.Control = {.Parent = footer, .Enabled = false, .Layout = BottomLeft().Offset(46, -5), .Name = "tick"},
                           .Material = commonMat,
                           .Sprite = atlas.Panel_Tick()});
    }
    return content;
}

// The sizes depend on each other: 6 + 150 + 6 fills the card's width of 162, and 6 + 26 gives the
// 32 at which BuildContent places its area. Change one and the others have to follow.
void TokenDoublerPanelBase::BuildHeader(const CreateArgs& args) {
    const auto header =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(6, -6).Size(150, 26), .Name = "header"},
                             .Material = commonMat,
                             .Sprites = args.HeaderSprite});

    if (isAvailable) {
        headerIcon = Image::Create({.Control = {.Parent = header,
                                                .Layout = TopRight().Pivot(0.52f, 0.58f).Offset(-8, -8.5f),
                                                .Name = "icon",
                                                .ScaleF = IconScale},
                                    .Material = commonMat,
                                    .Sprite = atlas.DoubleTokenIcon()});
    }

    Label::Create({.Control = {.Parent = header, .Layout = BottomLeft().Offset(7, -5), .Name = "title"},
                   .Text = Texts().Get(args.TitleId),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::BaselineLeft,
                   .Color = isAvailable ? VtxColors::TextWhite : UnavailableTitleColor,
                   .Face = {1.8f},
                   .Outline = {VtxColors::StrokeBlack, 3.8f},
                   .Width = 113});
}

// Returns the area and not the picture, so that the derived panels can place their amount on top
// of it.
Ref<Image> TokenDoublerPanelBase::BuildContent(const Sprite& picture, std::string pictureName) {
    const auto content = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(6, -32), .Name = "content"},
                                        .Material = commonMat,
                                        .Sprite = atlas.Panel_Background()});
    Image::Create({.Control = {.Parent = content, .Layout = BottomLeft().Offset(8, -2), .Name = std::move(pictureName)},
                   .Material = commonMat,
                   .Sprite = picture});

    if (isAvailable) {
        Image::Create({.Control = {.Parent = content, .Layout = BottomLeft(), .Name = "gradient"},
                       .Material = commonMat,
                       .Sprite = atlas.Panel_PriceGradient()});
    }
    return content;
}

// The refresh time matters only for an unavailable product, and the price only for an available
// one. The time left is taken once, as the panel is built, and does not count down.
void TokenDoublerPanelBase::BuildPriceFooter(ICurrency price, DateTime refreshTime) {
    if (!isAvailable) {
        BuildWaitFooter(FormatTimeLeft(refreshTime - UtcClock::Now()));
        return;
    }

    BuildCost(Text(price.Amount), VtxLabelStyles::DisplayXSItalic(), "price", 13);
    // Any type other than Hard gets the coins.
    if (price.Type == CurrencyType::Hard) {
        BuildCostIcon(atlas.GemCluster(), {16, -7});
    } else {
        BuildCostIcon(atlas.CoinsCluster(), {16, -3});
    }
}

// The same choice for a product without a price. Its waiting text is a general "later", as no
// refresh time is passed in.
void TokenDoublerPanelBase::BuildFreeFooter() {
    if (!isAvailable) {
        BuildWaitFooter(Texts().Get("general.actions.later"));
        return;
    }

    BuildCost(Texts().Get("general.prices.free"), VtxLabelStyles::DisplayXXSItalic(), "free", 10);
    BuildCostIcon(atlas.RewardVideo(), {23, 1.5f});
}

// Its clock and label stay out of costParts, which therefore remains empty on an unavailable card.
void TokenDoublerPanelBase::BuildWaitFooter(const Text& text) {
    // With a material of its own, the clock is not greyed like the rest.
    Image::Create({.Control = {.Parent = footer, .Layout = BottomLeft().Offset(8, 2), .Name = "clock"},
                   .Shader = ShaderStore::AlphaSelfIllum(),
                   .Sprite = atlas.TDpanel_Clock(),
                   .Texture = commonMat->MainTexture()});

    Label::Create({.Control = {.Parent = footer, .Layout = BottomLeft().Pivot_MiddleLeft().Offset(56, 18.5f), .Name = "label"},
                   .Text = text,
                   .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                   .Alignment = TextAlignment::MiddleLeft,
                   .CharacterSpacing = 2,
                   .Color = VtxColors::TextYellow,
                   .Face = {2},
                   .Outline = {VtxColors::StrokeBlack, 4.5f},
                   .Width = 85});
}

// The label's right edge is at x from the footer's centre, so the text grows to the left and never
// into the icon. With a price it ends at 13 and the icon starts at 16; with "free" it ends at 10
// and the icon starts at 23.
void TokenDoublerPanelBase::BuildCost(const Text& text, const LabelStyle& style, std::string name, float x) {
    costParts.emplace_back(Label::Create(
        {.Control = {.Parent = footer, .Layout = MiddleCenter().Pivot_MiddleRight().Offset(x, -6), .Name = std::move(name)},
         .Text = text,
         .QdStyle = style,
         .Alignment = TextAlignment::BaselineRight,
         .Color = VtxColors::TextYellow,
         .Face = {1.5f},
         .Outline = {VtxColors::StrokeBlack, 3.3f},
         .Width = 74}));
}

// Pivots on its left edge, the counterpart of the label's right edge, so a wider sprite grows away
// from the text.
void TokenDoublerPanelBase::BuildCostIcon(const Sprite& sprite, Engine::Vector2 offset) {
    costParts.emplace_back(Image::Create(
        {.Control = {.Parent = footer, .Layout = MiddleCenter().Pivot_MiddleLeft().Offset(offset.x, offset.y), .Name = "icon"},
         .Material = commonMat,
         .Sprite = sprite}));
}

// The pivot moves to the middle first, so that the card swells evenly on a tap instead of from a
// corner.
void TokenDoublerPanelBase::OnSelected(const Action& onTap) {
    if (isAvailable) {
        UpdatePivot(Pivot::MiddleCenter);
        ScaleOnTap(this, {.Scale = 1.015f});
        Tapped().Add(this, onTap);
    }
}

// Only for an available panel, as tickImage is null on any other.
void TokenDoublerPanelBase::UpdateForSuccess() {
    for (const Ref<Control>& part : costParts) {
        part->Disable();
    }
    tickImage->Enable();
}

// The offset picks a point within the icon rather than its origin. A card without an icon gives 0,
// 0, which is no real position.
Engine::Vector2 TokenDoublerPanelBase::GetTokenIconPosInSpaceOf(const Engine::Transform& target) const {
    return headerIcon ? headerIcon->GetPositionInSpaceOf(target, {-6.5f, -3, 0}) : Engine::Vector2{0, 0};
}

// Swings between 0.51 and 1.06 × 0.51, about 0.54. The target is absolute, so repeated calls do
// not make the icon grow further.
void TokenDoublerPanelBase::Pulse() {
    if (headerIcon) {
        headerIcon->ScaleTo(PulseTime, 1.06f * IconScale, {.Looper = BackAndForth()});
    }
}

// Eases back to the resting scale from wherever the pulse has got to, instead of jumping there.
void TokenDoublerPanelBase::StopPulsing() {
    if (headerIcon) {
        headerIcon->ScaleTo(PulseTime, IconScale);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp

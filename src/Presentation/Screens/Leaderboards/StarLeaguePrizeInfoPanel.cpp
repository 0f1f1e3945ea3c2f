/*
 * Builds a bubble with a row of prizes in it, and fades and scales it as a whole. The bubble must
 * come first, because the prizes hang from its panel and draw with the material made there. The
 * prizes are then laid out from left to right, and the place where the row ends gives the width.
 * Pictures fade together through the shared material, while labels are collected as they are made
 * and faded one by one.
 */
#include "Presentation/Screens/Leaderboards/StarLeaguePrizeInfoPanel.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Controls/Badges/Badges.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Messages/Callout.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

const auto& Atlas = Atlases::Leaderboards::Instance;

// AnimateIn grows from this scale and AnimateOut shrinks back to it.
constexpr float HiddenScale = 0.3f;

} // namespace

Ref<StarLeaguePrizeInfoPanel> StarLeaguePrizeInfoPanel::Create(const CreateArgs& args, const CompetitionPrizeModel& prize) {
    auto infoPanel = Control::Create<StarLeaguePrizeInfoPanel>(args.Control);
    infoPanel->BuildBubble(args);
    infoPanel->BuildPrizes(prize);
    return infoPanel;
}

void StarLeaguePrizeInfoPanel::BuildBubble(const CreateArgs& args) {
    // Made for this panel from the caller's texture, because SetAlpha writes into the material;
    // writing into args.CommonMat would change it for its other users too.
    commonMat = CreateFadableMaterial(this, args.CommonMat->MainTexture());

    panel = Image9Patch::Create({.Control = {.Parent = this, .Layout = Fill().Rect(0, 16).Pivot_TopLeft(), .Name = "panel"},
                                 .Material = commonMat,
                                 .Sprites = Atlas.InfoPanel()});
    const Layout connector =
        LayoutBuilder::Anchor(args.ConnectorAnchor.Min.x, args.ConnectorAnchor.Min.y).Pivot_TopLeft().Offset(args.ConnectPosX, 4);
    Image::Create({.Control = {.Parent = panel, .Layout = connector, .Name = "connect"},
                   .Flop = args.ConnectFlop,
                   .Material = commonMat,
                   .Sprite = Atlas.Speech_Reward_Connect()});

    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(7.5f, -11.5f), .Name = "star"},
                   .Material = commonMat,
                   .Sprite = Atlas.Speech_Star()});
    Label::CreateArgs title = Callout::TitleLabel(Texts().Get("screens.leaderboards.info.weekly.prizes"));
    title.Control = {.Parent = this, .Layout = StretchTop().Rect(16, -0.5f, 10, 23).Pivot_TopLeft(), .Name = "title"};
    fadables.push_back(Label::Create(title));
}

void StarLeaguePrizeInfoPanel::BuildPrizes(const CompetitionPrizeModel& prize) {
    // The left edge of the next piece. Without a badge, the credits stand at 12, the plus at 41.9
    // and the coins at 57.4, and the row goes on at 86.4.
    float x = 12;
    // Tests whether there is a badge status, not its value. A badge without a win streak moves x
    // from 12 to 48.5 for the plus, and then to 60.1 for the credits.
    if (prize.StarBadgeStatus) {
        x += CreateBadge(x, {.IsWinStreak = prize.WillBeWinStreak, .BadgeCount = *prize.StarBadgeStatus});
        CreatePlus(x);
        x += 11.6f;
    }

    CreateItem("credits", Atlas.Speech_Credits(), {x, -6.5f}, prize.Credits, {12.5f, -28}, 44);
    x += 29.9f;
    CreatePlus(x);
    x += 15.5f;
    CreateItem("coins", Atlas.Speech_Coins(), {x, -6}, prize.Coins, {10.3f, -28.4f}, 36);
    x += 29;

    // Gems are left out, with their plus, when there are none; credits and coins are shown even at
    // zero.
    const bool hasGems = prize.Gems > 0;
    if (hasGems) {
        CreatePlus(x);
        x += 14.5f;
        CreateItem("gems", Atlas.Speech_Gems(), {x, -6}, prize.Gems, {11.5f, -28.3f}, 30);
    }
    // After gems x is still at their left edge, so 36 makes room for them; otherwise x is already
    // past the coins and 6 is enough. Without a badge that gives a width of 136.9 with gems and
    // 92.4 without.
    SetSizeDelta({x + (hasGems ? 36 : 6), 67});
}

float StarLeaguePrizeInfoPanel::CreateBadge(float x, const StarBadgeModel& badge) {
    const Layout layout = TopLeft().Offset(badge.IsWinStreak ? x - 4.5f : x, -8.5f);
    StarBadge::Create({.Control = {.Parent = panel, .Layout = layout, .Name = "StarBadge", .ScaleF = 0.87f},
                       .Material = commonMat,
                       .Sprites = &Atlas},
                      badge);
    // How far the caller moves on, counted from the x it passed and not from the shifted place of
    // a win streak's badge.
    return badge.IsWinStreak ? 42.5f : 36.5f;
}

void StarLeaguePrizeInfoPanel::CreateItem(const char* name, const Sprite& sprite, Engine::Vector2 position, int amount,
                                          Engine::Vector2 amountOffset, float amountWidth) {
    const auto icon =
        Image::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(position.x, position.y), .Name = name},
                       .Material = commonMat,
                       .Sprite = sprite});
    // Measured from the icon, which is the parent, so the amount moves with it. The pivot is at
    // the top centre, so the offset's x places the middle of the amount.
    const Layout layout = TopLeft().Pivot_TopCenter().Offset(amountOffset.x, amountOffset.y).Width(amountWidth);
    fadables.push_back(Label::Create({.Control = {.Parent = icon, .Layout = layout, .Name = "amount"},
                                      .Text = Format("{0:N0}", amount),
                                      .QdStyle = VtxLabelStyles::HeadingMItalic(),
                                      .Color = VtxColors::TextYellow,
                                      .Face = {1},
                                      .HorizontalAlignment = HorizontalTextAlignment::Center,
                                      .Outline = {VtxColors::StrokeBlack, 3.5f},
                                      .VerticalAlignment = VerticalTextAlignment::Baseline}));
}

void StarLeaguePrizeInfoPanel::CreatePlus(float x) {
    fadables.push_back(Label::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(x, -15.5f), .Name = "plus"},
                                      .Text = "+",
                                      .QdStyle = VtxLabelStyles::HeadingXL(),
                                      .Color = VtxColors::TextYellow,
                                      .Face = {1},
                                      .Outline = {VtxColors::StrokeBlack, 2.3f},
                                      .VerticalAlignment = VerticalTextAlignment::Baseline}));
}

void StarLeaguePrizeInfoPanel::SetAlpha(float value) {
    alpha = value;
    // Reaches every picture made with the shared material, but not the labels, which have to be
    // set one by one below.
    commonMat->SetFloat(ShaderProps::Alpha, value);
    for (const Ref<Label>& label : fadables) {
        label->SetAlpha(value);
    }
}

IPromise<> StarLeaguePrizeInfoPanel::AnimateIn(float time, float delay) {
    // Hidden at once and not when the delay ends, or the bubble would be seen at full size while
    // it waits.
    SetAlpha(0);
    SetScaleF(HiddenScale);
    FadeTo(time, 1, {.Delay = delay});
    // Only the scaling is handed back to wait on; the fade has the same time and delay.
    return ScaleTo(time, 1, {.Delay = delay, .Easing = Ease::OutQuad});
}

// Sets no starting values, so it can follow an AnimateIn that was cut short. The panel is left in
// place, transparent and small.
IPromise<> StarLeaguePrizeInfoPanel::AnimateOut(float time, float delay) {
    FadeTo(time, 0, {.Delay = delay});
    return ScaleTo(time, HiddenScale, {.Delay = delay});
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards

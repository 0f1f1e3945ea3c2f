/*
 * Builds the pass card in two variants that differ only in their footer. Both Create overloads go
 * through CreateCard, which builds the shared card, the amount and the hidden reward icon. They
 * then add a price footer or a free one, which relies on the state that BuildCard has set.
 */
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPassPanel.h"

#include "Presentation/Atlases/TokenDoublersTopUp.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

// The model's type picks the overload. This one shows a price, or the time left until RefreshTime
// if the pass is unavailable.
Ref<TokenDoublerPassPanel> TokenDoublerPassPanel::Create(const CreateArgs& args,
                                                         const TokenDoublerPurchasablePassPanelModel& model) {
    auto panel = CreateCard(args, model.IsAvailable, model.Duration);
    panel->BuildPriceFooter(model.Price, model.RefreshTime);
    return panel;
}

Ref<TokenDoublerPassPanel> TokenDoublerPassPanel::Create(const CreateArgs& args,
                                                         const TokenDoublerRewardablePassPanelModel& model) {
    auto panel = CreateCard(args, model.IsAvailable, model.Duration);
    panel->BuildFreeFooter();
    return panel;
}

// The amount is left out when the pass is unavailable, but the reward icon is made either way, so
// RewardIcon is not null on a finished panel.
Ref<TokenDoublerPassPanel> TokenDoublerPassPanel::CreateCard(const CreateArgs& args, bool available, TimeSpan duration) {
    auto panel = Control::Create<TokenDoublerPassPanel>(args.Control);
    const auto content = panel->BuildCard(args, available, "passPackage");
    if (available) {
        panel->BuildAmount(content, duration);
    }

    // A child of the panel and not of the content. The fractional pivot and offset, the turn and
    // the scale make it cover the sign painted in the picture, so they have to change together
    // with that picture.
    panel->rewardIcon = Image::Create({.Control = {.Parent = panel,
                                                   .Enabled = false,
                                                   .Layout = TopLeft().Pivot(0.485f, 0.483f).Offset(83.3f, -78.737f),
                                                   .Name = "rewardIcon",
                                                   .RotationZ = -16.918f,
                                                   .ScaleF = 3.13f},
                                       .Material = args.Material,
                                       .Sprite = Atlases::TokenDoublersTopUp::Instance.TokenDoublerPanel_Countdown_Infinity()});
    return panel;
}

// Uses the total minutes, so 1 h 30 min reads as 90, and rounds them, so that 29.99 becomes 30
// instead of being cut to 29. Select swaps in other values for single languages: `es` sits lower,
// while `jp` and `ko` get tighter lines.
void TokenDoublerPassPanel::BuildAmount(const Ref<Control>& content, TimeSpan duration) {
    Label::Create({.Control = {.Parent = content,
                               .Layout = BottomLeft().Offset(11.5f, Select(2.0f, {.es = -3})).Size(132, 40),
                               .Name = "amount"},
                   .Text = Texts().Format("screens.tokenDoublersTopUp.passBody", RoundToInt(duration.TotalMinutes())),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic().WithoutCapitals(),
                   .Alignment = TextAlignment::BaselineLeft,
                   .CharacterSpacing = -1,
                   .Color = VtxColors::TextWhite,
                   .Face = {1.3f},
                   .LineSpacing = Select(0.0f, {.jp = -29, .ko = -29}),
                   .Outline = {VtxColors::StrokeBlack, 3}});
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp

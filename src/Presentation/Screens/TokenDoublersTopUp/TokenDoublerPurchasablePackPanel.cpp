/*
 * Builds the card for a pack of doublers and animates its amount as the reward. Create runs
 * BuildCard first, because the amount goes on the area it returns and the footer reads the state
 * it sets.
 */
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPurchasablePackPanel.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

Ref<TokenDoublerPurchasablePackPanel>
TokenDoublerPurchasablePackPanel::Create(const CreateArgs& args, const TokenDoublerPurchasablePackPanelModel& model) {
    auto panel = Control::Create<TokenDoublerPurchasablePackPanel>(args.Control);
    const auto content = panel->BuildCard(args, model.IsAvailable, "pack");
    if (model.IsAvailable) {
        panel->BuildAmount(content, model.TopupAmount);
    }
    panel->BuildPriceFooter(model.Price, model.RefreshTime);
    return panel;
}

// Only the "x" is yellow, through the colour tag, while the number keeps the label's white: an
// amount of 5 reads "x5".
void TokenDoublerPurchasablePackPanel::BuildAmount(const Ref<Control>& content, int amount) {
    amountLabel = Label::Create({.Control = {.Parent = content, .Layout = BottomRight().Offset(-12, -13), .Name = "amount"},
                                 .Text = Format("<color {0}>x</color>{1}", ToHex(VtxColors::TextYellow, true), amount),
                                 .QdStyle = VtxLabelStyles::DisplayLItalic().WithoutCapitals(),
                                 .Alignment = TextAlignment::BaselineRight,
                                 .CharacterSpacing = -1,
                                 .Color = VtxColors::TextWhite,
                                 .Face = {1.3f},
                                 .Outline = {VtxColors::StrokeBlack, 3}});
}

// Needs an available pack, as amountLabel is null otherwise. With a time of 1, the label moves and
// grows for the whole second and fades from 0.5 to 1, then disables itself.
void TokenDoublerPurchasablePackPanel::AnimateReward(float time) {
    // Earlier tweens are removed first, so that they do not work against the new ones, and the
    // growth to 1.5 starts from full size.
    amountLabel->DestroyAllTweens();
    amountLabel->SetScaleF(1);
    amountLabel->MoveBy(time, {-70, 130}, {.Easing = Ease::OutQuad});
    amountLabel->ScaleTo(time, 1.5f, {.Easing = Ease::OutQuad});
    amountLabel->FadeTo(time / 2, 0, {.Delay = time / 2, .DisableOnComplete = true});
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp

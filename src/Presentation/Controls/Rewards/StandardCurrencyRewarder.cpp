/*
 * Plays a currency reward from start to end as one coroutine. `Animate` surfaces the source and
 * the tray, dims the rest with the modal layer, raises the gain label and hands the flocker to the
 * tray, which runs the flight. Once that has finished it brightens the screen and puts both
 * controls back.
 */
#include "Presentation/Controls/Rewards/StandardCurrencyRewarder.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Rewards/PlusLabel.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<StandardCurrencyRewarder> StandardCurrencyRewarder::Create(const CreateArgs& args) {
    auto rewarder = Control::Create<StandardCurrencyRewarder>(WithDefaultLayout(args.Control, FullScreen()));
    rewarder->Build(args);
    return rewarder;
}

void StandardCurrencyRewarder::Build(const CreateArgs& args) {
    amountFormat = args.AmountFormat;
    flocker = Flocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = Fill(), .Name = "flocker"},
                               .AudioClip = AudioClipLibrary().Common_Flock_Currency(),
                               .Material = args.Material,
                               .NumImages = 35,
                               .Sprite = args.Sprite,
                               .SpriteScaleF = args.SpriteScaleF});
    modalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false, .Layout = Fill()});
    // A child of the flocker, so that positions measured in the flocker's space serve the label
    // and the icons alike.
    ccyRewardLabel = Label::Create(
        {.Control = {.Parent = flocker, .Enabled = false, .Layout = MiddleCenter().Pivot_MiddleRight(), .Name = "ccyRewardLabel"},
         .Text = "+",
         .QdStyle = VtxLabelStyles::DisplayXLItalic(),
         .Face = {1.5f},
         .HorizontalAlignment = HorizontalTextAlignment::Right,
         .Outline = {VtxColors::StrokeBlack, 3},
         .VerticalAlignment = VerticalTextAlignment::Baseline,
         .Width = 100});
}

// The reward is taken by value, so that its references and callback last across the waits.
IPromise<> StandardCurrencyRewarder::Animate(Reward reward) {
    Enable();
    HapticGenerator().Prepare();
    // The two places are kept until the end of the coroutine, where they undo the surfacing.
    const auto sourcePlace = HierarchyRestorer::Surface(reward.Source->InstanceObject(), Owner());
    const auto trayPlace = reward.Tray->Surface(Owner());
    // `Build` makes the modal layer after the flocker, so without this the layer would come later
    // among the siblings and lie over the icons.
    flocker->SetAsLastSibling();
    flocker->SetAudioPitchFor(reward.CurrencyType);
    flocker->SetSprite(reward.Sprite);
    // Measured once the source has been surfaced, and used for both the label and the flight.
    const Engine::Vector2 start = reward.Source->GetPosInSpaceOf(flocker->Transform());

    co_await modalLayer->AnimateIn(0.5f, 0.7f);
    co_await Wait(0.2f);

    // Not awaited: the label rises while the icons fly. With the default format a gain of 50 reads
    // "+50".
    RaisePlusLabel(ccyRewardLabel, Format(amountFormat, reward.Balance.Delta()), start,
                   reward.Tray->GetClusterPosInSpaceOf(flocker->Transform()), 1.5f);
    reward.Source->Pulse();
    co_await reward.Tray->Receive(flocker,
                                  {.TargetNum = reward.TargetNum,
                                   .StartPos = start,
                                   .TargetScale = reward.TargetScaleF,
                                   .TargetRotation = reward.TargetRotation},
                                  reward.Balance);
    reward.Source->StopPulsing();
    reward.OnLanded();
    co_await modalLayer->AnimateOut(0.4f);

    // In reverse, so that each finds its siblings as it left them.
    trayPlace->RestoreSetting_OriginalSiblingIndex();
    sourcePlace->RestoreSetting_OriginalSiblingIndex();
    Disable();
}

} // namespace Quandrel::Games::Vtx

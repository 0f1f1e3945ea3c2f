/*
 * Declares a view in two phases: Build creates the controls and keeps references to those that the
 * Animate methods later reveal. OnOpen starts AnimateIn, which runs the other animations in order.
 */
#pragma once

#include "Presentation/Controls/Buttons/Button.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Controls/Trays/SeasonPassTray.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Panel.h"

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

class VipPurchaseConfirmationPresenter;

/// Brings in the title and the season's tray, counts the waiting rewards, and only then takes taps.
class VipPurchaseConfirmationView final : public ViewOf<VipPurchaseConfirmationModel, VipPurchaseConfirmationPresenter> {
public:
    // Does not look at `animate`: the sequence plays either way, and the task returned is already
    // complete.
    Task<> OnOpen(bool animate) override;

private:
    void Build() override;
    void BuildBackground();
    void BuildTitle();
    void BuildHeadline();
    void BuildRewards();
    void BuildTray();
    void BuildCoach();
    void BuildButton();

    // Takes the pause in seconds before the title appears.
    IPromise<> AnimateIn(float delay);
    IPromise<> AnimateTitle();
    IPromise<> AnimateTray();
    IPromise<> AnimateRewards();
    // Only called for more than one reward.
    IPromise<> CountRewards();
    void LightGlow();
    void ShowButton();
    IPromise<> AnimateCoach();

    // Created in Build ahead of the controls, which share it or its texture.
    Ref<QdMaterial> commonMat;
    Ref<Image> coachCircle;
    Ref<Image> coachImage;
    Ref<Button> collectButton;
    Ref<Panel> gradientMiddle;
    Ref<Image> rewardsBurst;
    Ref<Image> rewardsGlow;
    // Sits inside rewardsBurst and is shown with it.
    Ref<Label> rewardsLabel;
    Ref<SeasonPassTray> seasonPassTray;
    Ref<SpeechBubble> speechBubble;
    Ref<Label> text1;
    Ref<Label> text2;
    Ref<Image> title1;
    Ref<Label> title2;
    Ref<Image> titleHalftone;
    Ref<Image> titlePasses;
};

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation

/*
 * Plays the flight of a challenge's tokens to the progress bar. Animate lifts the panel and the
 * bar, brings in the modal layer, then launches the tokens while the bar's update waits on its own
 * timer. AnimateOut undoes the lifting through the two restorers that Animate stored, so it must
 * come after Animate. If the panel is replaced in between, UpdatePanel has to be called before
 * AnimateOut.
 */
#include "Presentation/Screens/SeasonPass/TokenRewarder.h"

#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Rewards/TokenFlocker.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/ProgressBar.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

Ref<TokenRewarder> TokenRewarder::Create(const CreateArgs& args) {
    auto rewarder = Control::Create<TokenRewarder>(args.Control);
    rewarder->Build(args);
    return rewarder;
}

void TokenRewarder::Build(const CreateArgs& args) {
    progressBar = args.ProgressBar;
    flocker = TokenFlocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = Fill(), .Name = "flocker"},
                                    .LaunchScale = 0.54f,
                                    .Material = args.Material,
                                    .NumImages = 10,
                                    .Sprite = args.Sprite});
    modalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false, .Layout = Fill()});
    sfxModalLayerAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_LightDrop());
}

IPromise<> TokenRewarder::Animate(Ref<ChallengePanel> panel, ProgressModel currentTier, std::optional<ProgressModel> nextTier) {
    HapticGenerator().Prepare();
    panel->StopCollectAnim();

    challengePanelHierarchyRestorer = panel->Surface(Owner());
    progressBarHierarchyRestorer = progressBar->Surface(Owner());
    // The modal layer was created after the flocker, so without this it would lie over the tokens.
    flocker->SetAsLastSibling();

    // Both ends are converted to the flocker's space, because the panel and the bar are separate
    // controls and the tokens fly inside the flocker.
    const Engine::Vector2 start = panel->GetTokenIconPositionInSpaceOf(flocker->Transform());
    const Engine::Vector2 end = progressBar->GetTokenIconPositionInSpaceOf(flocker->Transform());

    sfxModalLayerAnimateIn->Play();
    co_await modalLayer->AnimateIn(0.5f, 0.7f);
    co_await Wait(0.2f);

    // Not awaited, so its delay runs beside the flight: the bar is told to update 0.7 seconds
    // after the launch, not after the last landing.
    CountAsTokensLand(currentTier, nextTier);
    co_await flocker->Animate(start, end);
}

IPromise<> TokenRewarder::CountAsTokensLand(ProgressModel currentTier, std::optional<ProgressModel> nextTier) {
    co_await Wait(0.7f);
    progressBar->UpdateSeasonProgress(0.8f, currentTier, nextTier);
}

void TokenRewarder::UpdatePanel(const Ref<ChallengePanel>& newPanel) {
    const auto oldPlace = challengePanelHierarchyRestorer;
    // The new panel inherits the old one's original parent and sibling index, so AnimateOut puts
    // it in the slot that the old one left. Animate must have stored a restorer before this reads
    // it.
    challengePanelHierarchyRestorer =
        Make<HierarchyRestorer>(&newPanel->Owner(), oldPlace->OriginalParent(), oldPlace->OriginalSiblingIndex());
}

IPromise<> TokenRewarder::AnimateOut() {
    co_await modalLayer->AnimateOut(0.4f);
    // Restored only once the layer has gone, so that both stay lifted above the dimming until it
    // ends.
    challengePanelHierarchyRestorer->RestoreSetting_OriginalSiblingIndex();
    progressBarHierarchyRestorer->RestoreSetting_OriginalSiblingIndex();
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

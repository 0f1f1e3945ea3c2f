/*
 * Plays the reward after a match as a timed sequence over controls that belong to the home screen.
 * Build prepares a hidden flock of tokens and a label for the play button, and a second pair if
 * doublers were used. Execute raises the controls involved, dims the screen, starts the
 * overlapping animations and puts everything back. Several of these run without being awaited, so
 * their durations and the waits between them have to fit together.
 */
#include "Presentation/Screens/Home/TokensEarnedOpeningTask.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Controls/Rewards/TokenFlocker.h"
#include "Presentation/Controls/Trays/SeasonPassTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/PlayButton.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<TokensEarnedOpeningTask> TokensEarnedOpeningTask::Create(const CreateArgs& args,
                                                             const HomeModel::TokensEarnedOpeningTaskModel& model) {
    auto task = Prepare<TokensEarnedOpeningTask>(args.Control, args.Material);
    task->model = model;
    task->playButton = args.PlayButton;
    task->seasonPassTray = args.SeasonPassTray;
    task->tokenDoublerPanel = args.TokenDoublerPanel;
    task->Build();
    return task;
}

void TokensEarnedOpeningTask::Build() {
    const auto& atlas = Atlases::Home::Instance;
    sfxModalLayerAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_LightDrop());
    modalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false});

    // The start is measured once, here, in this control's space. The play button must still be
    // showing its tokens, or the position it returns is zero.
    playButtonRewarder = BuildRewarder("playButton", playButton, playButton->GetTokenIconPosInSpaceOf(Transform()),
                                       atlas.Token_Earned(), model.NumTokensEarned());
    // Left empty otherwise; Execute takes the presence of this rewarder as the sign that there is
    // a second flight.
    if (model.WereDoublersUsed()) {
        tokenDoublerRewarder =
            BuildRewarder("tokenDoubler", tokenDoublerPanel, tokenDoublerPanel->GetTokenIconPosInSpaceOf(Transform()),
                          atlas.Token_Earned_Doubler(), model.DoublersUsed);
    }
}

TokensEarnedOpeningTask::Rewarder TokensEarnedOpeningTask::BuildRewarder(const std::string& name, Ref<Control> source,
                                                                         Engine::Vector2 startPos, Sprite sprite, int count) {
    // The flock has ten images whatever the count is; the label tells the real number.
    const auto flocker =
        TokenFlocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = Fill(), .Name = name + "Flocker"},
                              .Material = material,
                              .NumImages = 10,
                              .Sprite = sprite});
    const auto amount = Label::Create({.Control = {.Parent = this,
                                                   .Enabled = false,
                                                   .Layout = MiddleCenter().Pivot_MiddleLeft().Offset(startPos.x, startPos.y),
                                                   .Name = name + "RewardLabel"},
                                       .Text = Format("+{0}", count),
                                       .QdStyle = VtxLabelStyles::DisplayXXLItalic(),
                                       .Face = {1.5f},
                                       .Outline = {VtxColors::StrokeBlack, 3.5f},
                                       .VerticalAlignment = VerticalTextAlignment::Baseline});
    return {std::move(source), startPos, flocker, amount};
}

IPromise<> TokensEarnedOpeningTask::Execute() {
    HapticGenerator().Prepare();

    // The controls are raised before the layer comes in, so that they are not dimmed with the
    // rest.
    std::vector<Ref<HierarchyRestorer>> lifted{seasonPassTray->Surface(Owner()), Lift(playButtonRewarder)};
    if (tokenDoublerRewarder) {
        lifted.push_back(Lift(*tokenDoublerRewarder));
    }

    sfxModalLayerAnimateIn->Play();
    co_await modalLayer->AnimateIn(0.5f, 0.7f);
    co_await Wait(0.2f);

    // Not awaited: the count falls while the tokens fly, and the button's own change of state
    // follows later by itself.
    playButton->UpdateTokens(0.7f, model.TokensAvailable.NewValue, model.PlayButtonUnavailableModel);
    // Holds the flight begun last. With doublers it is replaced below, and only that second flight
    // is awaited.
    IPromise<> lastFlight = Animate(playButtonRewarder);
    FillTray();

    if (tokenDoublerRewarder) {
        // The wait is not the panel's: that is switched off when the last doubler went and there is none to buy.
        co_await Wait(0.87f);
        tokenDoublerPanel->UseDoublers(0.7f, model.DoublersAvailable.NewValue);
        lastFlight = Animate(*tokenDoublerRewarder);
    }

    co_await lastFlight;
    co_await Wait(0.4f);
    tokenDoublerPanel->RewardComplete();
    co_await modalLayer->AnimateOut(0.4f);

    // Undone in reverse, because each index was noted after the earlier controls had moved. If S,
    // P and X share a parent and S, then P, goes to the end, both were noted at 0: restoring P and
    // then S gives S, P, X again, while the other order gives P, S, X.
    for (auto restorer = lifted.rbegin(); restorer != lifted.rend(); ++restorer) {
        (*restorer)->RestoreSetting_OriginalSiblingIndex();
    }
}

// The flock and the label go to the end after the source has been raised, the label last, so that
// the number is drawn over the tokens.
Ref<HierarchyRestorer> TokensEarnedOpeningTask::Lift(const Rewarder& rewarder) {
    auto restorer = rewarder.Source->Surface(Owner());
    rewarder.Flocker->SetAsLastSibling();
    rewarder.Amount->SetAsLastSibling();
    return restorer;
}

IPromise<> TokensEarnedOpeningTask::Animate(const Rewarder& rewarder) {
    const Ref<Label>& amount = rewarder.Amount;
    // The label was laid out from its left edge; with the pivot in the middle it grows evenly to
    // both sides.
    amount->UpdatePivot(Pivot::MiddleCenter);
    amount->SetScaleF(0.6f);
    amount->Enable();
    amount->ScaleTo(1.4f, 1);
    // Fades from 0.8 to 1.4 s, ending together with the scaling, and then disables the label. The
    // rest of the 2 s move is not seen.
    amount->FadeTo(0.6f, 0, {.Delay = 0.8f, .DisableOnComplete = true});
    amount->MoveBy(2, {140, 300}, {.Easing = Ease::InQuad});

    // The promise covers the flock alone; the label finishes on its own.
    return rewarder.Flocker->Animate(rewarder.StartPos, seasonPassTray->GetTokenIconPosInSpaceOf(Transform()));
}

IPromise<> TokensEarnedOpeningTask::FillTray() {
    co_await Wait(0.7f); // Until the first token lands.

    const UpdatedSeasonRewardProgress& progress = model.SeasonRewardProgress;
    // With doublers the second flight starts 0.87 s after the first, so the bar fills from 0.7 to
    // 2.3 s instead of to 1.5 s. Both ends of the progress are given in the old tier's range, to
    // match the old length passed with them.
    seasonPassTray->UpdateProgress(model.WereDoublersUsed() ? 1.6f : 0.8f, progress.Old.Progress,
                                   progress.NewProgressInOldRange(), progress.Old.Length, progress.New.SeasonTierNumber);
}

} // namespace Quandrel::Games::Vtx::Screens::Home

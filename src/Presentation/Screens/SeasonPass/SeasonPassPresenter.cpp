/*
 * Turns taps on the season pass into use case calls and hands their results to the view, another
 * screen or the VIP popup. A request turns touch off first and works inside Try; touch comes back
 * when the view's animation ends or a box or popup closes, unless the screen is left. Collecting a
 * challenge also updates the model's completion status, which later daily requests are checked
 * against. The flag hasShownVipConversion remembers that Get VIP or the way to season 2 has
 * offered VIP, after which Back goes straight to Home.
 */
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"

#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/SeasonRewards.h"
#include "Application/UseCases/VipConversion.h"
#include "Domain/DomainMessages.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementModel.h"
#include "Presentation/Screens/SeasonBadgeUnlocked/SeasonBadgeUnlockedModel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassView.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Presentation/Screens/VipConversion/VipConversionTexts.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

using ReturnTarget = PowerPackOpening::PowerPackOpeningReturnTarget;

// A balance that rises from 100 to 140 becomes {100, 140}; the view takes the number of flying
// coins or gems from the difference, up to its own limit.
template <class Currency>
UpdatedField<int> BalanceOf(const BalanceUpdateSummary<Currency>& update) {
    return {update.OldBalance().Amount, update.NewBalance.Amount};
}

} // namespace

void SeasonPassPresenter::OnBind() {
    // Gains are left to the reward animations, which count the trays up.
    MessageBus()->SubscribeTo<HardCcyUpdated>(view, [view = view.Get()](const HardCcyUpdated& update) {
        if (update.IsSpend()) {
            view->UpdateHardCcy(update.NewBalance.Amount);
        }
    });
    // Spending 50 out of 200 reaches the tray as 150: the new balance is passed, not the change.
    MessageBus()->SubscribeTo<SoftCcyUpdated>(view, [view = view.Get()](const SoftCcyUpdated& update) {
        if (update.IsSpend()) {
            view->UpdateSoftCcy(update.NewBalance.Amount);
        }
    });
}

void SeasonPassPresenter::BackRequested() {
    DisableTouchInput();
    Try([&] {
        // Once the flag is set the use case is not asked at all, and Standard here means that
        // there is nothing to pitch.
        const VipConversionType type =
            hasShownVipConversion ? VipConversionType::Standard : Use<AppRequestsVipConversionTypeForPrompt>()->Execute(false);
        if (type == VipConversionType::Standard) {
            ReplaceAllScreensWithModelFrom<Home::HomeModelBuilder>();
            return;
        }

        // Only a pitch made on going back is reported here; those of GetVipRequested and
        // ConfirmSeason2 are not.
        Use<AppShowedVipConversionPrompt>()->Execute(type);
        OfferVip(type, [this] { EnableTouchInput(); });
    });
}

void SeasonPassPresenter::CollectBonusRewardRequested() {
    DisableTouchInput();
    Try([&] {
        const auto summary = Use<UserCollectsSeasonBonusReward>()->Execute();
        TransitionToModelFrom<PowerPackOpening::PowerPackOpeningModelBuilder>(summary, ReturnTarget::SeasonPass);
    });
}

void SeasonPassPresenter::CollectTierRewardRequested_Avatar(int tier, SeasonRewardKind kind,
                                                            const Ref<ISeasonPassAvatarRewardSource>& source) {
    DisableTouchInput();
    Try([&] {
        // The use case runs while the arguments are evaluated, so if it throws, the view has
        // neither lowered the tab's count nor started the animation.
        view->SeasonPassRewardCollected_Avatar(Use<UserCollectsSeasonTierReward_Avatar>()->Execute(tier, kind).Id, source);
    });
}

void SeasonPassPresenter::CollectTierRewardRequested_Badge(int tier, SeasonRewardKind kind) {
    DisableTouchInput();
    Try([&] {
        const auto summary = Use<UserCollectsSeasonTierReward_Badge>()->Execute(tier, kind);
        TransitionTo(BuildModel<SeasonBadgeUnlocked::SeasonBadgeUnlockedModelBuilder>(summary.SeasonNum));
    });
}

void SeasonPassPresenter::CollectTierRewardRequested_CurrencyHard(int tier, SeasonRewardKind kind,
                                                                  const Ref<ISeasonPassCurrencyRewardSource>& source) {
    DisableTouchInput();
    Try([&] {
        const auto summary = Use<UserCollectsSeasonTierReward_CcyHard>()->Execute(tier, kind);
        // The collection is already done by now; the animation only brings the tray from the old
        // balance to the new one.
        view->SeasonPassRewardCollected_CcyHard(BalanceOf(summary.Ccy), source);
    });
}

void SeasonPassPresenter::CollectTierRewardRequested_CurrencySoft(int tier, SeasonRewardKind kind,
                                                                  const Ref<ISeasonPassCurrencyRewardSource>& source) {
    DisableTouchInput();
    Try([&] {
        const auto summary = Use<UserCollectsSeasonTierReward_CcySoft>()->Execute(tier, kind);
        view->SeasonPassRewardCollected_CcySoft(BalanceOf(summary.Ccy), source);
    });
}

void SeasonPassPresenter::CollectTierRewardRequested_PowerPack(int tier, SeasonRewardKind kind) {
    DisableTouchInput();
    Try([&] {
        const auto summary = Use<UserCollectsSeasonTierReward_PowerPack>()->Execute(tier, kind);
        // The onboarding pack leads on to Home; any other pack brings the player back here.
        const ReturnTarget target = summary.IsOnboardingPowerPack ? ReturnTarget::Home : ReturnTarget::SeasonPass;
        TransitionToModelFrom<PowerPackOpening::PowerPackOpeningModelBuilder>(summary, target);
    });
}

void SeasonPassPresenter::GetVipRequested() {
    DisableTouchInput();
    // Set ahead of Try, so it holds even if the offer fails to open.
    hasShownVipConversion = true;
    Try([&] { OfferVip(Use<AppRequestsVipConversionTypeForPrompt>()->Execute(true), [this] { EnableTouchInput(); }); });
}

// The view reads these after opening, to shape the popup's labels over several frames. This opens
// nothing and leaves the flag alone, and an empty list gives the view nothing to shape.
std::vector<Label::CreateArgs> SeasonPassPresenter::VipOfferTexts() {
    if (model->Rewards.IsVip) {
        return {};
    }
    // Going back offers it only in the pitch that Get VIP would.
    const VipConversionType type = Use<AppRequestsVipConversionTypeForPrompt>()->Execute(true);
    return VipConversion::VipConversionTexts::Of(BuildModel<VipConversion::VipConversionModelBuilder>(type));
}

// Touch is still off when the popup closes, so onClose must either turn it on or leave the screen.
void SeasonPassPresenter::OfferVip(VipConversionType type, Callback<void(const PopupResult&)> onClose) {
    TryOpenPopup(ModelFrom<VipConversion::VipConversionModelBuilder>(type), {.OnClose = std::move(onClose)});
}

void SeasonPassPresenter::StartSeason2Requested() {
    DisableTouchInput();
    // Declining to skip the rewards cancels the awaited task, which ends ConfirmSeason2 early and
    // gives touch back here.
    TryAsync(Bind(this, &SeasonPassPresenter::ConfirmSeason2), {.OnTaskCanceled = [this] { EnableTouchInput(); }});
}

Task<> SeasonPassPresenter::ConfirmSeason2() {
    const auto verification = Use<AppRequestsSeason2StartVerification>()->Execute();
    if (verification.HasRewardsPending) {
        // Execution passes this point only if the player agrees to leave the pending rewards
        // behind.
        co_await view->PromptToSkipRewards();
    }

    if (!verification.ShouldPromptForVipConversion) {
        StartSeason2();
        co_return;
    }

    hasShownVipConversion = true;
    // The coroutine does not wait for the popup and has ended by the time it closes, so the
    // callback needs a Try of its own around StartSeason2.
    OfferVip(VipConversionType::LastChance, [this](const PopupResult& result) {
        const bool wasSkipped = result.As<bool>() == false;
        if (wasSkipped) {
            Try([this] { StartSeason2(); });
        } else {
            EnableTouchInput();
        }
    });
}

void SeasonPassPresenter::StartSeason2() {
    // Comes before the transition, so that a failure here leaves the player on this screen without
    // the announcement.
    Use<UserRequestsStartSeason2>()->Execute();

    const SeasonAnnouncement::SeasonAnnouncementModel announcement{.SeasonNum = 2};
    TransitionTo(announcement, announcement.WipeColor());
}

// Also called by UnlockChallengeRequested, for a challenge that turns out to be finished when it
// is unlocked.
void SeasonPassPresenter::CollectChallengeRewardRequested(int index, const std::string& challengeId) {
    DisableTouchInput();
    Try([&] {
        if (!RefuseIfSeasonComplete()) {
            ShowChallengeCollected(Use<UserCollectsChallengeReward>()->Execute_ForDaily(challengeId), index,
                                   &SeasonPassView::DailyChallengeRewardCollected);
        }
    });
}

void SeasonPassPresenter::CollectRewardRequested(int index, const std::string& challengeId) {
    DisableTouchInput();
    Try([&] {
        // Works on the season's challenges, and unlike the daily ones does not ask
        // RefuseIfSeasonComplete first.
        ShowChallengeCollected(Use<UserCollectsChallengeReward>()->Execute_ForSeason(challengeId), index,
                               &SeasonPassView::SeasonChallengeRewardCollected);
    });
}

void SeasonPassPresenter::UnlockChallengeRequested(int index, const std::string& challengeId) {
    const auto unlock = [&] {
        if (RefuseIfSeasonComplete()) {
            return;
        }

        const auto unlocked = Use<UserUnlocksChallenge>()->Execute(challengeId);
        // An empty result means that the player cannot afford the unlock; the box is given the gem
        // tray, and closing it turns touch on again.
        if (!unlocked) {
            return MessageBoxes::InsufficientFunds_ChallengeUnlock({this, &SeasonPassPresenter::EnableTouchInput},
                                                                   {view->HardCcyTraySurfaceable()});
        }
        const ActiveChallenge& challenge = unlocked->UnlockedChallenge;
        const bool isFinished = challenge.IsPendingCollection();
        // A finished challenge is not highlighted, because its collection follows as soon as the
        // unlock has been shown.
        const IPromise<> shown = view->ChallengeUnlocked(index, BuildModel<ChallengePanelModelBuilder>(challenge), !isFinished);
        if (isFinished) {
            // The index and id are copied, since the promise may settle after this method has
            // returned and its parameters are gone.
            shown.Then([self = Ref(this), index, challengeId] { self->CollectChallengeRewardRequested(index, challengeId); });
        }
    };

    DisableTouchInput();
    Try(unlock);
}

// On true the box is already up and will give touch back, so the caller must just stop; on false
// touch stays off and is the caller's to return.
bool SeasonPassPresenter::RefuseIfSeasonComplete() {
    if (model->IsSeasonComplete) {
        MessageBoxes::SeasonPass_SeasonComplete({this, &SeasonPassPresenter::EnableTouchInput});
    }
    return model->IsSeasonComplete;
}

void SeasonPassPresenter::ShowChallengeCollected(const UserCollectsChallengeRewardSummary& summary, int index,
                                                 ChallengeReceiver receiver) {
    // RefuseIfSeasonComplete reads this, so the collection that completes the season makes the
    // next daily request be refused.
    model->UpdateSeasonStatus(summary.IsSeasonComplete);

    const auto collected = ChallengeRewardCollectedModelBuilder::Build(
        index, BuildModel<ChallengePanelModelBuilder>(summary.Challenge), summary.PendingChallengesCount,
        summary.PendingRewardsCount, summary.SeasonRewardProgress);
    // The receiver picks the daily or the season tab's animation; both take the same model.
    std::invoke(receiver, *view, collected);

    // The list of tiers is rebuilt only when the tokens unlocked a reward. The view applies it at
    // once if the rewards tab is showing, otherwise a little later or when the player turns to
    // that tab.
    if (summary.SeasonRewardProgress.HasRewardUnlocked()) {
        view->UpdateRewards(BuildModel<SeasonPassRewardsModelBuilder>());
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

/*
 * Gathers what the season pass screen shows into one `SeasonPassModel`, read from the user's
 * profile when `Build` is called. Progress, challenges, rewards and timer are each made by a
 * helper or a builder of their own, and the rest is copied straight from the profile. The counts
 * of challenges to collect are worked out from the stored panels on each call.
 */
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

#include "Application/UseCases/Onboarding.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/Profile/UserProfile.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

int CountReadyToCollect(const std::vector<ChallengePanelModel>& panels) {
    return static_cast<int>(std::ranges::count(panels, ChallengePanelModel::State::ReadyToCollect, &ChallengePanelModel::Status));
}

ProgressBarModel ProgressOf(const UserProfile& profile) {
    const SeasonRewardProgress progress = profile.SeasonRewardProgress();

    // A completed season shows a full bar whatever the profile's own progress is: with a length of
    // 100 and a progress of 30, it yields 100.
    return {.IsMaxTier = profile.SeasonTier().IsMaxTier,
            .IsSeasonComplete = profile.IsSeasonComplete(),
            .MaxTokens = progress.Length,
            .Progress = profile.IsSeasonComplete() ? progress.Length : progress.Progress,
            .Tier = profile.SeasonTier().Number};
}

} // namespace

int SeasonPassModel::ChallengesPendingCollectionCount() const {
    return CountReadyToCollect(Challenges_Daily.Challenges);
}

int SeasonPassModel::SeasonChallengesPendingCollectionCount() const {
    return CountReadyToCollect(Challenges_Season.Challenges);
}

SeasonPassModelBuilder& SeasonPassModelBuilder::AnimateForVipPurchase() {
    // Stays set, so each later `Build` of this builder carries it too.
    animateForVipPurchase = true;
    return *this;
}

SeasonPassModel SeasonPassModelBuilder::Build(SeasonPassTab openOnTab) const {
    const auto profile = Profile();

    SeasonPassModel model;
    // Assigns just the progress bar part of the model; the remaining fields are filled one by one
    // below.
    static_cast<ProgressBarModel&>(model) = ProgressOf(*profile);
    model.AnimateForVipPurchase = animateForVipPurchase;
    model.Challenges_Daily = {Construct<ChallengePanelModelBuilder>()->Build_Daily(profile->Challenges_Daily().Actives()),
                              profile->NextDayResetTime()};
    model.Challenges_Season = BuildSeasonChallenges();
    model.HardCcyBalance = profile->Wallet().Hard().Amount;
    // The onboarding status is asked only when the screen opens on the rewards.
    model.HighlightFirstPowerPack =
        openOnTab == SeasonPassTab::Rewards && Use<OnboardingStatus>()->IsFirstPowerPackPendingCollection();
    model.OpenOnTab = openOnTab;
    model.ProfileTray = {.Name = profile->Name(), .AvatarId = profile->SelectedAvatar(), .LegendStatus = profile->LegendStatus()};
    model.Rewards = BuildModel<SeasonPassRewardsModelBuilder>();
    model.SeasonNum = profile->SeasonNum();
    model.SoftCcyBalance = profile->Wallet().Soft().Amount;
    model.Timer = BuildTimer();
    return model;
}

SeasonPassChallengesModel_Season SeasonPassModelBuilder::BuildSeasonChallenges() const {
    std::vector<ActiveChallenge> challenges = Profile()->Challenges_Season().Actives();
    // Sorts a copy by slot, leaving the profile's order alone; challenges with equal slots keep
    // their order.
    std::ranges::stable_sort(challenges, {}, &ActiveChallenge::Slot);

    return {Construct<ChallengePanelModelBuilder>()->Build_Season(challenges), Profile()->SeasonNum()};
}

std::optional<SeasonTimerModel> SeasonPassModelBuilder::BuildTimer() const {
    const std::optional<DateTime> refreshTime = Profile()->SeasonRefreshTime();
    // Without a refresh time there is no timer at all, instead of one with an empty date.
    if (!refreshTime) {
        return std::nullopt;
    }
    // The season is final when its number is that of the last one in the repo.
    return SeasonTimerModel{.IsFinalSeason = Profile()->SeasonNum() == Resolve<SeasonRepo>()->Last().Number,
                            .RefreshTime = *refreshTime};
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

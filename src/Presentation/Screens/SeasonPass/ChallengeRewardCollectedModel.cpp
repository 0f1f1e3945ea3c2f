/*
 * Turns the season's progress before and after a challenge into the one or two runs of tokens to
 * be shown, and passes the other values through.
 */
#include "Presentation/Screens/SeasonPass/ChallengeRewardCollectedModel.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

ProgressModel ProgressIn(const SeasonRewardProgress& tier, UpdatedField<int> progress) {
    return {.IsMaxTier = tier.IsMaxTier,
            .IsSeasonComplete = tier.IsSeasonComplete,
            .MaxTokens = tier.Length,
            .Progress = progress,
            .Tier = tier.SeasonTierNumber};
}

} // namespace

ChallengeRewardCollectedModel
ChallengeRewardCollectedModelBuilder::Build(int panelIndex, ChallengePanelModel panelModel, int pendingChallengesCount,
                                            UpdatedField<int> pendingRewardsCount,
                                            const UpdatedSeasonRewardProgress& seasonRewardProgress) {
    const auto& [before, after] = seasonRewardProgress;

    // The old tier gets only the progress that falls in its own range, and a second run exists
    // only if a reward was unlocked. That one starts from nothing: if the new tier now holds 30
    // tokens, NextTier goes from 0 to 30.
    return {.CurrentTier = ProgressIn(before, {before.Progress, seasonRewardProgress.NewProgressInOldRange()}),
            .NextTier =
                seasonRewardProgress.HasRewardUnlocked() ? std::optional(ProgressIn(after, {0, after.Progress})) : std::nullopt,
            .NewPanelModel = std::move(panelModel),
            .PanelIndex = panelIndex,
            .PendingChallengesCount = pendingChallengesCount,
            .PendingRewardsCount = pendingRewardsCount};
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

#pragma once

#include "Application/UseCases/RewardAds.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"

#include <optional>

namespace Quandrel::Games::Vtx {
class NavFooterRight;
class SimpleModalLayer;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::MatchResults {

class MatchResultsPresenter;
class PerformanceBonusPrompt;
class ResultsPanel;
class RewardAnimation;
class StarEventAward;
class StarPointsAnimator;
class WinStreakPanel;

/// The player in the upper half and the opponent in the lower, with the score between them.
class MatchResultsView final : public ViewOf<MatchResultsModel, MatchResultsPresenter> {
public:
    /// The star points have arrived.
    void ModelUpdated();
    void HidePerforanceBonusPrompt();
    /// Rejected with `AnimationAborted` when a reward hands over to another screen.
    IPromise<> RewardPerformanceBonus(RewardsModel rewards, std::optional<UserWatchedRewardAdChallengeSummary> challengeSummary);

private:
    using Player = MatchResultsModel::Player;

    /// Over three frames.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;

    bool HasWon(const Player& player) const { return player.PlayerNum == model->Winner().PlayerNum; }
    void BuildBackgrounds();
    void BuildWinnerGlow();
    void BuildCharacter(const Player& player);
    void BuildPlinthSparkles(const Ref<Control>& plinth);
    void BuildNameTray(const Player& player);
    Ref<StarEventAward> BuildStatsPanel(const Player& player);
    void BuildResultsPanel(const Player& player);
    void BuildScore();
    void BuildPerformanceBonusPrompt();
    /// An animation that plays at once makes most of its parts in the frames of its start.
    Ref<RewardAnimation> CreateRewardAnimation(const RewardsModel& rewards, bool playingAtOnce);

    IPromise<> AnimateIn(float delay);
    /// A reward that has played, hidden at once and disposed of a part a frame.
    IPromise<> DisposeOverFrames(Ref<RewardAnimation> animation);
    IPromise<> AnimateBanners();
    void Finish(float footerDelay);
    void ShowRewardAdChallengeUpdate(const UserWatchedRewardAdChallengeSummary& summary);

    Ref<QdMaterial> commonMat;
    Ref<NavFooterRight> navFooter;
    Ref<SimpleModalLayer> performanceBonusModalLayer;
    Ref<PerformanceBonusPrompt> performanceBonusPrompt;
    Ref<ResultsPanel> resultsPanel_Loser;
    Ref<ResultsPanel> resultsPanel_Winner;
    Ref<RewardAnimation> rewardAnimation;
    Ref<StarPointsAnimator> starPointsAnimator;
    Ref<WinStreakPanel> winStreakPanel;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults

#pragma once

#include "Application/Messages/StarLeagueMessages.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"

#include <exception>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

class MatchResultsView;

/// Collects the match's star points, offers the performance bonus and leads on. The match itself is already paid for.
class MatchResultsPresenter final : public Presenter<MatchResultsModel, MatchResultsView> {
public:
    void CharacterUnlockRequested(CharacterId characterId);
    void LeagueUnlockRequested(UnlockedLeague unlockedLeague);
    void NextRequested();
    void PerformanceBonus_SkipRequested();
    void PerformanceBonus_WatchRequested();
    void PowerPackOpenRequested(const PowerPackLevelUpRewardModel& rewardModel);

private:
    void OnBind() override;
    void PrepareStarPoints();
    void OnStarPointsUpdated(const StarPointsUpdated& message);
    void OnStarPointsUpdateFailed();
    void GoHome();
    Task<> ShowInterstitialAd();
    Task<> WatchPerformanceBonusAd(Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults

#pragma once

#include "Application/Messages/StarLeagueMessages.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"

#include <exception>

namespace Quandrel::Games::Vtx::Screens {
namespace Home {
struct HomeModel;
} // namespace Home
namespace Matchmaking {
struct MatchmakingModel;
} // namespace Matchmaking
} // namespace Quandrel::Games::Vtx::Screens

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
    // The next screen's models, made once the wipe has begun to close.
    Home::HomeModel HomeModel() const;
    Matchmaking::MatchmakingModel OnboardingMatchmakingModel() const;
    Task<> ShowInterstitialAd();
    Task<> WatchPerformanceBonusAd(Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults

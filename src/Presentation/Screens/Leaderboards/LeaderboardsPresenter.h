#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsModel.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"

#include <memory>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {
struct UserCollectsCompetitionPrizeSummary;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

class LeaderboardsView;

/// Loads both boards, pays out a prize and opens the players' cards.
class LeaderboardsPresenter final : public Presenter<LeaderboardsModel, LeaderboardsView> {
public:
    void BackRequested();
    void CollectPrizeRequested();
    void SocialProfile_AllTime_Requested(const std::string& userId);
    void SocialProfile_Weekly_Requested(const std::string& userId);

private:
    void OnBind() override;
    void OnLoaded(const GetLeaderboardsResponse& response);
    void OnLoadFailed();

    void RevealPrize(const UserCollectsCompetitionPrizeSummary& summary);
    void UnableToCollectPrize();

    /// Null, and logged, until the boards have loaded.
    const GetLeaderboardsResponse* LoadedBoards() const;
    void SocialProfileRequested(const std::string& userId, const ShownLeaderboard& board);
    /// Logs why when there is none.
    std::optional<ScreenModel> TryBuildCard(const std::string& userId, const ShownLeaderboard& board) const;

    std::shared_ptr<LeaderboardsDataModel> dataModel; ///< Shared with the view; null until the boards have loaded.
    /// Holds the boards once loaded, which the players' cards are made from: the screen reads them where they are.
    Task<Result<GetLeaderboardsResponse>> loading;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards

#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

class MatchmakingView;

/// Requests the match, and leads into it or back home.
class MatchmakingPresenter final : public Presenter<MatchmakingModel, MatchmakingView> {
public:
    /// The match stays requested.
    void BackRequested();
    void ErrorAcknowleged();
    void MatchRequestedAsync();
    void PlayRequested();
    void ReadyToShowUser();
    void SwitchArenaRequested();

private:
    void GoHome();
    /// Runs a step on the way to the match. Its failure ends the search.
    void TryStep(const Action& step);

    std::optional<UserRequestsMatchSummary> summary;
    bool useCoachsArena = false;
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking

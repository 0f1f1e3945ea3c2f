#pragma once

#include "Core/Ids.h"
#include "Game/MatchBuilder.h"
#include "Presentation/Frame/ServiceAccess.h"

namespace Quandrel::Games::Vtx {

struct UserRequestsMatchSummary;

/// Opens the match screen: what the match is played with, and how it is shown.
struct MatchModel : Game::MatchSetup {
    Vtx::ArenaId ArenaId = Vtx::ArenaId::Coach;
    bool GuidanceEnabled = false; ///< The buttons, the vignette and the commentary tell player 1 which shot to play.
    bool ShowMissionNotifications = false;
};

/// Makes the model of the match that the player has asked for.
class MatchModelBuilder final : public ModelBuilder {
public:
    MatchModel Build(const UserRequestsMatchSummary& summary) const;

    /// Holds for every later `Build`.
    void UseCoachsArena() { useCoachsArena = true; }

private:
    bool useCoachsArena = false;
};

} // namespace Quandrel::Games::Vtx

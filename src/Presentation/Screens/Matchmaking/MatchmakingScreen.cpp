#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Matchmaking/MatchmakingPresenter.h"
#include "Presentation/Screens/Matchmaking/MatchmakingView.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

/// Stands before every match: finds the opponent and lets the two characters have a word.
class MatchmakingScreen final : public ScreenOf<MatchmakingView> {};

const ScreenRegistration<MatchmakingScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking

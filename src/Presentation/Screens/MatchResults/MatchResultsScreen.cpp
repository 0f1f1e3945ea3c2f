#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/MatchResults/MatchResultsPresenter.h"
#include "Presentation/Screens/MatchResults/MatchResultsView.h"

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// Follows every match: who won, how they played and what it earned.
class MatchResultsScreen final : public ScreenOf<MatchResultsView> {};

const ScreenRegistration<MatchResultsScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::MatchResults

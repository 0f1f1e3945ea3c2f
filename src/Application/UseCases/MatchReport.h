#pragma once

#include "Application/UseCases/StarLeague.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

class RemoteMatchContext;

/// Sends a finished match to the game service in the background. The star points that come back are written into the
/// match's context and broadcast, so the results screen gets them whether it looks before or after they arrive.
class AppReportsMatch : public StarLeagueUseCase {
public:
    using StarLeagueUseCase::StarLeagueUseCase;
    /// False when the service never heard of the match, so that there is nothing to report.
    bool Execute(const MatchResults& results);

private:
    Task<> Report(MatchResults results, Ref<RemoteMatchContext> context);
    /// Tells the results screen that no star points are coming.
    void Fail(RemoteMatchContext& context) const;
};

} // namespace Quandrel::Games::Vtx

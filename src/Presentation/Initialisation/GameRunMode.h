#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Games.Core.Engine/IRunMode.h"

namespace Quandrel::Games::Vtx {

/// Takes the app from the loading screen to its first screen, at launch and after every restart.
class GameRunMode final : public IRunMode, public ServiceAccess {
public:
    /// The loading screen stays for `delay` after the profile is ready. A failure says so, and offers to start again unless
    /// the start before failed too.
    Task<> Start(TimeSpan delay) override;

    /// Activates the remote configuration that has been fetched meanwhile, and starts again.
    Task<> Restart() override;

private:
    Task<> Load(TimeSpan delay);

    /// False when this release is too old to go on, for the servers or for the stored profile.
    Task<bool> TryStartSession();

    Task<> OpenFirstScreen();
    Task<> OpenHomeScreen();

    int restartCount = 0;
    int failedStarts = 0; ///< One after another.
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/IRunMode.h"

#include <optional>

namespace Quandrel::Games::Vtx {

class AppStarts;
class UserProfile;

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

    /// The stored profile, null when there is none, or nothing when this release is too old to go on, for the servers or
    /// for the stored profile.
    Task<std::optional<Ref<UserProfile>>> TryLoadProfile(Ref<AppStarts> starts);

    Task<> OpenFirstScreen();
    Task<> OpenHomeScreen();

    int restartCount = 0;
    int failedStarts = 0; ///< One after another.
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Quandrel.Core/Localisation/Locale.h"

#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

/// The application has gone to the background.
struct AppPaused {};

/// The application has come back to the foreground.
struct AppResumed {};

/// Asks whether the app may restart after a long pause. Any handler can object.
class AppRestartRequested {
public:
    bool IsVetoed() const { return isVetoed; }
    const std::string& VetoReason() const { return vetoReason; }
    const std::string& VetoSource() const { return vetoSource; }

    /// Const, because handlers receive every message as const. The last veto's words stand.
    void Veto(std::string source, std::string reason) const {
        isVetoed = true;
        vetoSource = std::move(source);
        vetoReason = std::move(reason);
    }

private:
    mutable bool isVetoed = false;
    mutable std::string vetoReason;
    mutable std::string vetoSource;
};

/// Nobody objected to the restart, which follows at once.
struct AppRestarting {};

/// Starts the app again from its loading screen, in another language when one is given.
struct RestartApp {
    std::optional<Quandrel::Locale> Locale;
};

/// The app is asking for permission to post notifications.
struct SysNotificationAuthorizationRequested {};

} // namespace Quandrel::Games::Vtx

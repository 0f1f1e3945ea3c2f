#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Core/Logging/ILogAppender.h"

#include <optional>
#include <string>

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games::Vtx {

/// What a program hands to the game's start-up.
struct LaunchArgs {
    Ref<Infrastructure::GameSettings> Settings;
    std::string DeviceId;

    // For the driver and the tests.
    std::optional<Locale> Language;              ///< In place of the player's choice.
    Ref<ILogAppender> LogObserver;               ///< Receives every entry too.
    Callback<void(ContainerBuilder&)> Overrides; ///< Registers last, so its services count.
};

} // namespace Quandrel::Games::Vtx

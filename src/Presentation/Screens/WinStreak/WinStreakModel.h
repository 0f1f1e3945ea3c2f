#pragma once

#include "Core/Currency.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/WinStreakModels.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Time/Clock.h"

#include <optional>

namespace Quandrel::Engine {
class SceneObject;
} // namespace Quandrel::Engine

namespace Quandrel::Games::Vtx::Screens::WinStreak {

/// Lifts the opener's gem tray into the popup, and gives the action that puts it back.
using GemTrayLifter = Callback<Action(Engine::SceneObject& popup)>;

/// A shield that is protecting the streak.
struct ActiveWinStreakShieldModel {
    DateTime EndTime;

    /// What is left of it; not above zero once it has run out.
    TimeSpan Duration() const { return EndTime - UtcClock::Now(); }
};

/// A shield on offer.
struct GetWinStreakShieldModel {
    bool CanWatchAd = false;
    TimeSpan Duration;
    HardCcy Price;
};

/// The running win-streak event. A shield can be running while the next one is on offer.
struct WinStreakModel {
    std::optional<ActiveWinStreakShieldModel> ActiveShield;
    int BonusPct1 = 0;
    int BonusPct2 = 0;
    int BonusPct3 = 0;
    DateTime EndTime;
    std::optional<GetWinStreakShieldModel> GetShield;
    WinStreakMeterModel Meter;
    GemTrayLifter SurfaceGemTray; ///< May be empty.

    void ShieldActivated(DateTime endTime) { ActiveShield = {endTime}; }
};

class WinStreakModelBuilder final : public ModelBuilder {
public:
    /// None when no event is running.
    std::optional<WinStreakModel> Build(GemTrayLifter surfaceGemTray = nullptr) const;
};

} // namespace Quandrel::Games::Vtx::Screens::WinStreak

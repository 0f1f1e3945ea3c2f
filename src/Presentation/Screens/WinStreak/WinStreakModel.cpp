/*
 * Turns the status of the event into the model that the popup is built from, with bonuses as
 * percentages and the progress and three targets gathered into one meter. A caller must check the
 * result, since an inactive event is logged as an error and gives an empty one.
 */
#include "Presentation/Screens/WinStreak/WinStreakModel.h"

#include "Application/UseCases/AdRules.h"
#include "Application/UseCases/WinStreak.h"
#include "Presentation/Models/WinStreakHelper.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::WinStreak {

std::optional<WinStreakModel> WinStreakModelBuilder::Build(GemTrayLifter surfaceGemTray) const {
    const auto summary = Use<AppRequestsWinStreakEventStatus>()->Execute();
    if (!summary.IsActive) {
        QdLog::Error("Unable to WinStreakModelBuilder.Build when the event is not active.");
        return std::nullopt;
    }

    const auto helper = Resolve<WinStreakHelper>();
    WinStreakModel model{.BonusPct1 = helper->BonusToPct(summary.Level1.Bonus),
                         .BonusPct2 = helper->BonusToPct(summary.Level2.Bonus),
                         .BonusPct3 = helper->BonusToPct(summary.Level3.Bonus),
                         .EndTime = summary.EndTime,
                         .Meter = {summary.Progress, summary.Level1.Target, summary.Level2.Target, summary.Level3.Target},
                         .SurfaceGemTray = std::move(surfaceGemTray)};

    // The two checks are independent, so the model can hold a running shield, an offer, both or
    // neither.
    const auto& shield = summary.Shield;
    if (shield.IsActive) {
        model.ShieldActivated(shield.EndTime);
    }
    if (shield.AvailableToPurchase) {
        // Whether an advert can be watched is asked only when there is an offer to show it on.
        model.GetShield = {Use<CanUserWatchAdForWinStreakShield>()->Execute(), shield.Duration, shield.Price};
    }
    return model;
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak

#include "Application/UseCases/WinStreak.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/Reports.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <string>

namespace Quandrel::Games::Vtx {

WinStreakEventStatusSummary AppRequestsWinStreakEventStatus::Execute() {
    const auto event = Profile()->WinStreakEvent().TryGetActive();
    if (!event) {
        return {};
    }

    const DateTime now = UtcClock::Now();
    const WinStreakActiveShield& shield = event->Shield;
    return {
        .IsActive = true,
        .Bonus = event->CurLevel().Bonus,
        .EndTime = event->EndTime,
        .Level1 = event->Level1,
        .Level2 = event->Level2,
        .Level3 = event->Level3,
        .Progress = event->Progress,
        .Shield = {.AvailableToPurchase = event->EndTime - now >= shield.Duration,
                   .Duration = shield.Duration,
                   .EndTime = shield.EndTime.value_or(DateTime::MinValue),
                   .IsActive = shield.EndTime && now < *shield.EndTime,
                   .Price = shield.Price},
    };
}

Bought<UserPurchasesWinStreakShieldSummary> UserPurchasesWinStreakShield::Execute() {
    const auto summary =
        ReportingShortfall(*Analytics(), std::string(WinStreakActiveShield::Sku), VirtualCcySpendSite::WinStreakEvent,
                           [&] { return Profile()->PurchaseWinStreakShield(); });
    if (!summary) {
        return summary;
    }
    Profile()->Save();

    Analytics()->WinStreakShieldPurchase(summary->Price);
    return summary;
}

} // namespace Quandrel::Games::Vtx

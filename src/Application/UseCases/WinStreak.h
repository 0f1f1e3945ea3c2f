#pragma once

#include "Application/UseCases/Summaries/WinStreakSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Summaries/PurchaseSummaries.h"

namespace Quandrel::Games::Vtx {

class AppRequestsWinStreakEventStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    WinStreakEventStatusSummary Execute();
};

using UserPurchasesWinStreakShieldSummary = PurchaseWinStreakShieldSummary;

/// Buys the running event's shield with gems.
class UserPurchasesWinStreakShield : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserPurchasesWinStreakShieldSummary> Execute();
};

} // namespace Quandrel::Games::Vtx

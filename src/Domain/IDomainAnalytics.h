#pragma once

#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx {

/// The analytics events that the domain raises itself.
class IDomainAnalytics : public virtual Object {
public:
    virtual void SpendEvaluationComplete(SpendProfile spendProfile) = 0;
    virtual void WinStreakEventExpired(int maxWinStreak, int resetCount) = 0;
};

} // namespace Quandrel::Games::Vtx

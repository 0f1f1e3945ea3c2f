#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

/// A service that is switched on once, before the first screen opens.
class IRunningService : public virtual Object {
public:
    /// Whatever the service subscribes to joins the scope, so the scope's end stops it.
    virtual void Start(const Ref<IScope>& scope) = 0;
};

// The names under which the container holds the running services that have no operations of their own.
class IAdsService : public virtual IRunningService {};
class IAppRestartService : public virtual IRunningService {};
class IAttributionService : public virtual IRunningService {};
class IPurchasingService : public virtual IRunningService {};
class IRunningAnalyticsService : public virtual IRunningService {};
class IRunningNotificationService : public virtual IRunningService {};
class IUserProfileStorageService : public virtual IRunningService {};

} // namespace Quandrel::Games::Vtx

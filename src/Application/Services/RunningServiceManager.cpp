/*
 * Starts the running services one after another on a shared scope, yielding twice on the way, and
 * creates the point of sale last. Each service is resolved, stored and started inside its own
 * guard, which is why one failure does not end the sequence.
 */
#include "Application/Services/RunningServiceManager.h"

#include "Application/Services/ActivityMonitoringService.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Application/Services/StoreSocial.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

namespace Quandrel::Games::Vtx {

// The scope is taken by value because the coroutine goes on after its first yield, when a
// reference to the caller's variable could dangle.
Task<> RunningServiceManager::Start(Ref<IScope> scope) {
    StartService<IAppRestartService>(scope);
    StartService<IPurchasingService>(scope);
    co_await Task<>::Yield();
    StartService<IUserProfileBackupService>(scope);
    co_await Task<>::Yield();
    StartService<IUserProfileStorageService>(scope);
    StartService<IAttributionService>(scope);
    StartService<IAdsService>(scope);
    StartService<IRunningAnalyticsService>(scope);
    StartService<IRunningNotificationService>(scope);
    StartService<IStoreSocialService>(scope);
    StartService<ActivityMonitoringService>(scope);

    // The store delivers unfinished purchases by itself, so the point of sale must listen before anybody asks for it.
    TryOrLog("Unable to open the point of sale.", [&] { container.Lock()->ResolveOptional<IPointOfSale>(); });
}

template <class Service>
void RunningServiceManager::StartService(const Ref<IScope>& scope) {
    TryOrLog("Unable to start service: name.", [&] {
        // The service is stored before it starts, so one whose Start throws still stays in the
        // list. If Resolve throws, nothing is added.
        IRunningService& service = *running.emplace_back(container.Lock()->Resolve<Service>());
        QdLog::Debug("Starting: " + ShortNameOf(typeid(service)));
        service.Start(scope);
    });
}

} // namespace Quandrel::Games::Vtx

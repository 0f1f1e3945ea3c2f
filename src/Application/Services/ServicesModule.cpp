/*
 * Tells the container which classes provide the services, analytics and account flows, and under
 * which interfaces they are found. Three types have a factory function, because they take a lambda
 * or need a step after creation; the rest are left to the container. The lambdas capture the use
 * case factory and fetch their use case when they are called, not when the object is made.
 */
#include "Application/Services/ServicesModule.h"

#include "Application/Analytics/AnalyticsAdapters.h"
#include "Application/Analytics/AnalyticsService.h"
#include "Application/Analytics/CloudAnalytics.h"
#include "Application/Analytics/QdAnalytics.h"
#include "Application/Flows/DeleteAccountFlow.h"
#include "Application/Flows/DisconnectFlow.h"
#include "Application/IAnalytics.h"
#include "Application/Services/ActivityMonitoringService.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Ads/AdsRegulator.h"
#include "Application/Services/Ads/AdsService.h"
#include "Application/Services/AppRestartService.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Services/Notifications/NotificationService.h"
#include "Application/Services/Notifications/Notifications.h"
#include "Application/Services/Notifications/SystemNotifications.h"
#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Application/Services/Purchasing/PointOfSale.h"
#include "Application/Services/Purchasing/PurchaseHandler.h"
#include "Application/Services/RunningService.h"
#include "Application/Services/RunningServiceManager.h"
#include "Application/Services/StoreSocial.h"
#include "Application/Services/StoreSocialService.h"
#include "Application/Services/UserBehaviourSink.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Domain/IDomainAnalytics.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx {

namespace {

Ref<CloudAnalytics> MakeCloudAnalytics(Container& container) {
    // The check runs the use case at each call, so it gives the onboarding state of that moment
    // instead of one fixed when the analytics was made.
    const auto isOnboardingComplete = [useCases = container.Resolve<UseCaseFactory>()] {
        return useCases->Get<OnboardingStatus>()->IsComplete();
    };
    return Make<CloudAnalytics>(container.Resolve<ICloudAnalyticsAdapter>(), isOnboardingComplete);
}

Ref<AnalyticsService> MakeAnalyticsService(Container& container) {
    const auto service = container.Create<AnalyticsService>();
    // This belongs to making the service, so it happens when the container builds the service and
    // not while the module loads.
    QdAnalytics::Initialise(service);
    return service;
}

Ref<DeleteAccountFlow> MakeDeleteAccountFlow(Container& container) {
    // The flow receives the deletion as a plain callback and so needs no knowledge of use cases.
    // Nothing is deleted until the flow calls it.
    const auto deleteLocalAccount = [useCases = container.Resolve<UseCaseFactory>()] {
        useCases->Get<UserDeletesLocalAccount>()->Execute();
    };
    return Make<DeleteAccountFlow>(container.Resolve<IAuthenticator>(), container.Resolve<IUserProfileBackupService>(),
                                   container.Resolve<IMessageBus>(), deleteLocalAccount);
}

} // namespace

void ServicesModule::Load(ContainerBuilder& builder) const {
    // IRunningServiceManager is an alias of this class, so it needs no name of its own here.
    builder.RegisterSingleton<RunningServiceManager>();
    builder.RegisterSingleton<AppRestartService, IAppRestartService>();
    // Registered under its class alone, which is the type RunningServiceManager asks for.
    builder.RegisterSingleton<ActivityMonitoringService>();
    // IRunningNotificationService is the name by which RunningServiceManager finds and starts it.
    // Without that name the service would not be started there.
    builder.RegisterSingleton<NotificationService, INotificationService, IRunningNotificationService>();
    builder.RegisterSingleton<SystemNotifications, ISystemNotifications>();
    // Both names must lead to one object: Initialise, called through the first, stores the profile
    // that ReportComplete updates when called through the second.
    builder.RegisterSingleton<StoreSocialService, IStoreSocialService, IAchievementReporter>();
    builder.RegisterSingleton<UserBehaviourSink, IUserBehaviourSink>();

    builder.RegisterSingleton<AdsRegulator, IAdsRegulator, IAdsRegulatorSink>();
    builder.RegisterSingleton<AdsService, IAdsService, IAdProvider, IAdsInitialiser>();
    builder.RegisterSingleton<PurchaseHandler, IPurchaseHandler>();
    // It must be a singleton because it holds the open purchase request. A second instance would
    // not know of a purchase begun through the first.
    builder.RegisterSingleton<PointOfSale, IPointOfSale>();

    builder.RegisterSingleton<NullAttributionAnalytics, IAttributionAnalytics>();
    builder.RegisterSingleton<CloudAnalytics>(&MakeCloudAnalytics);
    builder.RegisterSingleton<AnalyticsService, IAnalytics, IDomainAnalytics, IRunningAnalyticsService>(&MakeAnalyticsService);

    builder.RegisterInstance<DisconnectFlow>();
    builder.RegisterInstance<DeleteAccountFlow>(&MakeDeleteAccountFlow);
}

} // namespace Quandrel::Games::Vtx

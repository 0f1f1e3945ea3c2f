/*
 * Tells the container how to build the application's objects: first the registrations made here,
 * then those of ServicesModule.
 */
#include "Application/ApplicationModule.h"

#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/Services/ServicesModule.h"
#include "Application/Services/UserNameValidator.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Application/UseCases/VipConversion.h"
#include "Domain/Profile/PlayerName.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr int MinNameLength = 3;

void LoadUseCases(ContainerBuilder& builder) {
    builder.RegisterSingleton<UseCaseFactory>();
    builder.RegisterSingleton<RemoteMatchContextStore>();
    // Built by a lambda because its two length limits are plain numbers, which are passed here by
    // hand.
    builder.RegisterSingleton<UserNameValidator>([] { return Make<UserNameValidator>(MinNameLength, MaxPlayerNameLength); });

    builder.RegisterSingleton<LocalStarLeagueProvider>();
    builder.RegisterInstance<LocalStarLeagueFactory>();
    // Resolving a league goes through the singleton provider, so the provider's Get decides which
    // league is handed out. Code that needs the league can ask for it directly and need not know
    // the provider.
    builder.RegisterInstance<LocalStarLeague>(
        [](Container& container) { return container.Resolve<LocalStarLeagueProvider>()->Get(); });

    // Registered so that they can also be asked for in a constructor.
    builder.RegisterInstance<OnboardingStatus>();
    builder.RegisterInstance<SeasonAnnouncementStatus>();
    builder.RegisterInstance<VipConversionStatus>();
}

} // namespace

void ApplicationModule::Load(ContainerBuilder& builder) const {
    LoadUseCases(builder);
    builder.RegisterModule<ServicesModule>();
}

} // namespace Quandrel::Games::Vtx

/*
 * Tells the container how to make the configuration, sign-in, advert and analytics services. Load
 * calls one helper for each of the first three areas and registers analytics itself. The factories
 * take what they need from the container when they run, so types they resolve, such as
 * PlatformSdk, GameSettings and DeviceInfo, must be registered there too. Sign-in and its
 * launch-time read share one store scope, which ties those two registrations together.
 */
#include "Infrastructure/InfrastructureModule.h"

#include "Application/Config/VtxConfig.h"
#include "Application/Storage/EntryReadAhead.h"
#include "Infrastructure/Ads/AdsRegulatorStorage.h"
#include "Infrastructure/Ads/Sdk/SdkAdMediationAdapter.h"
#include "Infrastructure/Analytics/CloudAnalyticsAdapter.h"
#include "Infrastructure/Configuration/GameSettings.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/Flows/SignInFlow.h"
#include "Infrastructure/Flows/TutorialRestoreAccountFlow.h"
#include "Infrastructure/Sdk/PlatformSdk.h"
#include "Infrastructure/Security/PlatformAuthenticator.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

void RegisterConfiguration(ContainerBuilder& builder) {
    // The service is not built here but taken from the platform's SDK, so PlatformSdk must be
    // resolvable first.
    builder.RegisterSingleton<RemoteConfigService, RemoteConfigService, IRemoteConfigDataAccessor>(
        [](Container& container) { return container.Resolve<PlatformSdk>()->RemoteConfig(); });
    builder.RegisterSingleton<RemoteConfigData>();
    // One VtxConfig stands behind both config interfaces. It is given the RemoteConfigData
    // registered above, the same object that others resolve.
    builder.RegisterSingleton<VtxConfig, VtxConfig, IDomainConfig, ISeasonConfig>([](Container& container) {
        return Make<VtxConfig>(container.Resolve<RuntimeConfig>()->Version(), container.Resolve<RemoteConfigData>(),
                               container.Resolve<DeviceInfo>()->IsApplePlatform);
    });
}

// The authenticator gets a store of its own scope, and the read-ahead in RegisterSignIn must name
// the same scope to find its entries.
Ref<PlatformAuthenticator> MakeAuthenticator(Container& container) {
    return Make<PlatformAuthenticator>(
        container.Resolve<IQdPlatformAuth>(), container.Resolve<ISignInWithApple>(), container.Resolve<ISignInWithGoogle>(),
        container.Resolve<IMessageBus>(),
        container.Resolve<IScopedLocalNameValueStoreFactory>()->Create(PlatformAuthenticator::StoreScope));
}

// Serves both sign-in flows, as they start from the same services. A further flow fits if it can
// be constructed from RestoringSignInFlow::Services alone.
template <class Flow>
Ref<Flow> MakeFlow(Container& container) {
    return Make<Flow>(
        RestoringSignInFlow::Services{container.Resolve<IAuthenticator>(), container.Resolve<IUserProfileBackupService>(),
                                      container.Resolve<IMessageBus>(), container.Resolve<IUserProfileDtoMigrator>(),
                                      container.Resolve<ISaveUserProfileDto>(), container.Resolve<UserProfileMapper>()});
}

void RegisterSignIn(ContainerBuilder& builder) {
    // One object answers for all of these interfaces, so the code that signs in and the code that
    // asks for tokens or for the user's status see the same state.
    builder.RegisterSingleton<PlatformAuthenticator, PlatformAuthenticator, IAuthenticator, IIdTokenProvider,
                              IAuthenticationStatusProvider, ISignInAnonymously>(&MakeAuthenticator);
    // The backup's start asks whether the player must sign in again.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtLaunch>([](Container& container) {
        // Scope and key both come from PlatformAuthenticator. If either differed from what the
        // authenticator uses, the read would fetch an entry that it does not ask for.
        return Make<EntryReadAhead>(
            container.Resolve<IScopedLocalNameValueStoreFactory>()->Create(PlatformAuthenticator::StoreScope),
            PlatformAuthenticator::ReauthenticationKey);
    });
    builder.RegisterInstance<SignInFlow, ISignInFlow>(&MakeFlow<SignInFlow>);
    builder.RegisterInstance<TutorialRestoreAccountFlow, ITutorialRestoreAccountFlow>(&MakeFlow<TutorialRestoreAccountFlow>);
}

void RegisterAds(ContainerBuilder& builder) {
    using Adapter = SdkAdMediationAdapter;
    // The mediation and consent interfaces lead to one adapter.
    builder.RegisterSingleton<Adapter, Adapter, IAdMediationAdapter, IAdsConsentAdapter>([](Container& container) {
        const auto settings = container.Resolve<GameSettings>();
        // Both addresses are looked up by name in the game settings when the adapter is made, so
        // the keys here must match the entries there.
        const AdsEndpoints endpoints{settings->Text("ads.consentUrl"), settings->Text("ads.privacyPolicyUrl")};
        return container.Create<Adapter>(endpoints, container.Resolve<DeviceInfo>()->DeviceId);
    });
    // The same class is offered as storage and as something to read ahead at the start of a
    // session. Its values go through the encrypted store.
    builder.RegisterInstance<AdsRegulatorStorage, IAdsRegulatorStorage, IReadAheadAtSessionStart>(
        [](Container& container) { return Make<AdsRegulatorStorage>(container.Resolve<EncryptedLocalStore>()); });
}

} // namespace

void InfrastructureModule::Load(ContainerBuilder& builder) const {
    // The order of these calls does not matter to the factories: each takes a Container, so it
    // runs only once there is one to resolve from.
    RegisterConfiguration(builder);
    RegisterSignIn(builder);
    RegisterAds(builder);
    builder.RegisterSingleton<ICloudAnalyticsAdapter>(
        [](Container& container) { return Make<CloudAnalyticsAdapter>(container.Resolve<PlatformSdk>()->Analytics()); });
}

} // namespace Quandrel::Games::Vtx::Infrastructure

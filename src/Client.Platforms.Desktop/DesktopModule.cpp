#include "Client.Platforms.Desktop/DesktopModule.h"

#include "Client.Platforms.Desktop/Ads/StandInAdsSdk.h"
#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Client.Platforms.Desktop/Cloud/StandInAttribution.h"
#include "Client.Platforms.Desktop/Cloud/StandInCloudSdk.h"
#include "Client.Platforms.Desktop/Device/DesktopBridge.h"
#include "Client.Platforms.Desktop/Device/StandInGamesService.h"
#include "Client.Platforms.Desktop/SignIn/StandInAppleSignIn.h"
#include "Client.Platforms.Desktop/SignIn/StandInAuth.h"
#include "Client.Platforms.Desktop/Store/StandInStore.h"

namespace Quandrel::Games::Vtx::Desktop {

Ref<Infrastructure::PlatformSdk> CreateStandInSdk(const Ref<GameSettings>& settings) {
    return Make<Infrastructure::PlatformSdk>(Make<StandInCloudSdk>(settings));
}

void DesktopModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<Infrastructure::PlatformSdk>(
        [](Container& container) { return CreateStandInSdk(container.Resolve<GameSettings>()); });
    builder.RegisterSingleton<StandInAttribution, Infrastructure::IAttributionSdk>();
    builder.RegisterSingleton<StandInAuth, Infrastructure::IQdPlatformAuth>();
    builder.RegisterSingleton<StandInAppleSignIn, ISignInWithAppleAdapter>();

    builder.RegisterSingleton<DesktopBridge, IAndroidBridge>();
    builder.RegisterSingleton<StandInGamesService, Android::IGamesServiceSdk>();

    // Registered under its own type, with no interface, so users depend on this class directly.
    builder.RegisterSingleton<CardHost>();
    builder.RegisterSingleton<StoreListing>();
    // One store object answers to both interfaces, so adapter and purchasing service see the same
    // state.
    builder.RegisterSingleton<StandInStore, IStoreAdapter, IPurchasingService>();
    builder.RegisterSingleton<StandInAdsSdk, Infrastructure::IAdsSdk>();
    builder.RegisterSingleton<StandInAdsNetwork, Infrastructure::IAdsNetwork>();
}

} // namespace Quandrel::Games::Vtx::Desktop

/*
 * Reads the settings, the release, the locale and the account once, into a plain copy that does
 * not follow later changes.
 */
#include "Presentation/Screens/Settings/SettingsModel.h"

#include "Application/UseCases/AppUpdate.h"
#include "Application/UseCases/InterstitialAds.h"
#include "Presentation/Settings/SettingsStore.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

SettingsModel SettingsModelBuilder::Build() const {
    // Fetched once for three fields, so that the version, the environment and the pending update
    // come from the same summary.
    const ReleaseVersionSummary release = Use<AppRequestsReleaseVersionSummary>()->Execute();
    const auto settings = Resolve<SettingsStore>();

    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field goes in the same place in both.
    return {.Audio = settings->Audio(),
            .Env = release.Environment,
            .Haptics = settings->Haptics(),
            .IsApplePlatform = Resolve<DeviceInfo>()->IsApplePlatform,
            .SelectedLocale = Resolve<ILocaleProvider>()->Current(),
            .ShowAdsConsentButton = Use<AppRequestsCanShowAdsConsentDialog>()->Execute(),
            .SignedInWith = Resolve<IAuthenticator>()->AuthProvider(),
            .UpdateAvailable = release.AppHasUpdatePending(),
            .Version = release.Version.ToFourSegmentString()};
}

} // namespace Quandrel::Games::Vtx::Screens::Settings

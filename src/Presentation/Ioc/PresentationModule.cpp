/*
 * Registers the presentation layer's services with the container, and works out what the VIP
 * tracker needs to know about players from before it existed. Many types are registered by type
 * alone, while the tracker, the settings store and the locale manager get factories that run when
 * they are resolved. The two local stores are told apart by scope name, and for each a read-ahead
 * entry is registered next to the service that will ask for the value. The tracker's season comes
 * from the stored profile record, read through a callback.
 */
#include "Presentation/Ioc/PresentationModule.h"

#include "Application/Storage/EntryReadAhead.h"
#include "Application/Storage/ProfileStorage.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Presentation/Frame/FrameSetup.h"
#include "Presentation/Game/Hud/UmpireMessageFactory.h"
#include "Presentation/Game/MatchDebugFactory.h"
#include "Presentation/Initialisation/DebugHooks.h"
#include "Presentation/Initialisation/GameRunMode.h"
#include "Presentation/Models/PowerModel.h"
#include "Presentation/Models/SystemNotificationsModelBuilder.h"
#include "Presentation/Models/WinStreakHelper.h"
#include "Presentation/Models/WinStreakModels.h"
#include "Presentation/Resources/ModelLibrary.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Services/AttributionService.h"
#include "Presentation/Services/SystemServices.h"
#include "Presentation/Settings/SettingsStore.h"
#include "Presentation/Style/FontLibrary.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

namespace Quandrel::Games::Vtx {

namespace {

// Inclusive: a record of version 11 is still taken to predate the tracker, and one of version 12
// is not.
constexpr int LastVersionWithoutVipTracker = 11;
constexpr auto LocaleScope = "PersistentLocaleManager";
constexpr auto SettingsScope = "SettingsStore";

Ref<ILocalNameValueStore> ScopedStore(Container& container, const std::string& scope) {
    return container.Resolve<IScopedLocalNameValueStoreFactory>()->Create(scope);
}

// A user counts as new when no profile record exists yet; this is asked once, when the singleton
// is made.
Ref<VipRewardVersionTracker> MakeVipTracker(Container& container) {
    const bool isNewUser = !container.Resolve<ITestUserProfileDtoExistence>()->Execute();
    const auto loadRecord = container.Resolve<ILoadUserProfileDto>();
    // The record that the migration asks for is the one read ahead.
    const auto profile = container.Resolve<Infrastructure::FsUserProfileDtoStore>();
    // Both callbacks share ownership of what they use, so the tracker may call them after this
    // factory returns. The factory does not load the record itself.
    return Make<VipRewardVersionTracker>(
        container.Resolve<EncryptedLocalStore>(), isNewUser,
        [loadRecord] { return PresentationModule::GetSeasonNumForMiratingUser(*loadRecord); },
        [profile] { profile->ReadAhead(); });
}

} // namespace

void PresentationModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<FontLibrary>();
    builder.RegisterSingleton<ModelLibrary>();
    builder.RegisterSingleton<TextureLibrary>();

    builder.RegisterInstance<GameRunMode, IRunMode>();
    builder.RegisterInstance<NullDebugInit, IDebugInit>();
    builder.RegisterInstance<NullMatchDebugFactory>();
    RegisterFrame(builder, ControlContainer, PropContainer);
    builder.RegisterSingleton<UmpireMessageFactory, IUmpireMessageFactory>();

    builder.RegisterSingleton<AttributionService, IAttributionService, IAttributionAnalytics>();
    builder.RegisterSingleton<MonotonicClock, IMonotonicClock>();
    builder.RegisterInstance<OutsideWorld, IOutsideWorld>();
    builder.RegisterInstance<SystemNotificationsModelBuilder, Infrastructure::ISystemNotificationsModelBuilder>();
    builder.RegisterInstance<PowerModelBuilder>();
    builder.RegisterInstance<WinStreakBadgeModelBuilder>();
    builder.RegisterInstance<WinStreakHelper>();

    builder.RegisterSingleton<VipRewardVersionTracker>(&MakeVipTracker);
    builder.RegisterSingleton<SettingsStore, ISettingsStore, IAudioSettings>(
        [](Container& container) { return Make<SettingsStore>(ScopedStore(container, SettingsScope)); });
    // The controls are set up with whether the device may vibrate.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtLaunch>([](Container& container) {
        // The scope and key must match those that SettingsStore reads by, or the wrong entry is
        // fetched early.
        return Make<EntryReadAhead>(ScopedStore(container, SettingsScope), SettingsStore::HapticsKey);
    });
    // The supported locales are copied into the factory, which may run after this module is gone.
    builder.RegisterSingleton<PersistentLocaleManager, ILocaleManager, ILocaleProvider>(
        [locales = SupportedLocales](Container& container) {
            return Make<PersistentLocaleManager>(locales, Locale::EnglishUS, ScopedStore(container, LocaleScope),
                                                 [&] { return container.Resolve<ISystemAdapter>()->GetSystemCulture(); });
        });
    // Reads from the same scope as the locale manager above, under the key that the manager itself
    // declares.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtLaunch>([](Container& container) {
        return Make<EntryReadAhead>(ScopedStore(container, LocaleScope), PersistentLocaleManager::StoreKey);
    });
}

// Falls through to 1 on each path but one. A version 11 record whose season is 7 gives 7; a
// version 12 record gives 1 with a warning; an old record without a season gives 1 silently.
int PresentationModule::GetSeasonNumForMiratingUser(ILoadUserProfileDto& loadRecord) {
    try {
        const auto record = loadRecord.Execute().As<Infrastructure::UserProfileDto>();
        if (!record) {
            QdLog::Error("Unable to load user DTO version for temporary VIP migration.");
        } else if (record->ProfileVersion() > LastVersionWithoutVipTracker) {
            QdLog::Warning("Unable to determine user DTO version for temporary VIP migration.");
        } else if (const auto& season = record->Sections().Season) {
            return season->Number;
        }
    } catch (...) {
        // Catches throws of any type, so a failed load becomes a logged error and season 1.
        QdLog::Error("Unable to load user DTO data for temporary VIP migration.", std::current_exception());
    }
    return 1;
}

} // namespace Quandrel::Games::Vtx

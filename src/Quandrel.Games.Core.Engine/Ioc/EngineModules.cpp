/*
 * Registers the engine's services with the container, each as a singleton, in three modules that
 * can be loaded separately. Some are constructed from their type alone, others through a factory
 * that supplies arguments or an existing object.
 */
#include "Quandrel.Games.Core.Engine/Ioc/EngineModules.h"

#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core.Engine/Audio/AudioClipLoader.h"
#include "Quandrel.Games.Core.Engine/Components/LifetimeScopeProvider.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/FrameRateCalculator.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/QdEditor.h"
#include "Quandrel.Games.Core.Engine/IO/PackedFilesReader.h"
#include "Quandrel.Games.Core.Engine/IO/Sharing.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchController.h"
#include "Quandrel.Games.Core.Engine/Rendering/TextureLoader.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"
#include "Quandrel.Games.Core.Engine/Threading/MainThreadMarshaller.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

namespace Quandrel::Games {

void EngineGeneralModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<PackedFilesReader, IPackedFilesReader>();
    builder.RegisterSingleton<AudioClipLoader>();
    builder.RegisterSingleton<TextureLoader>();
    // Sharing through this adapter only writes a debug message, and its promise is already
    // resolved, so callers carry on as after a real share.
    builder.RegisterSingleton<NullSharingAdapter, ISharingAdapter>();
    // The culture code is read when the factory runs, so the locale manager must be registered and
    // its locale chosen by then. This module does not register it.
    builder.RegisterSingleton<TextProvider>(
        [](Container& container) { return Make<TextProvider>(container.Resolve<ILocaleManager>()->Current().CultureCode); });
    // `ITouchController` and `ITouchInput` are aliases of the classes, so resolving either name
    // finds these registrations without a separate interface type.
    builder.RegisterSingleton<TouchController>();
    builder.RegisterSingleton<TouchInput>();
    builder.RegisterSingleton<LifetimeScopeProvider>();
    builder.RegisterSingleton<MainThreadMarshaller<FrameTick>>();
}

void DeviceModule::Load(ContainerBuilder& builder) const {
    constexpr std::size_t FrameRateSamples = 30;

    // Takes the object from `Instance()` instead of constructing one.
    builder.RegisterSingleton<DeviceInfo>([] { return DeviceInfo::Instance(); });
    builder.RegisterSingleton<DeviceScreen>([] { return DeviceScreen::Instance(); });
    builder.RegisterSingleton<FrameRateCalculator>([=] { return Make<FrameRateCalculator>(std::size_t{FrameRateSamples}); });
}

void DiagnosticsModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<NullQdEditor>();
}

} // namespace Quandrel::Games

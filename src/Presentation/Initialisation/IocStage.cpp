/*
 * Builds the container from three layers of registrations: the modules, the objects that earlier
 * stages left in the context, and the launch's overrides. A later layer can replace services of an
 * earlier one. The result joins the root scope, and a lifetime scope begun on it goes into the
 * context, through which the rest of the start-up resolves. The camera, canvases, world, transport
 * and platform SDK have to be in the context before this runs.
 */
#include "Application/ApplicationModule.h"
#include "Client.Platforms.Android/AndroidModule.h"
#include "Client.Platforms.Desktop/DesktopModule.h"
#include "Domain.Static/DomainStaticModule.h"
#include "Domain/DomainModule.h"
#include "Game/Ioc/GeneralModule.h"
#include "Infrastructure/GameService/GameServiceModule.h"
#include "Infrastructure/InfrastructureModule.h"
#include "Infrastructure/Storage/StorageModule.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Initialisation/Stages.h"
#include "Presentation/Ioc/PresentationModule.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core.Engine/Audio/AudioSettings.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Components/LifetimeScopeProvider.h"
#include "Quandrel.Games.Core.Engine/Ioc/EngineModules.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidModule.h"
#include "Quandrel.Games.Core/Ioc/GeneralModule.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

namespace {

/// Of two registrations of a service the later counts, so the order matters.
void RegisterModules(ContainerBuilder& builder, const InitContext& context) {
    builder.RegisterModule<Games::GeneralModule>();
    builder.RegisterModule<DiagnosticsModule>();
    builder.RegisterModule<EngineGeneralModule>();
    builder.RegisterModule<DeviceModule>();
    builder.RegisterModule<DomainStaticModule>();
    builder.RegisterModule<DomainModule>();
    builder.RegisterModule<ApplicationModule>();
    builder.RegisterModule<Infrastructure::InfrastructureModule>();
    builder.RegisterModule<Infrastructure::GameServiceModule>();
    builder.RegisterModule<Infrastructure::StorageModule>(context.Launch.Settings->DataDir());
    // These references are read now, while registering, so the UI stage must have filled them.
    builder.RegisterModule<PresentationModule>(context.World, context.SafeAreaCanvas, context.SupportedLocales);
    builder.RegisterModule<Games::AndroidModule>();
    builder.RegisterModule<Game::GeneralModule>();
    builder.RegisterModule<Android::AndroidModule>();
    // Last of the modules, so for a service that an Android module registers too, the desktop's
    // one counts.
    builder.RegisterModule<Desktop::DesktopModule>();
}

// Passed to the container as a factory, since the player needs the clip library and the bus, which
// are resolved from it. The subscription goes into the registered IScope, the start-up's root
// scope, and so is tied to the app rather than to a screen.
Ref<BackgroundAudioPlayer> MakeBackgroundAudioPlayer(Container& container) {
    const auto player = BackgroundAudioPlayer::Create(container.Resolve<AudioClipLibrary>());
    container.Resolve<IMessageBus>()->SubscribeTo<AudioStateChanged>(container.Resolve<IScope>(),
                                                                     {player, &BackgroundAudioPlayer::StateChanged});
    return player;
}

void RegisterStartUpObjects(ContainerBuilder& builder, const InitContext& context) {
    builder.RegisterSingleton<Infrastructure::GameSettings>(context.Launch.Settings);
    // One object under two services: whoever asks for IReleaseVersionConfig gets this same
    // configuration.
    builder.RegisterSingleton<Infrastructure::RuntimeConfig, Infrastructure::RuntimeConfig, IReleaseVersionConfig>(
        context.RuntimeConfig);
    builder.RegisterSingleton<Infrastructure::PlatformSdk>(context.PlatformSdk);
    builder.RegisterSingleton<IScope>(context.Scope);
    builder.RegisterSingleton<IHttpHandler>(context.Transport);
    builder.RegisterSingleton<GuiCamera>(context.GuiCamera);
    builder.RegisterSingleton<SafeAreaCanvas>(context.SafeAreaCanvas);
    builder.RegisterSingleton<World>(context.World);
    builder.RegisterSingleton<AudioClipLibrary>(context.AudioClipLibrary);
    builder.RegisterSingleton<QdAudioPlayer, QdAudioPlayer, IGuiAudioListener>([] { return QdAudioPlayer::Create(); });
    builder.RegisterSingleton<BackgroundAudioPlayer>(&MakeBackgroundAudioPlayer);
}

} // namespace

void IOC::Init(InitContext& context) {
    ContainerBuilder builder;
    RegisterModules(builder, context);
    RegisterStartUpObjects(builder, context);
    // Has to come before Build. A test that registers an IHttpHandler here, for example, replaces
    // the transport from the context.
    context.Launch.Overrides(builder);

    const Ref<Container> container = builder.Build();
    // Ties the container to the root scope, which is disposed when the app quits.
    context.Scope->Join(container);
    context.IocLifetimeScope = container->BeginLifetimeScope("entrypoint");
    // Resolve throws until IocLifetimeScope is set, so this has to follow the assignment.
    context.Resolve<ILifetimeScopeStore>()->SetScope(context.IocLifetimeScope);
}

} // namespace Quandrel::Games::Vtx

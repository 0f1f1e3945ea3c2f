#include "Presentation/Initialisation/EntryPoint.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Storage/ProfileStorage.h"
#include "Client.Platforms.Desktop/DesktopModule.h"
#include "Client.Platforms.Desktop/Server/Transport.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Platform/Console.h"
#include "Engine/Runtime.h"
#include "Engine/ShippedFiles.h"
#include "Engine/Text/RecentTexts.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Initialisation/DebugHooks.h"
#include "Presentation/Initialisation/EngineEventHandlers.h"
#include "Presentation/Initialisation/Stages.h"
#include "Presentation/Style/FontLibrary.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"
#include "Quandrel.Games.Core.Engine/Texts/TextsReadAhead.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

const TimeSpan LaunchDelay = TimeSpan::FromSeconds(1);

} // namespace

Task<Ref<Container>> EntryPoint::Initialise(LaunchArgs args) {
    Engine::Runtime::Current().Quitting().Add(rootScope, {this, &EntryPoint::Quit});

    try {
        context->Launch = std::move(args);
        co_await RunStages();
        StartRunMode();
        co_return context->IocLifetimeScope;
    } catch (...) {
        Engine::Console::Write(Engine::Console::Kind::Error,
                               "Unable to Initialise the app. " + FullTextOf(std::current_exception()));
        throw;
    }
}

Task<> EntryPoint::RunStages() {
    const Ref<Infrastructure::GameSettings> settings = context->Launch.Settings;
    context->Scope = rootScope;
    context->RuntimeConfig = Make<Infrastructure::RuntimeConfig>(settings->Runtime());
    context->SupportedLocales = {Locale::EnglishUS, Locale::EnglishGB, Locale::French,       Locale::German,    Locale::Italian,
                                 Locale::Japanese,  Locale::Korean,    Locale::PortugueseBR, Locale::SpanishES, Locale::Turkish};
    context->Transport = Desktop::CreateTransport(settings);
    // A font, picture or sound of the game's own that cannot be loaded stops the start, as its texts would.
    const Task<> filesChecked = Engine::ShippedFiles::Check();
    // The sizes of the pictures, so that a screen's first frame does not open each of its pictures to read its size.
    Engine::Texture::ReadSizesMeanwhile();
    // Starting the threads of the transport and of the check is most of what the splash's frame does; registering the
    // loggers, a frame's worth of work, comes in the next.
    co_await Task<>::Yield();

    ENGINE_PLAYER::Init(*context);
    LOGGING::Init(*context);

    context->PlatformSdk = Desktop::CreateStandInSdk(settings);
    const Task<> sdkReady = context->PlatformSdk->InitAsync();
    // Registering the loggers is as much work as making the container, which is made in the next frame. The language's
    // texts start to be read in that frame too, not one later, so that they are read by the time the controls take them.
    co_await Task<>::Yield();

    // What needs no platform services is made while they start, over two frames; meanwhile, on other threads, the
    // cryptography sets itself up for the stored settings, the texts are read and the room for the texts shown lately is made.
    HmacSha256Helpers::PrepareMeanwhile();
    Engine::RecentTexts::MakeSlotsMeanwhile();
    UI::Init(*context);
    IOC::Init(*context);
    // What the services' start reads of a returning player's entries (the language, whether the player must sign in again,
    // where the backups stand) is decrypted meanwhile, on another thread.
    for (const Ref<IReadAheadAtLaunch>& entry : context->IocLifetimeScope->ResolveAll<IReadAheadAtLaunch>()) {
        entry->ReadAhead();
    }
    const auto locales = context->Resolve<ILocaleManager>();
    if (context->Launch.Language) {
        locales->SetCurrent(*context->Launch.Language);
    }
    // A language that cannot be read fails again, and is reported, when the provider reads it for itself.
    TextsReadAhead::Start(std::string(locales->Current().CultureCode)).DiscardOutcome();
    // Which fonts the language reaches, which the loading screen asks as it is made.
    FontLibrary::ReadAhead();
    co_await sdkReady;
    co_await filesChecked;

    // The rest in steps, a frame each, so that no frame of the start-up makes much more than a millisecond's worth.
    Owner().AddComponent<EngineEventHandlers>(context->Resolve<IFrameRateCalculator>(), context->Resolve<IMessageBus>());
    STATIC_TYPES::Init(*context);
    co_await Task<>::Yield();
    STATIC_TYPES::InitControls(*context);
    co_await Task<>::Yield();
    co_await SERVICES::Init(*context);
    context->Resolve<IDebugInit>()->Init(*context);
}

void EntryPoint::StartRunMode() {
    context->Resolve<IMessageBus>()->SubscribeTo<RestartApp>(rootScope, {this, &EntryPoint::Restart});

    runMode = context->Resolve<IRunMode>();
    runMode->Start(LaunchDelay).SurfaceErrors();
}

void EntryPoint::Restart(const RestartApp& request) {
    // The screens go at once, so that nothing more reaches them while a new language's texts are read.
    context->Resolve<ScreenManager>()->Clear();
    StartAgain(request.Locale).SurfaceErrors();
}

Task<> EntryPoint::StartAgain(std::optional<Locale> locale) {
    if (locale) {
        ++languagesPending;
        try {
            // Off the main thread: parsing a thousand texts takes one to three milliseconds.
            co_await context->Resolve<ITextProvider>()->PrepareLanguage(std::string(locale->CultureCode));
        } catch (...) {
            // The change reads them again, and gives up with an error.
            QdLog::Warning("Unable to read the new language's texts ahead.", {Arg::Exception(std::current_exception())});
        }
        // The frame that takes the old screens apart builds nothing of the new ones, also when the texts came at once.
        co_await Task<>::Yield();
        ChangeLanguage(*locale);
        --languagesPending;
    }

    // Languages change in the order asked, and the game starts after the last of them; what a restart opened meanwhile goes.
    if (languagesPending == 0) {
        context->Resolve<ScreenManager>()->Clear();
        co_await runMode->Restart();
    }
}

void EntryPoint::ChangeLanguage(const Locale& locale) {
    try {
        // The texts first: a stored language whose texts do not load would stop every later start.
        context->Resolve<ITextProvider>()->ChangeLanguage(locale.CultureCode);
        context->Resolve<ILocaleManager>()->SetCurrent(locale);
    } catch (...) {
        QdLog::Error("Unable to change the language; the game starts again in the one it had.", std::current_exception());
    }
}

void EntryPoint::Quit() {
    // The screens go first, while the services that their clean-ups use are still there.
    if (runMode) {
        context->Resolve<ScreenManager>()->Clear();
        Engine::Scene::Current().FinishDestruction();
    }
    rootScope->Dispose();
}

} // namespace Quandrel::Games::Vtx

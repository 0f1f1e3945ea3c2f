#pragma once

#include "Application/ApplicationModule.h"
#include "Application/Platform.h"
#include "Application/Services/RunningServiceManager.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Client.Platforms.Android/AndroidModule.h"
#include "Client.Platforms.Desktop/DesktopModule.h"
#include "Client.Platforms.Desktop/Server/Transport.h"
#include "Domain.Static/DomainStaticModule.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Domain/DomainModule.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Infrastructure/Configuration/SystemNotificationsModel.h"
#include "Infrastructure/GameService/GameServiceModule.h"
#include "Infrastructure/InfrastructureModule.h"
#include "Infrastructure/Storage/StorageModule.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidModule.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Ioc/GeneralModule.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// One run of the game without its screens: every real layer over the stand-ins, started as the game starts.
class Phone {
public:
    // Each setting is a name=value assignment, such as standin.online=true.
    Phone(Testing::MainLoop& loop, const std::filesystem::path& dataDir, std::initializer_list<std::string> settings = {})
        : Phone(loop, SettingsOf(dataDir, settings)) {}

    /// A start over settings that outlive it, as they outlive a restart of the game.
    Phone(Testing::MainLoop& loop, Ref<Infrastructure::GameSettings> settings) : Settings(std::move(settings)), loop(loop) {
        // The SDK is made and initialised before the container exists, so whatever resolves
        // PlatformSdk gets an instance that has already been through InitAsync. Await needs only
        // the loop, so it works this early.
        const auto sdk = CreateStandInSdk(Settings);
        Await(sdk->InitAsync());

        ContainerBuilder builder;
        RegisterGame(builder);
        builder.RegisterSingleton<Infrastructure::PlatformSdk>(sdk);
        container = builder.Build();

        // The services start before the app does, and under the scope that the destructor
        // disposes.
        Await(Resolve<RunningServiceManager>()->Start(scope));
        StartApp();
    }

    ~Phone() {
        // The scope goes first, so that what is bound to it ends while the container's objects are
        // still there. MainThread is reached statically and outlives this object, hence the
        // separate clearing.
        scope->Dispose();
        container->Dispose();
        MainThread::Clear();
    }

    void StartApp() {
        // Await hands back the task whatever became of it; Result is what reads the outcome of the
        // start.
        Await(Use<AppStarts>()->ExecuteAsync()).Result();
        loop.RunAfterWork(QdTime::Ms(100));
    }

    template <class T>
    Ref<T> Resolve() const {
        return container->Resolve<T>();
    }

    template <class UseCase>
    Ref<UseCase> Use() const {
        return Resolve<UseCaseFactory>()->Get<UseCase>();
    }

    // Asks the provider on each call, so a test sees the profile that is current at that moment.
    Ref<UserProfile> Profile() const { return Resolve<UserProfileProvider>()->TryGet(); }

    /// Runs frames until the condition holds, for a minute of the game's time at most.
    void RunUntil(const std::function<bool()>& condition) {
        // While work is outstanding a frame moves the clock by nothing, so slow files or threads
        // use up none of the minute. Otherwise a frame is 10 ms, and a condition that never holds
        // gives up after 6000 of them. Giving up is silent, so the caller checks the result. A
        // condition that already holds runs no frame.
        for (const Stopwatch watch; !condition() && watch.Elapsed() < QdTime::Mins(1);) {
            loop.Frame(OutstandingWork::Any() ? TimeSpan::Zero : QdTime::Ms(10));
        }
    }

    template <class T>
    Task<T> Await(Task<T> task) {
        // The task itself is returned, not its value, so that a test can examine a failed one, as
        // FailedWith does. After the minute it may still be incomplete.
        RunUntil([&] { return task.IsCompleted(); });
        return task;
    }

    /// Every message of this type from now on.
    template <class Message>
    const std::vector<Message>& Record() {
        // Only the handler owns the vector, so the returned reference is good for as long as the
        // subscription, which hangs on the phone's scope. Don't read it after the phone is gone.
        const auto heard = std::make_shared<std::vector<Message>>();
        Resolve<IMessageBus>()->SubscribeTo<Message>(scope, [heard](const Message& message) { heard->push_back(message); });
        return *heard;
    }

    // Public and shared, so that a test can hand it to the second constructor and start another
    // phone over the same data.
    Ref<Infrastructure::GameSettings> Settings;

private:
    /// What the presentation layer supplies in the game.
    struct Shell final : IMonotonicClock, IAttributionService, Infrastructure::ISystemNotificationsModelBuilder {
        using Model = Infrastructure::SystemNotificationsModel;

        TimeSpan TimeSinceAppStarted() const override { return Clock::Current().Monotonic(); }
        void Start(const Ref<IScope>&) override {}
        // Each title is different, so a test can tell from the text which notification was built.
        Model BuildFor_ChurnRisk1() override { return {.Title = "churn 1"}; }
        Model BuildFor_ChurnRisk2() override { return {.Title = "churn 2"}; }
        Model BuildFor_ChurnRisk3() override { return {.Title = "churn 3"}; }
        Model BuildFor_NewSeason() override { return {.Title = "new season"}; }
        Model BuildFor_Season2Start() override { return {.Title = "season 2"}; }
        Model BuildFor_SeasonEndWarning() override { return {.Title = "season's end"}; }
        Model BuildFor_StarLeagueCompetitionEnd() override { return {.Title = "league's end"}; }
        Model BuildFor_TokenPoolReset() override { return {.Title = "tokens"}; }
    };

    static Ref<Infrastructure::GameSettings> SettingsOf(const std::filesystem::path& dataDir,
                                                        std::initializer_list<std::string> assignments) {
        // Assignments are made before anyone else holds the settings. The SDK, the transport and
        // the runtime config are all created from them later and so see the final values.
        const auto settings = Make<Infrastructure::GameSettings>(dataDir);
        for (const std::string& assignment : assignments) {
            settings->Assign(assignment);
        }
        return settings;
    }

    void RegisterGame(ContainerBuilder& builder) const {
        using namespace Infrastructure;
        builder.RegisterModule<Games::GeneralModule>();
        builder.RegisterModule<DomainStaticModule>();
        builder.RegisterModule<DomainModule>();
        builder.RegisterModule<ApplicationModule>();
        builder.RegisterModule<InfrastructureModule>();
        builder.RegisterModule<GameServiceModule>();
        builder.RegisterModule<StorageModule>(Settings->DataDir());
        builder.RegisterModule<Games::AndroidModule>();
        builder.RegisterModule<Android::AndroidModule>();
        builder.RegisterModule<DesktopModule>();

        // The folder's name doubles as the device's identity: data under .../alice makes device
        // "alice". Phones in different folders are different devices to shared servers, and a
        // restart over the same folder is the same device.
        const std::string name = Settings->DataDir().filename();
        builder.RegisterSingleton<GameSettings>(Settings);
        builder.RegisterSingleton<IHttpHandler>(CreateTransport(Settings));
        // The very scope that the destructor disposes, so whatever takes an IScope from the
        // container ends with the phone.
        builder.RegisterSingleton<IScope>(Ref<IScope>(scope));
        builder.RegisterSingleton<RuntimeConfig, RuntimeConfig, IReleaseVersionConfig>(Make<RuntimeConfig>(Settings->Runtime()));
        builder.RegisterSingleton<DeviceInfo>(Make<DeviceInfo>(DeviceFacts{.DeviceId = name, .DeviceName = name}));
        // One Shell object answers for all three interfaces.
        builder.RegisterSingleton<Shell, IMonotonicClock, IAttributionService, ISystemNotificationsModelBuilder>();
        // Kept in memory rather than in the data folder, so the tracker starts from an empty store
        // with every phone.
        builder.RegisterSingleton<VipRewardVersionTracker>(
            Make<VipRewardVersionTracker>(Make<Testing::MemoryLocalStore>(), true, nullptr));
        // The screens' layer gives the stand-ins' cards their words.
        builder.RegisterSingleton<TextProvider>([](Container&) { return Make<TextProvider>(TextProvider::EnglishUS); });
    }

    Testing::MainLoop& loop;
    Ref<Scope> scope = Make<Scope>("phone");
    Ref<Container> container;
};

} // namespace Quandrel::Games::Vtx::Desktop

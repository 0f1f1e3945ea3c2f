/*
 * Runs the Android adapters, resolved from their real module, against a fake plug-in. Calls go out
 * through CallStatic, which records them, and answers come back through the callbacks that the
 * adapters registered, invoked from another thread as a plug-in might. One scope is shared by the
 * container and the adapters, so a test can dispose of it to end them.
 */
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Games.Core.Engine/IO/Haptics.h"
#include "Quandrel.Games.Core.Engine/IO/PackedFilesReader.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidModule.h"
#include "Quandrel.Games.Core.Platforms.Android/SignInAdapters.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"

#include <gmock/gmock.h>
#include <sched.h>

#include <map>
#include <semaphore>
#include <thread>

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;

/// A plug-in whose classes all note their calls in one list.
struct FakePlugin final : IAndroidBridge, IAndroidObject {
    // Returns the plug-in itself whatever class is asked for, so calls to different classes land
    // in the same lists.
    Ref<IAndroidObject> CreateObject(std::string_view) override { return this; }

    void RegisterCallbacks(std::string_view, std::string_view function, std::vector<NativeCallback> callbacks) override {
        Callbacks[std::string(function)] = std::move(callbacks);
    }

    BridgeValue CallStatic(std::string_view method, const BridgeArgs& args) override {
        // Throws before anything is recorded, so a broken call leaves no entry in Methods and does
        // not release the semaphore.
        if (IsBroken) {
            throw std::runtime_error("no plug-in");
        }
        Methods.emplace_back(method);
        LastArgs = args;
        // Zero means the calling thread, so this is the policy of whichever thread the adapter
        // calls from.
        LastPolicy = sched_getscheduler(0);
        // Released last: a test that has acquired it can read the recorded method, arguments and
        // policy, which are all written by then.
        Called.release();
        return std::string("fr-FR");
    }

    std::map<std::string, std::vector<NativeCallback>> Callbacks;
    std::vector<std::string> Methods;
    BridgeArgs LastArgs;
    int LastPolicy = SCHED_OTHER;
    std::counting_semaphore<> Called{0};
    bool IsBroken = false;
};

class AndroidAdapterTest : public testing::Test {
protected:
    AndroidAdapterTest() {
        ContainerBuilder builder;
        builder.RegisterSingleton<IScope>(scope);
        builder.RegisterSingleton<IAndroidBridge>(plugin);
        builder.RegisterModule<AndroidModule>();
        container = builder.Build();
        scope->Join(container);
    }

    // The values index the registered callbacks, so their order must match the order in which the
    // adapter passes them.
    enum SignInAnswer { Success, Cancel, Failure };

    void Answer(SignInAnswer answer, const BridgeArgs& args = {}) {
        // Joined at once, so the callback has returned before the test looks at the outcome. The
        // adapter must be resolved first, or at() finds no callbacks and throws.
        std::jthread(plugin->Callbacks.at("Register_SignInWithGoogleCallbacks").at(answer), args).join();
    }

    Testing::LogCapture log;
    Testing::MainLoop loop;
    LocalScope scope;
    Ref<FakePlugin> plugin = Make<FakePlugin>();
    Ref<Container> container;
};

TEST_F(AndroidAdapterTest, HapticsSendClampedPulsesOnlyWhileEnabledAndNoneAtDisposal) {
    const auto haptics = container->Resolve<IHapticsAdapter>();
    const auto generator = haptics->CreateGenerator();
    // Fired while disabled, so it must send nothing; a pulse here would make four entries in the
    // list at the end.
    generator->Fire(1);
    haptics->SetEnabled(true);

    // Intensity is clamped to 0..1, then length runs from 40 to 60 and strength from 170 to 255.
    // Half gives 40 + 10 = 50 and 170 + 42.5, cut to 212.
    for (const auto [intensity, length, strength] : {std::tuple(0.5f, 50, 212), {2, 60, 255}, {-1, 40, 170}}) {
        generator->Fire(intensity);
        plugin->Called.acquire();
        EXPECT_EQ(plugin->LastArgs, (BridgeArgs{std::int64_t{length}, strength}));
        EXPECT_EQ(plugin->LastPolicy, SCHED_BATCH) << "a pulse fired in a frame does not take the main thread's core";
    }

    scope->Dispose();
    generator->Fire(1);
    EXPECT_THAT(plugin->Methods, ElementsAre("fire", "fire", "fire"));
}

TEST_F(AndroidAdapterTest, CallersShareASignInWhichTheFirstAnswerEnds) {
    const auto google = container->Resolve<ISignInWithGoogleAdapter>();
    // No sign-in is waiting, so this answer must be dropped and not complete the next one.
    Answer(Success, {std::string("stray")});

    const auto cancelled = google->SignInAsync();
    EXPECT_EQ(google->SignInAsync(), cancelled);
    Answer(Cancel);
    Answer(Success, {std::string("late")});
    EXPECT_TRUE(cancelled.IsCanceled());

    const auto failed = google->SignInAsync();
    Answer(Failure, {7, std::string("timeout")});
    EXPECT_THAT([&] { failed.Result(); },
                testing::ThrowsMessage<SignInException>("Google sign in failed on Android with code:7. timeout."));

    const auto succeeded = google->SignInAsync();
    Answer(Success, {std::string("token")});
    EXPECT_EQ(succeeded.Result().IdToken, "token");
    // Four requests but three calls, since the second request joined the first.
    EXPECT_THAT(plugin->Methods, ElementsAre("SignIn", "SignIn", "SignIn"));
}

TEST_F(AndroidAdapterTest, AFailingPluginLeavesNoCultureAndBlocksNoLaterSignIn) {
    const auto system = container->Resolve<ISystemAdapter>();
    const auto google = container->Resolve<ISignInWithGoogleAdapter>();

    plugin->IsBroken = true;
    EXPECT_EQ(system->GetSystemCulture(), std::nullopt);
    EXPECT_TRUE(google->SignInAsync().IsFaulted());

    plugin->IsBroken = false;
    EXPECT_EQ(system->GetSystemCulture(), "fr-FR");
    // The failed attempt must not be kept as the shared one. This starts afresh and stays pending
    // because the fake never answers by itself.
    EXPECT_FALSE(google->SignInAsync().IsCompleted());
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to GetSystemCulture."));
}

TEST_F(AndroidAdapterTest, AMissingPackedFileIsAnError) {
    EXPECT_THROW(container->Resolve<IPackedFilesReader>()->Read("none.bin"), std::filesystem::filesystem_error);
}

} // namespace
} // namespace Quandrel::Games

/*
 * Runs the flows that disconnect and delete an account, and compares the steps they take, in
 * order, with one expected line of text. A single journal plays the authenticator, the backup
 * service and the callbacks, and listens to the message bus, so calls and messages land in the
 * same list. Each case names the step that is to throw, starts the flow, lets the main loop run
 * and then reads the list.
 */
#include "Application/Flows/DeleteAccountFlow.h"
#include "Application/Flows/DisconnectFlow.h"
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Commerce/Money.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

/// Plays the account, the cloud and the screen, writing down each step; the step named `Failing` throws.
struct AccountJournal final : IAuthenticator, IUserProfileBackupService, IDisconnectCallbacks, IDeleteAccountCallbacks {
    AccountJournal(Games::AuthProvider provider, std::string failing) : Provider(provider), Failing(std::move(failing)) {
        // These two steps reach the journal as messages and not as calls, so it has to subscribe
        // before a flow starts.
        Bus->SubscribeTo<UserProfileReset>(Lifetime, [this] { Step("reset"); });
        Bus->SubscribeTo<RestartApp>(Lifetime, [this] { Step("restart"); });
    }

    // Writes the step down before it throws, so the failing step is in the list too: when "cloud"
    // fails, disconnecting reads "started cloud failed". As this is no coroutine, it throws at the
    // call itself, which lets void members such as SignOut fail as well.
    Task<> Step(const std::string& name) {
        Steps += Steps.empty() ? name : " " + name;
        if (name == Failing) {
            throw QdException("failed");
        }
        // The task is not finished at once, so a flow that awaits a step goes on only while the
        // test runs its loop.
        return Task<>::Yield();
    }

    Games::AuthProvider AuthProvider() const override { return Provider; }
    bool IsAuthenticated() const override { return true; }
    bool IsReauthenticationRequired() const override { return false; }
    // An account without a provider counts as unregistered; the deletion cases expect no cloud or
    // sign-out step for it.
    bool IsRegistered() const override { return Provider != Games::AuthProvider::None; }
    std::string UserId() const override { return "player"; }
    Task<> SignInAnonymouslyAsync() override { return {}; }
    Task<> SignInAnonymously_UntilSuccessful() override { return {}; }
    Task<> SignInWithAppleAsync() override { return {}; }
    Task<> SignInWithGoogleAsync() override { return {}; }
    // Writes nothing down, unlike the two below, so a flow that took this way would lack its
    // "apple" or "google" step.
    Task<> DisconnectFromProviderAsync() override { return {}; }
    Task<> DisconnectFromAppleAsync() override { return Step("apple"); }
    Task<> DisconnectFromGoogleAsync() override { return Step("google"); }
    void ReauthenticationRequired() override {}
    void SignOut() override { Step("signOut"); }

    void Start(const Ref<IScope>&) override {}
    Task<> BackupAsync(bool, bool) override { return {}; }
    Task<UserProfileCreateSummary> CreateAsync() override { return {}; }
    Task<UserProfileRestoreSummary> RestoreAsync() override { return {}; }
    Task<> DeleteAsync() override { return Step("cloud"); }

    Task<> DisconnectStartedAsync() override { return Step("started"); }
    void DisconnectSucceeded() override { Step("succeeded"); }
    void DisconnectFailed() override { Step("failed"); }
    Task<> DeleteStartedAsync() override { return Step("started"); }
    Task<> DeleteSucceededAsync() override { return Step("succeeded"); }
    void DeleteFailed() override { Step("failed"); }

    Games::AuthProvider Provider;
    std::string Failing;
    std::string Steps;
    Ref<MessageBus> Bus = Make<MessageBus>();
    // The subscriptions are bound to this scope. It is declared after the bus and is therefore
    // destroyed before it.
    LocalScope Lifetime;
};

// The call for Google comes after the first run has ended and must add no step, whether that run
// succeeded or failed. A failure leaves out every later step but "failed", so the app does not
// restart.
TEST(AccountFlowTest, DisconnectingRunsOnceAndStopsAtTheFirstFailure) {
    const std::pair<const char*, const char*> stepsByFailure[] = {
        {"", "started cloud apple succeeded restart"},
        {"cloud", "started cloud failed"},
        {"apple", "started cloud apple failed"},
    };

    Testing::MainLoop loop;
    for (const auto& [failing, steps] : stepsByFailure) {
        const auto account = Make<AccountJournal>(AuthProvider::Apple, failing);
        // The journal is passed once for each role it plays.
        const auto flow = Make<DisconnectFlow>(account, account, account->Bus);
        flow->SignOutFromApple(account);
        loop.Run(TimeSpan::FromSeconds(1));
        flow->SignOutFromGoogle(account);
        EXPECT_EQ(account->Steps, steps);
    }
}

TEST(AccountFlowTest, DeletingTouchesTheDeviceOnlyAfterTheCloudIsClear) {
    // With a provider, the cloud, the provider and the sign-out all come before "local", so a
    // failure in any of them leaves the device alone. The full Google row has "started" twice,
    // once before the cloud is cleared and once before the device is. A failing "local" also keeps
    // back the reset and the restart.
    const std::tuple<AuthProvider, const char*, const char*> cases[] = {
        {AuthProvider::None, "", "started local reset succeeded restart"},
        {AuthProvider::None, "local", "started local failed"},
        {AuthProvider::Google, "", "started cloud google signOut started local reset succeeded restart"},
        {AuthProvider::Google, "cloud", "started cloud failed"},
        {AuthProvider::Google, "signOut", "started cloud google signOut failed"},
    };

    Testing::MainLoop loop;
    for (const auto& [provider, failing, steps] : cases) {
        const auto account = Make<AccountJournal>(provider, failing);
        // The test's only reference to the flow ends with this statement, before the loop runs, so
        // the flow has to stay alive on its own while it waits. Clearing the device is handed over
        // as a function, which here only writes down its step.
        Make<DeleteAccountFlow>(account, account, account->Bus, [account] { account->Step("local"); })->DeleteAccount(account);
        loop.Run(TimeSpan::FromSeconds(1));
        EXPECT_EQ(account->Steps, steps);
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx

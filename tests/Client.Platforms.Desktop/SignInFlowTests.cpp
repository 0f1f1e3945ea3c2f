/*
 * Runs the sign-in, tutorial restore, disconnect and delete flows on simulated phones that share
 * one cloud account. A screen object stands in for the interface: it writes down each callback in
 * order, answers a conflict through Choose, and marks the end that SignIn waits for. Most tests
 * first back up another phone with a known number of gems, then tell from the balance after
 * StartApp whether the cloud copy or the phone's own profile was kept.
 */
#include "Application/Flows/DeleteAccountFlow.h"
#include "Application/Flows/DisconnectFlow.h"
#include "Application/Flows/SignInFlows.h"
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Client.Platforms.Desktop/Support/PhoneTest.h"
#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Quandrel.Games.Core/Security/Authentication.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using testing::ElementsAre;

/// Notes what a flow reports, and answers a conflict as told.
template <class Callbacks>
struct Screen : Callbacks {
    // The name of the callback itself is what gets noted, so renaming one in the interface changes
    // the strings the tests expect.
    void RestoreFailed() override { End(__func__); }
    void RestoreFailed_UpdateRequired() override { End(__func__); }
    Task<> RestoreStartedAsync() override { return Begin(__func__); }
    void RestoreSucceeded() override { End(__func__); }
    void SignInCanceled() override { End(__func__); }
    void SignInFailed() override { End(__func__); }

    // The step is noted before it fails, so it shows up in Heard either way. The failure comes
    // through the returned task rather than as a throw from the call.
    Task<> Begin(const std::string& step) {
        Heard.push_back(step);
        return step == FailingStep ? Task<>::FromException(QdException("No wait box.")) : Task<>::Yield();
    }

    // Every final outcome must come through here, or SignIn would go on waiting for HasEnded.
    void End(const std::string& outcome) {
        Heard.push_back(outcome);
        HasEnded = true;
    }

    std::string FailingStep;
    std::vector<std::string> Heard;
    bool HasEnded = false;
};

// A conflict is noted but does not end the flow; the action picked by Choose leads on to an
// outcome. Unless a test replaces Choose, the cloud copy is taken.
struct AccountScreen final : Screen<ISignInCallbacks> {
    void AccountAlreadyLinked(const UserProfileCreateSummary::ExistingSummary& existing, Action cloud, Action local,
                              Action cancel) override {
        Heard.push_back("Linked to " + existing.DeviceName);
        Choose(cloud, local, cancel);
    }

    void BackupFailed() override { End(__func__); }
    Task<> BackupStartedAsync() override { return Begin(__func__); }
    void BackupSucceeded() override { End(__func__); }

    std::function<void(Action, Action, Action)> Choose = [](Action cloud, Action, Action) { cloud(); };
};

struct TutorialScreen final : Screen<ITutorialRestoreAccountCallbacks> {
    void RestoreFailed_UserProfileNotFound() override { End(__func__); }
};

// Keeps no notes, so a test waits for the RestartApp message instead. A failure callback fails the
// test without stopping it.
struct LeavingScreen final : IDisconnectCallbacks, IDeleteAccountCallbacks {
    void DisconnectFailed() override { ADD_FAILURE(); }
    Task<> DisconnectStartedAsync() override { return Task<>::Yield(); }
    void DisconnectSucceeded() override {}
    void DeleteFailed() override { ADD_FAILURE(); }
    Task<> DeleteStartedAsync() override { return Task<>::Yield(); }
    Task<> DeleteSucceededAsync() override { return Task<>::Yield(); }
};

struct SignInFlowTest : PhoneTest {
    // Must differ from what a new profile holds, or the checks could not tell a restored profile
    // from a fresh one.
    static constexpr int BackedUpGems = 777;

    // Starts the flow, runs the phone until the screen has ended and returns a copy of what it
    // heard. Pass a screen that has not ended before, as HasEnded is never set back; the default
    // argument makes a new one for each call.
    template <class Flow = ISignInFlow, class Reported = AccountScreen>
    static std::vector<std::string> SignIn(Phone& phone, const Ref<Reported>& screen = Make<Reported>()) {
        phone.Resolve<Flow>()->SignInWithGoogle(screen);
        phone.RunUntil([&] { return screen->HasEnded; });
        return screen->Heard;
    }

    static int GemsOf(const Phone& phone) { return phone.Profile()->Wallet().Hard().Amount; }

    // Tops the balance up by the difference, so a phone starting with 100 gems would receive 677.
    // The name matters to callers, since a later conflict reports it as the linked device. A
    // failed ASSERT leaves only this helper, and the test carries on.
    void BackUpAnotherPhone(const std::string& name = "old") {
        Phone phone = Start(name);
        phone.Profile()->ReceiveCcyHard(HardCcy(BackedUpGems - GemsOf(phone)), "test");
        ASSERT_THAT(SignIn(phone), ElementsAre("BackupStartedAsync", "BackupSucceeded"));
    }
};

TEST_F(SignInFlowTest, ADialogueThatIsLeftOrFailsEndsTheFlow) {
    Phone phone = Start("phone", "standin.signIn=cancel");
    EXPECT_THAT(SignIn(phone), ElementsAre("SignInCanceled"));
    // The changed setting has to take hold on a phone that is already running.
    phone.Settings->Set("standin.signIn", "fail");
    EXPECT_THAT(SignIn(phone), ElementsAre("SignInFailed"));
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_THAT((SignIn<ITutorialRestoreAccountFlow, TutorialScreen>(phone)), ElementsAre("SignInFailed"));
}

TEST_F(SignInFlowTest, TheCloudCopyIsOnDiskBeforeTheRestartIsAskedFor) {
    BackUpAnotherPhone();
    Phone phone = Start("new");
    const LocalScope scope;
    const auto screen = Make<AccountScreen>();
    const auto bus = phone.Resolve<IMessageBus>();
    bus->SubscribeTo<UserProfileReset>(scope, [&] { screen->Heard.push_back("Reset"); });
    // The file is read while the restart message is being handled, so finding 777 proves that the
    // cloud copy was written before the message went out.
    bus->SubscribeTo<RestartApp>(scope, [&] {
        const Infrastructure::ProfileFile file({folder.Path() / "new", "new", phone.Settings->Runtime().PasswordSuffix});
        screen->Heard.push_back("Restart with " + file.Read()->ToJson({}).FindPath("/Wallet/Hard")->Dump());
    });

    EXPECT_THAT(SignIn(phone, screen), ElementsAre("BackupStartedAsync", "Linked to old", "RestoreStartedAsync", "Reset",
                                                   "RestoreSucceeded", "Restart with 777"));
    phone.StartApp();
    EXPECT_EQ(GemsOf(phone), BackedUpGems);
}

TEST_F(SignInFlowTest, ARestoreThatCannotBeWrittenFailsAndIsNotTriedAgain) {
    BackUpAnotherPhone();
    Phone phone = Start("new");
    const int ownGems = GemsOf(phone);
    const auto& restarts = phone.Record<RestartApp>();

    const std::filesystem::path data = folder.Path() / "new/data";
    const std::filesystem::path aside = folder.Path() / "aside";
    // The folder's entries are written on a thread of their own, and one still under way when the folder is swapped would
    // make it anew: the backup notes its conflict just before asking, and the failed restore that a sign-in is due.
    const auto entries = phone.Resolve<EncryptedLocalStore>();
    const auto screen = Make<AccountScreen>();
    screen->Choose = [&](Action cloud, Action, Action) {
        entries->Flush();
        std::filesystem::rename(data, aside);
        // The path now exists but is no directory, so nothing can be written beneath it.
        std::filesystem::create_symlink("/dev/null", data);
        cloud();
    };
    EXPECT_EQ(SignIn(phone, screen).back(), "RestoreFailed");
    EXPECT_TRUE(restarts.empty());

    entries->Flush();
    // This removes the link and not its target, which makes room for the real folder to come back.
    std::filesystem::remove(data);
    std::filesystem::rename(aside, data);
    phone.StartApp();
    // The disk works again by now, so a restore that was still waiting to be retried would show
    // 777 here.
    EXPECT_EQ(GemsOf(phone), ownGems);
}

TEST_F(SignInFlowTest, KeepingTheLocalProfileSucceedsOnlyIfItWasSent) {
    BackUpAnotherPhone();
    {
        Phone phone = Start("new");
        const auto screen = Make<AccountScreen>();
        screen->Choose = [&](Action, Action local, Action) {
            // With the sign-in made invalid just before the choice, the local profile cannot be
            // sent, and the flow must not report success.
            phone.Resolve<IAuthenticator>()->ReauthenticationRequired();
            local();
        };
        EXPECT_EQ(SignIn(phone, screen).back(), "BackupFailed");

        // The failed attempt left the account with the old phone, so the same conflict comes up
        // again.
        const auto again = Make<AccountScreen>();
        again->Choose = [](Action cloud, Action local, Action) {
            local();
            // Only the first choice counts: no restore step may appear in the list below.
            cloud(); // too late
        };
        EXPECT_THAT(SignIn(phone, again),
                    ElementsAre("BackupStartedAsync", "Linked to old", "BackupStartedAsync", "BackupSucceeded"));
    }

    Phone third = Start("third");
    const auto screen = Make<AccountScreen>();
    screen->Choose = [](Action, Action, Action cancel) { cancel(); };
    // The conflict now names the second phone, which shows that its profile did reach the cloud.
    // Canceling leaves this phone with a sign-in still due.
    EXPECT_THAT(SignIn(third, screen), ElementsAre("BackupStartedAsync", "Linked to new", "SignInCanceled"));
    EXPECT_TRUE(third.Resolve<IAuthenticator>()->IsReauthenticationRequired());
}

TEST_F(SignInFlowTest, AScreenThatFailsToLockIsStillReleased) {
    BackUpAnotherPhone();
    // The step serves as the phone's name too, which gives each case a phone of its own. The
    // second case gets past the backup step and the conflict before it fails.
    for (const auto& [step, outcome] :
         {std::pair{"BackupStartedAsync", "BackupFailed"}, {"RestoreStartedAsync", "RestoreFailed"}}) {
        Phone phone = Start(step);
        const auto screen = Make<AccountScreen>();
        screen->FailingStep = step;
        EXPECT_EQ(SignIn(phone, screen).back(), outcome);
    }
}

TEST_F(SignInFlowTest, TheTutorialRestoresACopyOrLeavesAWorkingGuest) {
    BackUpAnotherPhone();
    Phone phone = Start("new", "standin.account=stranger");
    const auto restore = [&] { return SignIn<ITutorialRestoreAccountFlow, TutorialScreen>(phone); };

    EXPECT_THAT(restore(), ElementsAre("RestoreStartedAsync", "RestoreFailed_UserProfileNotFound"));
    // The failed restore must not leave the phone tied to the stranger's account, and it must
    // still be able to get a token as a guest.
    EXPECT_FALSE(phone.Resolve<IAuthenticator>()->IsRegistered());
    EXPECT_TRUE(phone.Await(phone.Resolve<IIdTokenProvider>()->Get()).IsCompletedSuccessfully());

    // The same phone now signs in to the account that holds the backup.
    phone.Settings->Set("standin.account", "player");
    EXPECT_THAT(restore(), ElementsAre("RestoreStartedAsync", "RestoreSucceeded"));
    phone.StartApp();
    EXPECT_EQ(GemsOf(phone), BackedUpGems);
}

TEST_F(SignInFlowTest, DisconnectingKeepsTheProfileDeletingDoesNotAndBothFreeTheAccount) {
    for (const bool deletes : {false, true}) {
        const std::string name = deletes ? "deleting" : "disconnecting";
        // Backing up here expects no conflict, so the second round passes only if disconnecting
        // freed the account in the first. Starting the same name again then opens the phone that
        // is already signed in.
        BackUpAnotherPhone(name);
        Phone phone = Start(name);
        const auto& restarts = phone.Record<RestartApp>();
        if (deletes) {
            phone.Resolve<IDeleteAccountFlow>()->DeleteAccount(Make<LeavingScreen>());
        } else {
            phone.Resolve<IDisconnectFlow>()->SignOutFromGoogle(Make<LeavingScreen>());
        }
        phone.RunUntil([&] { return !restarts.empty(); });

        phone.StartApp();
        EXPECT_FALSE(phone.Resolve<IAuthenticator>()->IsRegistered());
        EXPECT_EQ(GemsOf(phone) == BackedUpGems, !deletes);
    }

    // Does the same check for the deletion, which was the last to hold the account.
    Phone other = Start("other");
    EXPECT_THAT(SignIn(other), ElementsAre("BackupStartedAsync", "BackupSucceeded"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop

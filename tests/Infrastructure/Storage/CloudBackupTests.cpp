/*
 * Runs the profile backup service against a scripted HTTP handler, a fake account and a simulated
 * clock. Tests store a status, start the service, broadcast saves or sign-ins on the game's bus,
 * run the loop, and then look at the recorded requests and the resulting status. The fixture's
 * queue of replies decides what the server says, and an empty queue means success. A status must
 * be stored before the service starts, and the loop must run before any outcome is read.
 */
#include "Infrastructure/Storage/Remote/BackupExceptions.h"
#include "Infrastructure/Storage/Remote/UserProfileBackupService.h"
#include "Infrastructure/Storage/Remote/UserProfileCompressor.h"
#include "Infrastructure/Support/CloudAccount.h"
#include "Infrastructure/Support/StorageWorld.h"
#include "Infrastructure/Support/StoredProfiles.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Text/StringCompressor.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <gmock/gmock.h>

#include <deque>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {
namespace {

using enum BackupStatus;

HttpResponse Success(Json data = "") {
    return {.Body = Json::Object({{"status", "success"}, {"data", std::move(data)}}).Dump()};
}

HttpResponse Empty(int statusCode) {
    return {.StatusCode = statusCode};
}

// Builds cloud data in the form a restore expects: compressed first, then Base64.
std::string Packed(const std::string& text) {
    return ToBase64String(StringCompressor::Compress(text));
}

/// Answers each request a frame later with the next scripted reply, or else with a success.
struct ScriptedFunctions final : IHttpHandler {
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override {
        // Recorded before the delay, so a request that is later cancelled still counts.
        Requests.push_back(std::move(request));
        co_await Task<>::Delay(Latency, token);
        if (Replies.empty()) {
            co_return Success();
        }

        // The reply is taken after the delay, so replies are handed out in the order in which
        // requests finish waiting.
        HttpResponse reply = std::move(Replies.front());
        Replies.pop_front();
        co_return reply;
    }

    TimeSpan Latency = QdTime::Ms(10);
    std::deque<HttpResponse> Replies;
    std::vector<HttpRequest> Requests;
};

class CloudBackup : public testing::Test {
protected:
    void Start(BackupStatus stored) {
        // The service picks up its earlier state from this store, so the value has to be there
        // before Start.
        values->SetEnum("Status", stored);
        service->Start(game.Lifetime);
    }

    // Plays a guest who registers during the session. The account has to report itself registered
    // before the broadcast, because listeners may ask it at once.
    void StartAsGuestAndSignIn() {
        account->Registered = false;
        Start(NotReady);
        account->Registered = true;
        ReportSignedIn();
    }

    void ReportSignedIn() { game.Bus->Broadcast(UserAuthStatusChanged{"me", AuthStatus::Registered, AuthProvider::Google}); }
    void RequestSave(bool isImportant) { game.Bus->Broadcast(SaveUserProfileRequested{game.Profile, isImportant}); }

    /// How many requests a save causes.
    std::size_t BackupsAfterSave(bool isImportant) {
        const std::size_t before = cloud->Requests.size();
        RequestSave(isImportant);
        // One second leaves ample room for several attempts at 10 ms latency, so retries are part
        // of the count.
        game.Loop.RunAfterWork(QdTime::Secs(1));
        return cloud->Requests.size() - before;
    }

    template <class T>
    T Await(const Task<T>& task) {
        // Eleven seconds outlast the client's own timeout, so even a request to a silent server
        // has ended by the time the result is read. A failed task rethrows its exception from
        // Result.
        game.Loop.RunAfterWork(QdTime::Secs(11));
        return task.Result();
    }

    Testing::LogCapture log{{.Types = {&typeid(BackupClient), &typeid(IUserProfileBackupService)}}};
    Testing::TemporaryFolder folder;
    Ref<ScriptedFunctions> cloud = Make<ScriptedFunctions>();
    Ref<CloudAccount> account = Make<CloudAccount>();
    // Members are built in the order of declaration: the world needs the folder's path and
    // registers the cloud and the account, so those three come first. The store and the service
    // are resolved from the world and must follow it.
    StorageWorld game{folder.Path(), [this](ContainerBuilder& builder) {
                          builder.RegisterSingleton<IHttpHandler>(cloud);
                          builder.RegisterSingleton<CloudAccount, IAuthenticator, IIdTokenProvider>(account);
                      }};
    Ref<ILocalNameValueStore> values = game.Resolve<IScopedLocalNameValueStoreFactory>()->Create("UserProfileBackupService");
    Ref<UserProfileBackupService> service = game.Resolve<UserProfileBackupService>();
};

TEST_F(CloudBackup, ARequestCarriesKeyTokenCountAndProfile) {
    values->SetInt("RequestCount", 41);
    cloud->Replies = {Success()};
    // The server's count replaces the local one. The stored 41 makes the first request carry 42,
    // then the reply says 7 and the second request carries 8.
    cloud->Replies.front().Headers.Add("qd-request-count", "7");
    Start(Ready);
    ASSERT_EQ(BackupsAfterSave(true) + BackupsAfterSave(true), 2U);

    const HttpRequest& request = cloud->Requests.front();
    EXPECT_EQ(request.Uri, "https://functions.spinzy.invalid/UserProfile-Backup-v002");
    EXPECT_EQ(request.Headers.Find("qd-api-key"), RuntimeSettings().FunctionsKey);
    EXPECT_EQ(request.Headers.Find("Authorization"), "Bearer secret1");
    EXPECT_EQ(request.Headers.Find("qd-request-count"), "42");
    EXPECT_EQ(cloud->Requests.back().Headers.Find("qd-request-count"), "8");

    const Json body = Json::Parse(request.Body);
    // Compared as text rather than as parsed JSON, which also pins the order of the fields.
    EXPECT_THAT(request.Body, testing::StartsWith(R"({"Overwrite":false,"Summary":{"HardBalance":)"));
    EXPECT_THAT(request.Body,
                testing::EndsWith(R"("Version":16,"DeviceId":"device","DeviceModel":"","DeviceName":"Mine","Platform":""})"));
    EXPECT_EQ(UserProfileCompressor::FromBase64(body["UserProfile"].AsString())->Sections().BaseName, game.Profile->Name());
}

TEST_F(CloudBackup, AnUploadCarriesTheProfileAsItWasWhenSaved) {
    Start(Ready);
    const std::string before = game.Profile->Name();
    RequestSave(true);
    // The rename comes before the loop has run, so the old name can be uploaded only if the
    // profile was captured during the broadcast.
    game.Profile->UpdateName("Renamed");
    game.Loop.RunAfterWork(QdTime::Secs(1));

    ASSERT_EQ(cloud->Requests.size(), 1U);
    const Json body = Json::Parse(cloud->Requests.front().Body);
    const Ref<UserProfileDto> uploaded = UserProfileCompressor::FromBase64(body["UserProfile"].AsString());
    EXPECT_EQ(uploaded->Sections().CustomName.value_or(uploaded->Sections().BaseName), before);
    EXPECT_EQ(body["Summary"]["Name"].AsString(), before);
}

TEST_F(CloudBackup, OrdinarySavesWaitTenMinutesUnlessABackupFailed) {
    Start(Ready);
    EXPECT_EQ(BackupsAfterSave(false), 1U);
    // Counting the second that each helper call runs, the next save comes about 599 seconds after
    // the first and is held back. The one after it comes at about 601 and goes out.
    game.Loop.Clock.Advance(QdTime::Secs(598));
    EXPECT_EQ(BackupsAfterSave(false), 0U);
    game.Loop.Clock.Advance(QdTime::Secs(1));
    EXPECT_EQ(BackupsAfterSave(false), 1U);

    cloud->Replies = {Empty(422)};
    // A 422 is not retried, hence one request. The failure also lifts the ten-minute wait, so the
    // ordinary save right after it is sent.
    EXPECT_EQ(BackupsAfterSave(true), 1U);
    EXPECT_EQ(BackupsAfterSave(false), 1U);
    EXPECT_EQ(service->Status(), Ready);
}

TEST_F(CloudBackup, EachReplyHasItsMeaning) {
    // Failure is the expected exception message, empty for a backup that succeeds. The number of
    // replies doubles as the expected number of requests, so a row with one reply also shows that
    // there was no retry.
    struct Row {
        std::deque<HttpResponse> Replies;
        const char* Failure;
        BackupStatus Status;
    };
    const Row rows[] = {
        {{Empty(503), Empty(503), Success()}, "", Ready},
        {{Empty(403), Success()}, "", Ready},
        {{Empty(503), Empty(503), Empty(500)}, "HTTP request failed.", Pending},
        {{Empty(403), Empty(403), Empty(403)},
         "The server rejected the request saying the ID token has expired.",
         BackupStatus::ReauthenticationRequired},
        {{Empty(401)},
         "The server rejected the request saying the ID token was invalid.",
         BackupStatus::ReauthenticationRequired},
        {{Empty(404)}, "Remote error. No content.", Pending},
        {{{.Body = "{}"}}, "Remote error. No status.", Pending},
        {{{.Body = R"({"status":"Success"})"}}, "Remote error. Unrecognised status: Success", Pending},
        {{{.Body = R"({"status":7})"}}, "Remote error.", Pending},
        {{{.Body = R"({"status":"fail"})"}}, "Request failed with no message.", Pending},
        {{{.Body = R"({"status":"fail","message":"no","data":2})"}}, "Unexpected fail code returned from server: '2'", Pending},
        {{{.Body = R"({"status":"fail","message":"no","data":"1"})"}},
         "The UserProfile already exists from a different device.",
         BackupStatus::ReauthenticationRequired},
    };
    for (const Row& row : rows) {
        // Storing Ready and starting again keeps the status left by one row from affecting the
        // next.
        Start(Ready);
        cloud->Replies = row.Replies;
        cloud->Requests.clear();
        const Task<> backup = service->BackupAsync(true, false);
        game.Loop.RunAfterWork(QdTime::Secs(1));

        EXPECT_EQ(MessageOf(backup.InnerException()), row.Failure);
        EXPECT_EQ(cloud->Requests.size(), row.Replies.size()) << row.Failure;
        EXPECT_EQ(service->Status(), row.Status) << row.Failure;
    }
    // These are totals over the whole table, as the account is not reset between rows. Adding a
    // row that concerns tokens can change them.
    EXPECT_EQ(account->TokenNumber, 5);
    EXPECT_EQ(account->InvalidReports, 2);
}

TEST_F(CloudBackup, ASilentServerTimesOutAndFreesTheClient) {
    Start(Ready);
    cloud->Latency = QdTime::Mins(5);
    EXPECT_THROW(Await(service->BackupAsync(true, false)), OperationCanceledException);
    EXPECT_EQ(service->Status(), Pending);
    // The latency is still five minutes, so this save never gets its answer in time. It counts
    // because the handler records it on arrival, which shows that the timed-out request no longer
    // blocks the client.
    EXPECT_EQ(BackupsAfterSave(false), 1U);
}

TEST_F(CloudBackup, OnlyAnImportantBackupTurnedAwayStaysPending) {
    Start(Ready);
    RequestSave(true);
    // The first backup is still in flight, so this ordinary save is turned away without leaving a
    // trace in the status. In the second half an important save is turned away and leaves Pending.
    // Each pair sends one request, two in total.
    BackupsAfterSave(false);
    EXPECT_EQ(service->Status(), Ready);

    RequestSave(true);
    BackupsAfterSave(true);
    EXPECT_EQ(service->Status(), Pending);
    EXPECT_EQ(cloud->Requests.size(), 2U);
}

TEST_F(CloudBackup, NothingIsUploadedBetweenASignInAndTheComparison) {
    StartAsGuestAndSignIn();
    EXPECT_EQ(BackupsAfterSave(true), 0U);

    // Version 17 is one above the current 16, which is what sets UpgradeRequired below.
    cloud->Replies = {
        Success(Json::Parse(R"({"exists": true, "version": 17, "deviceName": "Old", "summary": {"levelNum": 40, "name": ")" +
                            std::string(10'000, 'W') + R"("}})"))};
    const auto existing = Await(service->CreateAsync()).Existing.value();
    EXPECT_EQ(existing.DeviceName, "Old");
    EXPECT_EQ(existing.ProfileSummary.LevelNum, 40);
    EXPECT_EQ(existing.ProfileSummary.Name, std::string(18, 'W')) << "cut to what a player can type";
    EXPECT_TRUE(existing.ProfileSummary.UpgradeRequired);
    // Finding an existing copy does not open the way for saves. Uploads resume after the explicit
    // overwrite below.
    EXPECT_EQ(BackupsAfterSave(true), 0U);

    Await(service->BackupAsync(true, true));
    EXPECT_TRUE(Json::Parse(cloud->Requests.back().Body)["Overwrite"].AsBool());
    EXPECT_EQ(BackupsAfterSave(true), 1U);
}

TEST_F(CloudBackup, ANewCloudCopyStartsTheBackupsAndDeletingItEndsThem) {
    StartAsGuestAndSignIn();
    EXPECT_EQ(service->LastBackup(), std::nullopt);

    cloud->Replies = {Success(Json::Object({{"Exists", false}}))};
    EXPECT_FALSE(Await(service->CreateAsync()).AlreadyExists());
    // A repeated sign-in report must not close the way again once the cloud copy has been created.
    ReportSignedIn();
    EXPECT_EQ(BackupsAfterSave(true), 1U);

    Await(service->DeleteAsync());
    EXPECT_EQ(cloud->Requests.back().Body, "");
    EXPECT_EQ(BackupsAfterSave(true), 0U);
}

TEST_F(CloudBackup, APlayerSignedInAtLaunchGoesOnBackingUp) {
    Start(Pending);
    // The service started with a registered account, so this report is no new sign-in and asks for
    // no comparison.
    ReportSignedIn();
    EXPECT_EQ(BackupsAfterSave(false), 1U);
    EXPECT_EQ(account->Reauthentications, 0);
}

TEST_F(CloudBackup, ASignInThatWasCutShortMustBeRepeated) {
    // Conflicted in the store means that an earlier session ended before the player chose between
    // the copies. Starting asks for one new authentication and holds uploads back.
    Start(Conflicted);
    EXPECT_EQ(account->Reauthentications, 1);
    EXPECT_EQ(BackupsAfterSave(true), 0U);
}

TEST_F(CloudBackup, AnOverwriteThatIsNotSentFails) {
    // The service has not been started here, so nothing is sent. An overwrite must report that,
    // while a plain backup may end quietly.
    EXPECT_THROW(Await(service->BackupAsync(true, true)), QdInvalidOperationException);
    EXPECT_NO_THROW(Await(service->BackupAsync(true, false)));
}

TEST_F(CloudBackup, AfterARestoreTheOldProfileIsNotBackedUp) {
    StartAsGuestAndSignIn();
    cloud->Replies = {Success(Packed(SampleProfile("v01").Dump()))};
    const auto restored = Await(service->RestoreAsync()).UserProfileDto;
    EXPECT_EQ(restored->ProfileVersion(), 1);

    // The restored record is now on disk, but the game still holds the earlier profile. Uploading
    // that one would overwrite the copy just restored, so saves are ignored until the profile has
    // been loaded again.
    game.Resolve<ISaveUserProfileDto>()->Execute(restored);
    EXPECT_EQ(BackupsAfterSave(true), 0U);

    game.Profile = game.Resolve<ILoadUserProfile>()->Execute();
    game.Loop.RunAfterWork(QdTime::Secs(1));
    EXPECT_EQ(BackupsAfterSave(true), 1U);
}

TEST_F(CloudBackup, ARestoreTellsAMissingCopyFromANewerOne) {
    StartAsGuestAndSignIn();
    cloud->Replies = {Success(Packed(R"({"ProfileVersion": 17})")), Empty(404)};

    // A copy from a newer version leaves the status at Conflicted, while a missing one, answered
    // by 404, moves it to ReauthenticationRequired.
    EXPECT_THROW(Await(service->RestoreAsync()), UnsupportedUserProfileVersion);
    EXPECT_EQ(service->Status(), Conflicted);
    EXPECT_THROW(Await(service->RestoreAsync()), UserProfileNotFoundException);
    EXPECT_EQ(service->Status(), BackupStatus::ReauthenticationRequired);
}

TEST_F(CloudBackup, HostileRepliesFailAndAreNotLogged) {
    StartAsGuestAndSignIn();
    // Nesting this deep must end in an exception rather than exhaust the stack.
    const std::string deep(100'000, '[');
    // Spaces compress to very little, yet unpack to twice the permitted length, so the limit has
    // to act on the unpacked size.
    const std::string bomb = Packed(std::string(StringCompressor::DefaultMaxLength * 2, ' '));
    const HttpResponse replies[] = {
        {.Body = deep},
        {.Body = "[]"},
        Success(),
        Success(Json::Object({{"Exists", "yes"}})),
        Success("not Base64"),
        Success(Packed(deep)),
        Success(bomb),
        Success(Json::Object({{"Exists", true}})),
        Success(Packed(Patched(SampleProfile("v16"), Json::Parse(R"({"Wallet": []})")).Dump())),
    };

    for (const HttpResponse& reply : replies) {
        // One reply for the restore and one for the create. Assigning the queue also drops
        // anything left from the round before.
        cloud->Replies = {reply, reply};
        EXPECT_ANY_THROW(Await(service->RestoreAsync()));
        EXPECT_ANY_THROW(Await(service->CreateAsync()));
        EXPECT_EQ(service->Status(), BackupStatus::ReauthenticationRequired);
    }
    // Looks at the arguments of the captured entries, where reply data or a token would turn up if
    // it were passed to the log.
    for (const LogEntry& entry : log.Entries()) {
        for (const Arg& arg : entry.Args) {
            EXPECT_THAT(arg.AsString(), testing::Not(testing::ContainsRegex("H4sI|secret"))) << "a gzip header or a token";
        }
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure::Remote

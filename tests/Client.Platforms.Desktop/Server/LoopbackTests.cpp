/*
 * Runs the game service client and the backup client against a server on this machine, so that
 * headers, retries, time limits and error texts are tested over real connections. A test scripts
 * how the server behaves, makes calls through a device, and then examines what the server received
 * and how the call ended. Script starts a new list of received requests, and its last behaviour
 * repeats for the requests that follow, so a single 500 covers all three attempts. Each device has
 * its own account and counters, which last beyond a single client.
 */
#include "Client.Platforms.Desktop/Support/LoopbackServer.h"
#include "Client.Platforms.Desktop/Support/ServerTest.h"
#include "Common.Contracts/RpcDtos.h"
#include "Infrastructure/GameService/GameServiceHttpClient.h"
#include "Infrastructure/Storage/Remote/BackupClient.h"
#include "Infrastructure/Storage/Remote/BackupExceptions.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/TelemetryLogAppender.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Desktop {
namespace {

using namespace Infrastructure::Remote;
using Infrastructure::GameService::IGameServiceClient;
using enum ServerMood;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game's own clients, over real connections.
class LoopbackTest : public ServerTest {
protected:
    LoopbackTest() {
        // Members are built before this body runs, so the server's address is known here. The
        // addresses must be set before NewDevice makes a device that uses them.
        settings->Set("service.url", server.Address);
        settings->Set("functions.url", server.Address);
        servers = folder.Path() / "remote";
        device = NewDevice();
    }

    // Makes a new client at each call, but over the owner's account and "Backup" store. The
    // request count is kept in that store, so it goes on from one client to the next.
    Ref<BackupClient> BackupOf(const Device& owner) {
        return Make<BackupClient>(transport, owner->Account, owner->Stores->Create("Backup"),
                                  Make<Infrastructure::RuntimeConfig>(settings->Runtime()));
    }

    static CreateRequestDto Copy(const std::string& deviceId, const std::string& content) {
        return {content, 16, {.DeviceId = deviceId}, {.LevelNum = 7, .Name = "Ada"}};
    }

    // One entry for each received request, in order. A request without the header gives an empty
    // string, which keeps the positions aligned and lets a test expect "" for a header that must
    // not be sent.
    std::vector<std::string> Sent(const std::string& header) {
        return ToArrayOf(server.Received(),
                         [&](const HttpRequest& request) { return request.Headers.Find(header).value_or(""); });
    }

    /// Why a task fails, with its causes.
    std::string FailureOf(const auto& task) {
        try {
            Await(task);
            // A task that succeeds gives "none", so a test that expects a certain cause fails
            // instead of passing by accident.
            return "none";
        } catch (const std::exception&) {
            return FullTextOf(std::current_exception());
        }
    }

    /// How long the call takes to give up on a silent server. Frames go on while its request is open.
    TimeSpan PatienceOf(const auto& start) {
        server.Script({Silent});
        const auto task = start();
        // Waits until the request has reached the server, so that the time taken to connect is not
        // counted as patience.
        while (server.Received().empty()) {
            loop.Frame();
        }

        const Stopwatch stopwatch;
        while (!task.IsCompleted()) {
            // The end is noticed at a frame's edge, so the result can be up to about 100 ms too
            // long. The tests allow 250 ms.
            loop.Frame(QdTime::Ms(100));
        }
        const TimeSpan patience = stopwatch.Elapsed();
        Step();
        return patience;
    }

    LoopbackServer server{folder.Path() / "remote"};
    Device device;
};

TEST_F(LoopbackTest, AllFiveProceduresTravelWithTheirHeadersAndNumbers) {
    // The name carries a line break and a tab. If the break were sent, the rest would become a
    // header of its own; the expected values show the control characters removed and X-Forged
    // absent.
    device = NewDevice("me", "phone", "Ada's\r\nX-Forged: yes\tphone");
    // The number is raised before sending, so the first request carries 42.
    device->SetRequestNumber(41);

    const int id = Status(device).LiveId;
    Play(device, 999, 0);
    loop.Clock.Advance(TimeSpan::FromDays(7));
    // The week has outlasted the token. Dropping it makes the next call fetch a new one first;
    // sending the lapsed token would cost a repeated request and break the list of five below.
    device->Account->Token.reset();
    EXPECT_EQ(Boards(device, id, 50).Competition->Entries.size(), 50U);
    EXPECT_TRUE(Await(device->Service()->CollectCompetitionPrize({id})).IsSuccess());

    const auto received = server.Received();
    EXPECT_THAT(ToArrayOf(received, [](const HttpRequest& request) { return request.Method + ' ' + request.Uri; }),
                ElementsAre("GET /rpc/GetStateOfTheWorld", "POST /rpc/UserStartsMatch", "POST /rpc/UserCompletesMatch",
                            "GET /rpc/GetLeaderboards?CompetitionId=" + std::to_string(id) + "&Limit=50",
                            "POST /rpc/CollectCompetitionPrize"));
    EXPECT_EQ(received[1].Body, "{}");
    EXPECT_THAT(Sent("Content-Type")[1], testing::StartsWith("application/json"));
    EXPECT_THAT(Sent("qd-request-number"), ElementsAre("42", "43", "44", "45", "46"));

    const std::pair<std::string, std::string> fixed[] = {{"qd-api-key", settings->Runtime().ServiceKey},
                                                         {"qd-device-id", "phone"},
                                                         {"qd-device-name", "Ada'sX-Forged: yesphone"},
                                                         {"qd-service-version", "2"},
                                                         {"User-Agent", "qd-spinzy/44"},
                                                         {"Accept-Encoding", "gzip"},
                                                         {"X-Forged", ""},
                                                         {"qd-device-datetime", ""},
                                                         {"qd-request-replayed", ""}};
    for (const auto& [header, value] : fixed) {
        EXPECT_THAT(Sent(header), testing::Each(value)) << header;
    }
    EXPECT_FALSE(exists(settings->ServicesDir())) << "the in-process stand-in was asked";
}

TEST_F(LoopbackTest, EachFailureOfTheGameServiceEndsAfterItsOwnNumberOfAttempts) {
    // Each row gives the server's behaviour, the requests it must lead to and a text from the
    // cause. An expired token, 500 and 503 are tried three times; other codes and a dropped or
    // unreadable reply end the call at once.
    const std::tuple<ServerBehaviour, std::size_t, std::string> cases[] = {
        {401, 3, "the ID token has expired"},
        {403, 1, "not the active device"},
        {404, 1, "HTTP request failed."},
        {406, 1, "API key or user agent was wrong"},
        {422, 1, "out of sequence"},
        {426, 1, "no longer supported"},
        {429, 1, "still being processed"},
        {500, 3, "after 3 attempts"},
        {503, 3, "after 3 attempts"},
        {507, 1, "can no longer provide"},
        {HangUp, 1, "HttpRequestException"},
        {Malformed, 1, "JsonException"},
        {Oversized, 1, "The reply is longer than 1 MiB"},
    };
    const auto client = device->Services->Resolve<IGameServiceClient>();
    for (const auto& [behaviour, attempts, cause] : cases) {
        server.Script({behaviour});

        EXPECT_THAT(FailureOf(client->GetAsync<Contracts::GetStateOfTheWorldResponseDto>("GetStateOfTheWorld", {}, {})),
                    testing::AllOf(HasSubstr("Unable to execute request."), HasSubstr(cause)));
        // Retries repeat the number of the first attempt, so the service can recognise them as one
        // request. For 500 that is the same number three times.
        EXPECT_EQ(Sent("qd-request-number"), std::vector(attempts, std::to_string(device->RequestNumber()))) << cause;
    }
    // Totals over the whole table. Only the 401 row concerns the token, so another row that
    // refreshed it or reported it as invalid would raise these numbers.
    EXPECT_EQ(device->Account->Refreshes, 3);
    EXPECT_EQ(device->Account->InvalidReports, 1);
}

TEST_F(LoopbackTest, RetriesWaitOnlyForAServerInTrouble) {
    const auto waitedWith = [&](std::deque<ServerBehaviour> script, const auto& call) {
        server.Script(std::move(script));
        const Stopwatch stopwatch;
        call();
        return stopwatch.Elapsed().TotalMilliseconds();
    };
    const auto service = [&] { Status(device); };
    const auto backup = [&] { Await(BackupOf(device)->DeleteAsync()); };

    // Used as both offset and tolerance, so the lower bound is exactly the sum of the waits. The
    // service must take 300 to 420 ms (100 + 200) and the backup 750 to 870 ms (250 + 500).
    constexpr double AFewFrames = 60;
    EXPECT_NEAR(waitedWith({500, 503, Succeed}, service), 100 + 200 + AFewFrames, AFewFrames);
    EXPECT_NEAR(waitedWith({500, 503, Succeed}, backup), 250 + 500 + AFewFrames, AFewFrames);

    // Two hours make the token lapse. The retry with a new token must follow without a wait, since
    // the server is not in trouble.
    loop.Clock.Advance(TimeSpan::FromHours(2));
    EXPECT_LT(waitedWith({Succeed}, service), AFewFrames);
    EXPECT_NE(Sent("Authorization").at(0), Sent("Authorization").at(1)) << "the expired token is replaced";

    // The call before fetched a new token, so time has to move again for the backup client to meet
    // a lapsed one.
    loop.Clock.Advance(TimeSpan::FromHours(2));
    EXPECT_LT(waitedWith({Succeed}, backup), AFewFrames);
    // The first deletion used count 1, for all of its attempts. This one is number 2, and its
    // retry with the new token repeats the 2.
    EXPECT_THAT(Sent("qd-request-count"), ElementsAre("2", "2"));
    EXPECT_EQ(device->Account->InvalidReports, 0);
}

TEST_F(LoopbackTest, ASilentServerIsGivenUpOnAtEachCallsLimitWhileFramesGoOn) {
    const auto service = device->Service();
    const auto seconds = [&](const auto& start) { return PatienceOf(start).TotalSeconds(); };

    // The limit belongs to the call: 5 seconds for the state of the world, 7 for the leaderboards
    // and the prize, 10 for starting a match and for the backup.
    EXPECT_NEAR(seconds([&] { return service->GetStateOfTheWorld({}); }), 5, 0.25);
    EXPECT_NEAR(seconds([&] { return service->GetLeaderboards({}); }), 7, 0.25);
    EXPECT_NEAR(seconds([&] { return service->CollectCompetitionPrize({}); }), 7, 0.25);
    EXPECT_NEAR(seconds([&] { return service->UserStartsMatch(); }), 10, 0.25);
    EXPECT_NEAR(seconds([&] { return BackupOf(device)->DeleteAsync(); }), 10, 0.25);

    // A call that was given up on must not block those that come after it.
    server.Script({Succeed});
    EXPECT_TRUE(Await(service->UserStartsMatch()).IsSuccess());
}

TEST_F(LoopbackTest, TheServiceReplaysARepeatedNumberAndPutsALostCounterRight) {
    const auto start = [&] { return Await(device->Service()->UserStartsMatch()); };
    // The next request is number 100, and its match token is remembered for comparison.
    device->SetRequestNumber(99);
    const MatchToken token = start().Value().MatchContext->MatchToken();

    // Sends number 100 a second time. The service answers with the match it already started, so a
    // lost reply does not start another.
    device->SetRequestNumber(99);
    EXPECT_EQ(start().Value().MatchContext->MatchToken(), token);

    // Now the request is number 1, far behind the service's 100. It fails, but the device's
    // counter is set to 100, so the next call goes out as 101 and starts a new match.
    device->SetRequestNumber(0);
    EXPECT_TRUE(start().IsFailure());
    EXPECT_EQ(device->RequestNumber(), 100);
    EXPECT_NE(start().Value().MatchContext->MatchToken(), token);
}

TEST_F(LoopbackTest, AWrongKeyOrAForgedTokenIsTurnedAway) {
    // This text is not a sealed token at all, so it counts as invalid and a new one from the same
    // source does not help.
    device->Account->Issue = [] { return "forged"; };
    EXPECT_TRUE(Await(device->Service()->UserStartsMatch()).IsFailure());
    EXPECT_THAT(FailureOf(BackupOf(device)->DeleteAsync()), HasSubstr("token was invalid"));

    settings->Set("service.key", "wrong");
    settings->Set("functions.key", "wrong");
    // A new device takes up the changed service key and also drops the forged token source, so
    // only the wrong keys are left to cause the failures.
    device = NewDevice();
    EXPECT_TRUE(Await(device->Service()->UserStartsMatch()).IsFailure());
    EXPECT_THAT(FailureOf(BackupOf(device)->DeleteAsync()), HasSubstr("API key is wrong"));
}

TEST_F(LoopbackTest, ATokenSealedUnderAnotherKeyIsFetchedAnewAsALapsedOneIs) {
    // Writes a well-formed token for the same player, valid for another hour, but sealed under the
    // key of a different services folder.
    const auto sealedElsewhere = [](const std::filesystem::path& servicesDir) {
        return StandInIdToken{"me", UtcClock::Now().AddHours(1)}.Write(StandInIdToken::KeyOf(servicesDir));
    };
    const std::string foreign[] = {sealedElsewhere(folder.Path() / "another install"),
                                   StandInIdToken{"me", UtcClock::Now().AddHours(1)}.Write(ToUTF8Bytes("stand-in id token"))};

    for (const std::string& token : foreign) {
        device->Account->Token = token;
        Status(device);
        // The call before has replaced the token with a good one, so the foreign one is put back
        // for the backup client.
        device->Account->Token = token;
        Await(BackupOf(device)->DeleteAsync());
    }
    // Two tokens through two clients make four refreshes. None is reported as invalid, which is
    // how these differ from a token that cannot be read at all.
    EXPECT_EQ(device->Account->Refreshes, 4);
    EXPECT_EQ(device->Account->InvalidReports, 0);
    // Shows that the foreign token really went out and was turned away by the server, not replaced
    // beforehand.
    EXPECT_THAT(Sent("Authorization"), testing::Contains("Bearer " + foreign[1]));
}

TEST_F(LoopbackTest, ACloudCopyPassesFromOneDeviceToAnotherAndIsDeleted) {
    const auto phone = BackupOf(device);
    const auto tablet = BackupOf(NewDevice("me", "tablet"));

    EXPECT_FALSE(Await(phone->CreateAsync(Copy("phone", "first"))).Exists);
    Await(phone->BackupAsync({Copy("phone", "second")}));
    // Another account on the same server sees no profile, so copies are kept apart by player.
    EXPECT_THAT(FailureOf(BackupOf(NewDevice("stranger"))->RestoreAsync({})), HasSubstr("no profile"));

    // Creating where a copy exists changes nothing. It returns the owner's device and summary so
    // that the player can choose, and the restore below still finds "second".
    const CreateResponseDto found = Await(tablet->CreateAsync(Copy("tablet", "other")));
    EXPECT_TRUE(found.Exists);
    EXPECT_EQ(found.Device.DeviceId, "phone");
    EXPECT_EQ(found.Summary.value().LevelNum, 7);
    // Restoring makes the tablet the device that may write, so its backup passes and the phone's
    // next one is refused.
    EXPECT_EQ(Await(tablet->RestoreAsync({.DeviceId = "tablet"})).UserProfile, "second");
    Await(tablet->BackupAsync({Copy("tablet", "third")}));

    EXPECT_THROW(Await(phone->BackupAsync({Copy("phone", "stale")})), UserProfileAlreadyExistsException);
    // The second field, true, overrides the refusal and gives the copy back to the phone.
    Await(phone->BackupAsync({Copy("phone", "chosen"), true}));

    // Simulates a lost counter. The request goes out as number 1 and is refused, so "late" is not
    // stored, but the counter is put right from 4 and the restore after it is number 5.
    device->Stores->Create("Backup")->SetInt("RequestCount", 0);
    EXPECT_THROW(Await(phone->BackupAsync({Copy("phone", "late")})), QdRequestOutOfSequenceException);
    EXPECT_EQ(Await(phone->RestoreAsync({.DeviceId = "phone"})).UserProfile, "chosen");

    Await(phone->DeleteAsync());
    EXPECT_THAT(FailureOf(tablet->RestoreAsync({})), HasSubstr("no profile"));
    // In order of sending: the phone's 1 and 2, the stranger's 1, the tablet's 1 to 3, the phone's
    // 3 and 4, its lost 1, its 5 and 6, and the tablet's 4. Refused requests use up a number as
    // well.
    EXPECT_THAT(Sent("qd-request-count"), ElementsAre("1", "2", "1", "1", "2", "3", "3", "4", "1", "5", "6", "4"));
}

TEST_F(LoopbackTest, EachFailureOfTheBackupFunctionsEndsAfterItsOwnNumberOfAttempts) {
    // The codes do not mean what they mean to the game service: here 403 is the expired token that
    // is tried three times, and 401 is the invalid one that ends at once.
    const std::tuple<ServerBehaviour, std::size_t, std::string> cases[] = {
        {401, 1, "token was invalid"},       {403, 3, "token has expired"},    {404, 1, "No content."},
        {500, 3, "HTTP request failed."},    {503, 3, "HTTP request failed."}, {Refuse, 1, "Unexpected fail code"},
        {HangUp, 1, "HttpRequestException"}, {Malformed, 1, "JsonException"},  {Oversized, 1, "longer than 1 MiB"},
    };
    const auto client = BackupOf(device);
    for (const auto& [behaviour, attempts, cause] : cases) {
        server.Script({behaviour});

        EXPECT_THAT(FailureOf(client->BackupAsync({Copy("phone", "profile")})), HasSubstr(cause));
        EXPECT_EQ(server.Received().size(), attempts) << cause;
    }
}

TEST_F(LoopbackTest, TheLongestRepliesAreFarShorterThanTheLongestThatIsRead) {
    const Testing::LogCapture log{{.Tags = {"GameService_Client"}}};
    device = NewDevice();
    Play(device, 999, 0);
    // Asks for 1000 entries but gets 200, the most the service returns, so this is the longest
    // board.
    ASSERT_EQ(Boards(device, {}, 1000).AllTime->Entries.size(), 200U);

    std::size_t boards = 0;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.Message.starts_with("Response JSON: ")) {
            // Split at blanks, the message reads "Response", "JSON:" and then the length, so index
            // 2 is the number.
            boards = std::max(boards, static_cast<std::size_t>(TryParseInt(Split(entry.Message, " ")[2]).value()));
        }
    }
    // Proves that a long reply was really measured; without it, a changed log text would leave 0
    // and pass the next check. The other bound keeps a fivefold margin below the reading limit.
    EXPECT_GT(boards, 100'000U);
    EXPECT_LT(boards * 5, HttpResponse::MaxBodyBytes);
}

TEST_F(LoopbackTest, BackupRepliesAreReadOffTheMainThread) {
    const Testing::LogCapture log{{.Types = {&typeid(BackupClient)}}};
    // Gives the capture a first entry from the test's own thread, whose id is compared with the
    // reading thread's at the end.
    QdLog::Info("On the main thread.");
    const auto client = BackupOf(device);
    Await(client->CreateAsync(Copy("phone", "profile")));

    const auto entries = log.Entries();
    const auto read = std::ranges::find(entries, "JSend success - with data.", &LogEntry::Message);
    // Stops the test here if the line is missing, since the next check dereferences the iterator.
    ASSERT_NE(read, entries.end());
    EXPECT_NE(read->ThreadId, entries.front().ThreadId);
}

TEST_F(LoopbackTest, TelemetryIsKeptALineAnEntryAndOutlastsAFailure) {
    const LocalScope scope;
    const Infrastructure::RuntimeConfig config(settings->Runtime());
    const auto appender = Make<TelemetryLogAppender>(scope,
                                                     TelemetryLogAppender::Settings{.Handler = transport,
                                                                                    .Uri = config.RemoteLoggerUri(),
                                                                                    .ApiKey = config.Settings().FunctionsKey},
                                                     LogSeverity::Error);
    const auto logger = QdLog::Admin::Register(scope, {appender}, "test", LogSeverity::Error, {});

    // One behaviour for each message below, in the same order. Four deliveries fail in different
    // ways, and the fifth must still arrive through the same appender.
    server.Script({503, HangUp, Malformed, Oversized, Succeed});
    for (const auto* message : {"Refused.", "Dropped.", "Misread.", "Drowned.", "Unable to\nsave."}) {
        logger->Error(message);
        // Sends each message before the next is logged, which keeps messages and scripted
        // behaviours paired.
        Step();
    }

    // The last message contains a line break. JSON escapes it, so the entry still fills a single
    // line of the file, and parsing gives the break back.
    const auto lines = Split(Trim(QdFile::ReadAllText(folder.Path() / "remote/telemetry.jsonl")), "\n");
    const Json entry = Json::Parse(lines.back());
    EXPECT_EQ(entry["Message"].AsString(), "Unable to\nsave.");
    // Exactly five requests for five messages, so a failed delivery is not tried again.
    EXPECT_EQ(Sent("qd-api-key"), std::vector(5, config.Settings().FunctionsKey));
}

} // namespace
} // namespace Quandrel::Games::Vtx::Desktop

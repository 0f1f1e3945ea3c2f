/*
 * Runs the game service client against a scripted HTTP handler and checks both directions: the
 * addresses, bodies and headers sent, and what the replies turn into. A test queues its replies in
 * server before it calls, then uses Await or the main loop to move game time while replies are
 * read on other threads. Calls on device.Service() reach the client directly, whereas Load goes
 * through the leaderboard storage and its cache. Time matters throughout, since the call limit and
 * the cache lifetimes are measured on the test's loop.
 */
#include "Infrastructure/GameService/GameServiceHttpClient.h"
#include "Infrastructure/GameService/SeasonBadgesBitMask.h"
#include "Infrastructure/Support/GameServiceDevice.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/TimeZone.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <gmock/gmock.h>

#include <deque>
#include <thread>

namespace Quandrel {

/// Where a reply's record was read.
struct ReadingThread {
    std::thread::id Id;
};

template <>
struct JsonConverter<ReadingThread> {
    // The JSON itself is ignored. The converter runs on whichever thread reads the reply, so the
    // id it returns shows where that was.
    static ReadingThread Read(const Json&) { return {std::this_thread::get_id()}; }
    static Json Write(const ReadingThread&, const JsonSettings&) { return {}; }
};

} // namespace Quandrel

namespace Quandrel::Games::Vtx::Infrastructure::GameService {
namespace {

struct ProbeDto {
    ReadingThread ReadOn;

    QD_JSON_FIELDS(ReadOn)
};

using testing::ElementsAre;
using testing::EndsWith;

/// Answers with the replies given, the last one for ever: on the next frame, or after the delays given, one a request.
class ScriptedService final : public IHttpHandler {
public:
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken) override {
        // Recorded before the wait, so a request that is still unanswered already counts in
        // Requests.
        Requests.push_back(request);
        if (Delays.empty()) {
            co_await Task<>::Yield();
        } else {
            const TimeSpan delay = Delays.front();
            Delays.pop_front();
            co_await Task<>::Delay(delay);
        }
        // Taken only after the wait, so overlapping requests receive replies in the order they
        // finish. At least one reply must be queued before a request is made.
        const HttpResponse reply = Replies.front();
        if (Replies.size() > 1) {
            Replies.pop_front();
        }
        co_return reply;
    }

    std::deque<HttpResponse> Replies;
    std::deque<TimeSpan> Delays;
    std::vector<HttpRequest> Requests;
};

HttpResponse Ok(const std::string& data) {
    return {.Body = R"({"status":0,"data":)" + data + "}"};
}

/// Two all-time rows, the second by a newer build, and the competitions given.
HttpResponse Boards(const std::string& competitions = "{}") {
    // The second row carries an avatar and a favourite player whose numbers this build does not
    // know, to exercise the fallbacks.
    return Ok(R"({"competitionStatus":{},"competitions":)" + competitions + R"(,"allTime":{"entries":[
        {"position":1,"userId":"a","socialProfile":{"avatarId":5,"seasonBadgesBM":18,"starLeague":{"competitionsWon":[3,4]}}},
        {"position":2,"userId":"b","socialProfile":{"avatarId":9999,"favouritePlayer":99,"starLeague":{}}}]}})");
}

class GameServiceClientTest : public testing::Test {
protected:
    /// Half a second of frames. Replies are read off the main thread, and game time stands still meanwhile.
    template <class T>
    T Await(const Task<T>& task) {
        // Always runs all fifty frames, even if the task ends sooner, so each Await moves game
        // time on by 0.5 seconds. Tests that measure cache lifetimes have to count that in.
        for (int frame = 0; frame < 50; ++frame) {
            // Lets the other threads finish before each frame, so the work on a reply never uses
            // up game time.
            while (OutstandingWork::Any()) {
                std::this_thread::yield();
            }
            loop.Frame(QdTime::Ms(10));
        }
        return task.Result();
    }

    Result<std::shared_ptr<const CombinedLeaderboards>> Load(std::optional<int> competitionId, int limit = 200) {
        return Await(device.Services->Resolve<ILeaderboardStorage>()->Load({competitionId, limit}));
    }

    Result<UserCompletesMatchResponse> Complete(double seconds = 60) {
        // The start date is one day after the Unix epoch, so it is sent as 86400 seconds.
        return Await(device.Service()->UserCompletesMatch(
            {.Match = {QdTime::Secs(seconds), 3, 7, MatchToken::From("t")}, .User = {.PlayerSince = DateTime::Utc(1970, 1, 2)}}));
    }

    Testing::MainLoop loop;
    // Limited to these tags so that tests can compare the captured messages exactly, without lines
    // from elsewhere.
    Testing::LogCapture log{{.Tags = {"GameService", "GameService_Client", "GameService_Client_RetryingHandler"}}};
    Ref<ScriptedService> server = Make<ScriptedService>();
    // Declared after server, which it is built around.
    GameServiceDevice device{server};
};

TEST_F(GameServiceClientTest, QueriesHoldOnlyWhatIsKnownAndAreFormEncoded) {
    server->Replies = {Ok("{}")};

    Await(device.Service()->GetStateOfTheWorld({}));
    Await(device.Service()->GetLeaderboards({.Limit = 100}));
    Await(device.Service()->GetLeaderboards({12, 50}));
    Await(device.Services->Resolve<IGameServiceClient>()->GetAsync<QdVersion>("Echo", {{"a b", "x &\u00e9(~)"}}, {}));

    // With nothing to send there is not even a question mark, and in the next address the unset
    // competition is left out, not sent as empty.
    EXPECT_THAT(server->Requests[0].Uri, EndsWith("/rpc/GetStateOfTheWorld"));
    EXPECT_THAT(server->Requests[1].Uri, EndsWith("/rpc/GetLeaderboards?Limit=100"));
    EXPECT_THAT(server->Requests[2].Uri, EndsWith("?CompetitionId=12&Limit=50"));
    // Only the value is encoded, the name goes out as it is: a space becomes +, the accented
    // letter its two UTF-8 bytes in lower-case hex, and the parentheses stay.
    EXPECT_THAT(server->Requests[3].Uri, EndsWith("?a b=x+%26%c3%a9(%7e)"));
}

TEST_F(GameServiceClientTest, AMatchReportWritesNullsAndRoundsHalvesToEven) {
    server->Replies = {Ok("{}")};
    // Halves go to the even neighbour, so 90.5 is sent as 90 and 91.5 as 92. Rounding halves up
    // would give 91 for the first.
    Complete(90.5);
    Complete(91.5);

    EXPECT_THAT(server->Requests[0].Body,
                testing::AllOf(testing::StartsWith(R"({"CompetitionId":null,"Match":{"DurationInSecs":90,"PointsLost":3,)"),
                               testing::HasSubstr(R"("CustomName":null)"), testing::HasSubstr(R"("PlayerSinceInSecs":86400)")));
    EXPECT_EQ(Json::Parse(server->Requests[1].Body)["Match"]["DurationInSecs"].AsInt(), 92);
}

TEST_F(GameServiceClientTest, AnEnvelopeThatCannotBeUsedFailsTheCallAndNamesTheReason) {
    // Each body breaks the envelope at a different point: no object at all, success without data,
    // an error whose data is not an error, and a token that is refused without a log line. The
    // caller sees the same code for all four.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"null", {"Unable to parse QdSend from the response stream."}},
        {R"({"Status":0})", {"Unable to convert QdSend success data to UserStartsMatchResponseDto."}},
        {R"({"Status":1,"Data":7})", {"Unable to convert QdSend error data to ErrorDto."}},
        {R"({"Status":0,"Data":{"Token":""}})", {}},
    };
    for (const auto& [body, errors] : cases) {
        // The log grows over the whole test, so this mark separates the messages of the current
        // case from the earlier ones.
        const auto before = std::ssize(log.Messages());
        server->Replies = {{.Body = body}};

        EXPECT_EQ(Await(device.Service()->UserStartsMatch()).Error().Code, "remote_operation_failed") << body;
        const auto logged = log.Messages();
        EXPECT_EQ(std::vector(logged.begin() + before, logged.end()), errors);
    }

    // A well-formed error keeps the service's own code and message, and the extra Meta field is
    // ignored.
    server->Replies = {{.Body = R"({"Status":2,"Data":{"Code":"banned","Message":"No.","Meta":[1]}})"}};
    EXPECT_EQ(Await(device.Service()->UserStartsMatch()).Error(), (Error{.Code = "banned", .Message = "No."}));
}

TEST_F(GameServiceClientTest, CallsMadeDuringASlowOneWaitTheirTurnAndOneThatGivesUpKeepsTheOthersInOrder) {
    // Only the first request is slow. Once this delay is used up, later requests are answered on
    // the next frame.
    server->Delays = {QdTime::Secs(6)};
    server->Replies = {Boards(), Ok(R"({"token":"t"})")};

    const auto boards = device.Service()->GetLeaderboards({.Limit = 1});
    const auto world = device.Service()->GetStateOfTheWorld({}); // gives up after five seconds
    const auto start = device.Service()->UserStartsMatch();
    // At 5.5 seconds the first call is still waiting for its reply at 6, and the second has given
    // up at 5. The third has been waiting just as long as the second but must still be pending.
    loop.RunAfterWork(QdTime::Ms(5500));
    EXPECT_EQ(server->Requests.size(), 1U);
    EXPECT_EQ(world.Result().Error().Code, "remote_operation_failed");
    EXPECT_FALSE(start.IsCompleted());

    loop.RunAfterWork(QdTime::Secs(1));
    EXPECT_TRUE(boards.Result().IsSuccess());
    EXPECT_EQ(start.Result().Value().MatchContext->MatchToken(), MatchToken::From("t"));
    // The call that gave up was never sent, so the third call is the second request and takes the
    // second reply.
    ASSERT_EQ(server->Requests.size(), 2U);
    EXPECT_THAT(server->Requests[1].Uri, EndsWith("/rpc/UserStartsMatch"));
    // The abandoned call leaves no gap in the numbering either.
    EXPECT_EQ(server->Requests[1].Headers.Find("qd-request-number"), "2");
}

TEST_F(GameServiceClientTest, ACallByNobodyStartsOneGuestSignIn) {
    // An empty id means that nobody is signed in. No replies are queued, because the call has to
    // fail before it reaches the service.
    device.Account->Id.clear();

    EXPECT_TRUE(Await(device.Service()->UserStartsMatch()).IsFailure());
    EXPECT_EQ(device.Account->GuestSignIns, 1);
    EXPECT_TRUE(server->Requests.empty());
}

TEST_F(GameServiceClientTest, OnlyALargerNumberFromTheServiceIsAdopted) {
    for (const auto& [reported, stored] : {std::pair{"100", 100}, {"7", 42}, {"many", 42}}) {
        // Set again in each round, as an adopted number would carry over. The call itself moves 41
        // to 42; a reported 100 replaces that, while 7 is smaller and many is not a number, so 42
        // stays.
        device.SetRequestNumber(41);
        server->Replies = {Ok("{}")};
        server->Replies.front().Headers.Add("qd-request-number", reported);

        Await(device.Service()->UserStartsMatch());
        EXPECT_EQ(device.RequestNumber(), stored) << reported;
    }
}

TEST_F(GameServiceClientTest, NoKeyOrTokenReachesTheLog) {
    // The first call uses up two replies: the 401 is followed by another attempt, which succeeds.
    // The third reply breaks off inside the token, so the failure to parse it must not put the raw
    // text in the log.
    server->Replies = {{.StatusCode = 401}, Ok(R"({"Token":"secret-match"})"), {.Body = R"({"Data":{"Token":"secret-match)"}};
    ASSERT_TRUE(Await(device.Service()->UserStartsMatch()).IsSuccess());
    ASSERT_TRUE(Await(device.Service()->UserStartsMatch()).IsFailure());

    std::string everything;
    // The arguments are searched as well as the messages, since a secret could be held in either.
    for (const LogEntry& entry : log.Entries()) {
        everything += entry.Message;
        for (const Arg& arg : entry.Args) {
            everything += arg.ToString();
        }
    }
    // Shows that replies are logged at all; without it the next check would also pass on an empty
    // log.
    EXPECT_THAT(everything, testing::HasSubstr("Response JSON: "));
    EXPECT_THAT(everything, testing::Not(testing::AnyOf(testing::HasSubstr("secret"), testing::HasSubstr("LocalStandInKey"))));
}

TEST_F(GameServiceClientTest, BoardsAreCutToTheLimitAndShowOnlyWhatThisBuildKnows) {
    const std::string competition = R"({"id":4,"entries":[],"prizes":{"first":{"gems":9},"second":{},"third":{}}})";
    // The same competition arrives once under results and once under live, and the key alone
    // decides whether it counts as live.
    server->Replies = {Boards(R"({"results":)" + competition + "}"), Boards(R"({"live":)" + competition + "}"),
                       Ok(R"({"competitionStatus":{},"competitions":{},"allTime":{}})")};

    const LeaderboardSnapshots closed = Await(device.Service()->GetLeaderboards({.Limit = 50})).Value();
    const auto& rows = closed.AllTime->Entries;
    // The mask 18 is 16 + 2, bits 4 and 1. Bit n stands for season n + 1, which gives 2 and 5.
    EXPECT_THAT(rows.at(0).SocialProfile.SeasonBadges, ElementsAre(2, 5));
    // The reply lists the competitions won, and only their number is kept.
    EXPECT_EQ(rows.at(0).SocialProfile.StarLeague.CompetitionsWon, 2);
    EXPECT_EQ(rows.at(1).SocialProfile.AvatarId, AvatarId::Paddle_Blue);
    EXPECT_EQ(rows.at(1).SocialProfile.FavouritePlayer, CharacterId::Marva);
    EXPECT_FALSE(closed.Competition->IsLive());
    EXPECT_EQ(closed.Competition->Prizes.First.Gems, HardCcy(9));

    const LeaderboardSnapshots live = Await(device.Service()->GetLeaderboards({.Limit = 1})).Value();
    // The service sent two rows, so the cut to the limit is made on this side.
    EXPECT_EQ(live.AllTime->Entries.size(), 1U);
    EXPECT_TRUE(live.Competition->IsLive());
    // Neither competition has an end date, but only the live one is warned about.
    EXPECT_THAT(log.Messages(), ElementsAre("Live competition end date is null."));

    EXPECT_TRUE(Await(device.Service()->GetLeaderboards({.Limit = 1})).IsFailure()) << "a board without its rows";
}

TEST_F(GameServiceClientTest, ARivalsNameIsCutToWhatAPlayerCanType) {
    std::string huge;
    for (int i = 0; i < 20'000; ++i) {
        // A raw string, so the escapes reach the JSON parser unchanged. There they become an
        // accented letter, a combining accent and a line break.
        huge += R"(W\u00e9\u0301\n)";
    }
    server->Replies = {Ok(R"({"competitionStatus":{},"competitions":{},"allTime":{"entries":[
        {"position":1,"socialProfile":{"name":")" +
                          huge + R"(","starLeague":{}}}]}})")};

    const LeaderboardSnapshots boards = Await(device.Service()->GetLeaderboards({.Limit = 1})).Value();
    // The accented letters and accents are dropped and each line break becomes a space. What is
    // left of the 20,000 repeats is nine letters and eight spaces, 17 characters.
    EXPECT_EQ(boards.AllTime->Entries.at(0).SocialProfile.Name, "W W W W W W W W W");
}

TEST_F(GameServiceClientTest, NoCountOrPrizeFromTheServiceIsBelowZero) {
    // The first reply serves the leaderboards and the second the match report. Some counts are the
    // lowest int, which has no positive counterpart, so flipping the sign would not do in place of
    // raising to zero.
    server->Replies = {
        Ok(R"({"competitionStatus":{},"allTime":{"entries":[{"points":-5,"position":-1,"userId":"a","socialProfile":{
               "curWinStreak":-1,"matchesPlayed":-3,"pointsWon":-2147483648,"starLeague":{"allTimePoints":-9,"winStreakLength":-2}}}]},
               "competitions":{"results":{"id":4,"entries":[],"prizes":{"first":{"coins":-100,"credits":-1,"gems":-2147483648,
               "threshold":-3},"second":{},"third":{}}}}})"),
        Ok(R"({"competitionStatus":{},"p1PointsAwarded":-40,"p2PointsAwarded":-1,
               "starLeagueProfile":{"allTimePoints":-7,"competitionsWon":[],"winStreakLength":-2}})")};

    const LeaderboardSnapshots boards = Await(device.Service()->GetLeaderboards({.Limit = 50})).Value();
    const LeaderboardEntry& row = boards.AllTime->Entries.at(0);
    const SocialProfile& rival = row.SocialProfile;
    const CompetitionPrize& prize = boards.Competition->Prizes.First;
    for (const int number : {row.Points.Value, row.Position.value(), rival.CurWinStreak, rival.MatchesPlayed, rival.PointsWon,
                             rival.StarLeague.AllTimePoints.Value, rival.StarLeague.WinStreakLength, prize.Coins.Amount,
                             prize.Credits.Amount, prize.Gems.Amount, prize.Threshold}) {
        EXPECT_EQ(number, 0);
    }

    const UserCompletesMatchResponse completed = Complete().Value();
    for (const int number : {completed.P1PointsAwarded.Value, completed.P2PointsAwarded.Value,
                             completed.StarLeagueProfile.AllTimePoints.Value, completed.StarLeagueProfile.WinStreakLength}) {
        EXPECT_EQ(number, 0);
    }
}

TEST_F(GameServiceClientTest, RepliesAreReadAndMappedOffTheMainThread) {
    const std::string competition = R"({"id":4,"entries":[],"prizes":{"first":{},"second":{},"third":{}}})";
    server->Replies = {Ok(R"({"readOn":0})"), Boards(R"({"live":)" + competition + "}")};

    const auto client = device.Services->Resolve<IGameServiceClient>();
    // The mapping function returns the thread it runs on beside the one that read the record, so a
    // single call reports both.
    const auto [readOn, mappedOn] = Await(client->GetAsync<ProbeDto>(
        "Probe", {}, {}, [](const ProbeDto& dto) { return std::pair(dto.ReadOn.Id, std::this_thread::get_id()); }));
    EXPECT_NE(readOn, std::this_thread::get_id());
    // Mapping follows on the thread that read the reply, with no return to the main thread in
    // between.
    EXPECT_EQ(mappedOn, readOn);

    // The leaderboards' mapping warns of a live competition without an end.
    QdLog::GetForTag("GameService")->Info("On the main thread.");
    ASSERT_TRUE(Await(device.Service()->GetLeaderboards({.Limit = 1})).IsSuccess());
    const auto entries = log.Entries();
    ASSERT_EQ(entries.back().Message, "Live competition end date is null.");
    // The line logged from the test supplies the main thread's id in the form that log entries
    // use, for comparison with the warning's.
    const auto main = std::ranges::find(entries, "On the main thread.", &LogEntry::Message);
    EXPECT_NE(entries.back().ThreadId, main->ThreadId);
}

TEST_F(GameServiceClientTest, ATimeWithAnOffsetKeepsItsInstantInAnyZone) {
    // A zone far from UTC makes a conversion to local time visible. The reply writes one instant,
    // midnight UTC on 14 January, with offsets of +02:00, -05:00 and zero.
    const Testing::TimeZone farFromUtc("JST-9");
    server->Replies = {Ok(R"({"competitionStatus":{"endAt":"2030-01-14T02:00:00+02:00"},
        "competitions":{"live":{"endAt":"2030-01-14T00:00:00+00:00","entries":[],"prizes":{"first":{},"second":{},"third":{}}}},
        "allTime":{"entries":[{"socialProfile":{"starLeague":{},
            "lastMatch":"2030-01-13T19:00:00-05:00","playerSince":"2030-01-14T00:00:00+00:00"}}]}})")};

    // Copied out of the result, which is a temporary and gone after this statement.
    const LeaderboardSnapshots boards = *Load(1).Value()->Snapshots;
    const SocialProfile& player = boards.AllTime->Entries.at(0).SocialProfile;
    const DateTime midnight = DateTime::Utc(2030, 1, 14);
    EXPECT_EQ(boards.CompetitionStatus.value().LiveEndAt, midnight);
    EXPECT_EQ(boards.Competition->EndDate, midnight);
    EXPECT_EQ(player.LastMatch, midnight);
    EXPECT_EQ(player.PlayerSince, midnight);
}

TEST_F(GameServiceClientTest, BoardsAreKeptForTwoMinutesByCompetitionAndThenBecomeHistory) {
    server->Replies = {Boards()};

    EXPECT_FALSE(Load(12).Value()->Historics);
    // With the half second of the first Load this makes 119.5 seconds, just inside the two
    // minutes. The next Load asks for another limit but is still answered from the cache, and its
    // own frames bring the age to 120.
    loop.Run(QdTime::Secs(119));
    EXPECT_FALSE(Load(12, 1).Value()->Historics);
    EXPECT_EQ(server->Requests.size(), 1U);

    // The entry has now expired, so a second request is made and the boards from the first become
    // the history.
    const HistoricLeaderboard before = Load(12).Value()->Historics->AllTime.value();
    EXPECT_EQ(before.Entries.at("b").Position, 2);
    EXPECT_EQ(before.User.UserId, "me");
    // The signed-in user is not among the two rows, so there is no earlier position to give.
    EXPECT_FALSE(before.User.Position);

    // Having no competition is a cache entry of its own, which costs the third request.
    Load(std::nullopt);
    EXPECT_EQ(server->Requests.size(), 3U);
}

TEST_F(GameServiceClientTest, AFailedLoadIsKeptForSixSecondsAndOnlyAReportedMatchEmptiesTheCache) {
    // The order of the replies is part of the test: a load answered from the cache takes none, so
    // an unexpected request would shift all that follow.
    server->Replies = {
        {.StatusCode = 404}, Boards(), {.StatusCode = 404}, Ok(R"({"competitionStatus":{},"starLeagueProfile":{}})"), Boards()};
    EXPECT_TRUE(Load(1).IsFailure());
    loop.Run(QdTime::Secs(5));
    // After 5.5 seconds the failure is still kept. The frames of this call bring it to six, so the
    // next Load asks again and receives the boards.
    EXPECT_TRUE(Load(1).IsFailure());
    EXPECT_TRUE(Load(1).IsSuccess());

    ASSERT_TRUE(Complete().IsFailure());
    // A report that failed leaves the cache alone: a new request would have turned the earlier
    // boards into history.
    EXPECT_FALSE(Load(1).Value()->Historics);

    ASSERT_TRUE(Complete().IsSuccess());
    EXPECT_TRUE(Load(1).Value()->Historics);
}

TEST(SeasonBadgesBitMaskTest, HoldsSeasonsTwoToThirtyOne) {
    // Season n is held in bit n - 1. The repeated 5 sets its bit once, and 0, 1 and 32 are left
    // out.
    const int mask = SeasonBadgesBitMask::Encode(std::array{0, 1, 2, 5, 5, 31, 32});

    EXPECT_EQ(mask, (1 << 1) | (1 << 4) | (1 << 30));
    // Bit 0 and the sign bit are added to the mask to show that decoding skips them.
    EXPECT_THAT(SeasonBadgesBitMask::Decode(mask | 1 | INT_MIN), ElementsAre(2, 5, 31));
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure::GameService

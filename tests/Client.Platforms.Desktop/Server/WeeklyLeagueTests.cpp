/*
 * Plays matches, reads boards and collects prizes through a device's service calls, and moves the
 * loop's clock to carry the league over the end of a week. Competition ids rise by one a week, and
 * the id a call passes decides whether a finished week is still shown or the live one is. Settings
 * stage endings and failures, and two tests write the service's stored file themselves before
 * calling it.
 */
#include "Client.Platforms.Desktop/Server/LeagueCalendar.h"
#include "Client.Platforms.Desktop/Support/ServerTest.h"
#include "Quandrel.Core/IO/QdFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <set>

namespace Quandrel::Games::Vtx::Desktop {
namespace {

using State = StarLeagueCompetitionUserState;
using Tier = StarLeaguePrizeTier;

// Each test starts with a device of its own; a test that needs another player assigns or makes a
// new one.
class WeeklyLeagueTest : public ServerTest {
protected:
    Result<CollectCompetitionPrizeResponse> Collect(int competitionId) {
        return Await(device->Service()->CollectCompetitionPrize({competitionId}));
    }

    Device device = NewDevice();
};

TEST_F(WeeklyLeagueTest, BothBoardsAreFullInOrderAndWithoutNamesakes) {
    const LeaderboardSnapshots boards = Boards(device, {}, 1000);

    EXPECT_EQ(boards.Competition->EndDate, DateTime::Utc(2030, 1, 14));
    // A braced list needs elements of one type, so the competition board is turned into a plain
    // Leaderboard to stand beside the all-time one.
    for (const Leaderboard& board : {*boards.AllTime, Leaderboard(*boards.Competition)}) {
        std::set<std::string> names;
        for (int position = 0; const LeaderboardEntry& row : board.Entries) {
            EXPECT_EQ(row.Position, ++position);
            names.insert(row.SocialProfile.Name);
        }
        // The set drops duplicates, so one repeated name among 200 rows would leave 199.
        EXPECT_EQ(names.size(), 200U);
        // Comparing with greater lets neighbours have equal points; only a row with more points
        // than the one above it fails.
        EXPECT_TRUE(std::ranges::is_sorted(board.Entries, std::greater(), &LeaderboardEntry::Points));
        EXPECT_FALSE(board.User.Position) << "the player has not played";
    }

    // The leader's points have to grow as time passes, without any match being played here.
    loop.Clock.Advance(TimeSpan::FromDays(3));
    EXPECT_GT(Boards(device).Competition->Entries[0].Points, boards.Competition->Entries[0].Points);
}

TEST_F(WeeklyLeagueTest, AMatchCountsOnceAndOtherPlayersSeeIt) {
    const MatchToken token = Await(device->Service()->UserStartsMatch()).Value().MatchContext->MatchToken();
    // The refused report must not use up the token, as the same one is accepted next.
    EXPECT_EQ(Await(device->Service()->UserCompletesMatch(Report(token, -1, 0))).Error().Code, "invalid_score");

    const auto awarded = Await(device->Service()->UserCompletesMatch(Report(token, 11, 4))).Value();
    // The winner gets 10 more than the 11 reported, which makes 21; the loser gets just the 4
    // reported.
    EXPECT_EQ(awarded.P1PointsAwarded.Value, 21);
    EXPECT_EQ(awarded.P2PointsAwarded.Value, 4);
    EXPECT_EQ(Await(device->Service()->UserCompletesMatch(Report(token, 11, 4))).Error().Code, "unknown_match");

    // The transport is replaced before the friend's device is made, so the score has to outlive
    // the first transport. The 21 also shows that the repeated report added nothing.
    transport = CreateTransport(settings);
    const auto rows = Boards(NewDevice("friend", "tablet")).Competition->Entries;
    const auto mine = std::ranges::find(rows, "me", &LeaderboardEntry::UserId);
    ASSERT_NE(mine, rows.end());
    EXPECT_EQ(mine->Points.Value, 21);
    EXPECT_EQ(mine->SocialProfile.Name, "Zoe K");
}

TEST_F(WeeklyLeagueTest, AWonWeekWaitsForItsPrizeToBeCollectedAndCountsOnce) {
    Play(device, 999, 0);
    const int id = Play(device, 999, 0).CompetitionStatus->LiveId;
    EXPECT_EQ(Collect(id).Error().Code, "no_prize") << "the week is not over";

    loop.Clock.Advance(TimeSpan::FromDays(7));
    EXPECT_TRUE(Boards(device, id).Competition->UserWonPrize());
    // Naming the new week does not get past a prize: the state stays pending until Collect is
    // called. A week without a prize is left behind by that alone.
    EXPECT_EQ(Status(device, id + 1).UserState, State::PrizePending);

    // The second round repeats a call whose reply might have been lost. It must succeed again, yet
    // leave one won competition and a streak of 1, not 2.
    for (int time = 0; time < 2; ++time) {
        const auto collected = Collect(id).Value();
        EXPECT_THAT(collected.StarLeagueProfile.CompetitionsWon, testing::ElementsAre(id));
        EXPECT_EQ(collected.StarLeagueProfile.WinStreakLength, 1);
        EXPECT_EQ(collected.CompetitionStatus->UserState, State::Live);
    }
    EXPECT_TRUE(Boards(device, id).Competition->IsLive());

    // Week id + 1 ends without a match, so the streak of 1 is back to 0 when the player next
    // plays.
    loop.Clock.Advance(TimeSpan::FromDays(7));
    EXPECT_EQ(Play(device, 1, 5).StarLeagueProfile.WinStreakLength, 0);
}

TEST_F(WeeklyLeagueTest, AWeekWithoutAPrizeIsShownUntilTheDeviceMovesOn) {
    const int id = Play(device, 2, 5).CompetitionStatus->LiveId;
    loop.Clock.Advance(TimeSpan::FromDays(7));

    EXPECT_EQ(Status(device, id).UserState, State::ResultsPending);
    const LeaderboardSnapshots results = Boards(device, id);
    EXPECT_EQ(results.Competition->Id, id);
    EXPECT_GT(results.Competition->User.Position, 200) << "the player's row comes even from beyond the list";
    EXPECT_EQ(Collect(id).Error().Code, "no_prize");

    // Asking again with the old id brings the finished week again; only a call with the live id
    // moves the device on.
    EXPECT_FALSE(Boards(device, id).Competition->IsLive()) << "the first reply may have been lost";
    EXPECT_TRUE(Boards(device, results.LiveCompetitionId).Competition->IsLive());
}

TEST_F(WeeklyLeagueTest, TheSettingStagesEachEndingOnce) {
    const std::tuple<std::string, State, Tier> cases[] = {{"prize", State::PrizePending, Tier::First},
                                                          {"secondPrize", State::PrizePending, Tier::Second},
                                                          {"thirdPrize", State::PrizePending, Tier::Third},
                                                          {"noPrize", State::ResultsPending, Tier::None}};
    for (const auto& [choice, state, tier] : cases) {
        SCOPED_TRACE(choice);
        settings->Set("standin.league", choice);
        // A new player for each case, so that an ending already staged for one does not stand in
        // the way of the next.
        device = NewDevice(choice, choice);

        EXPECT_EQ(Status(device).UserState, state);
        const LeaderboardSnapshots results = Boards(device);
        EXPECT_EQ(results.Competition->User.PrizeTier, tier);
        // Only noPrize has nothing to collect. For the other three this call must come before the
        // next check, since an uncollected prize would keep the state from being Live.
        EXPECT_EQ(Collect(results.Competition->Id).IsSuccess(), tier != Tier::None);
        EXPECT_EQ(Status(device, results.LiveCompetitionId).UserState, State::Live);
    }

    settings->Set("standin.league", "unavailable");
    EXPECT_TRUE(Boards(device).Competition->IsUnavailable);
}

TEST_F(WeeklyLeagueTest, EveryFailureSettingFailsTheCallAndTheNextOneRecovers) {
    // One device goes through all the choices, so each failure has to leave it able to make the
    // next call. Only a refusal keeps its own code.
    for (const std::string choice : {"fail", "down", "cancel", "silent", "refuse", "malformed", "oversized", "401", "426"}) {
        settings->Set("standin.service", choice);
        const auto call = device->Service()->UserStartsMatch();
        EXPECT_FALSE(call.IsCompleted());
        EXPECT_EQ(Await(call).Error().Code, choice == "refuse" ? "refused" : "remote_operation_failed") << choice;
    }

    settings->Set("standin.service", "succeed");
    // The JSON breaks off inside an array. The next call must still answer with a live league, and
    // the unreadable file is kept under another name.
    QdFile::WriteAllText(settings->ServicesDir() / "game-service.json", "{\"League\":[");
    EXPECT_EQ(Status(device).UserState, State::Live);
    EXPECT_TRUE(exists(settings->ServicesDir() / "game-service.json.damaged"));
}

TEST_F(WeeklyLeagueTest, AStoredLeagueBeyondAnyItWritesNeitherOverflowsNorHoldsUpTheReply) {
    const int liveId = LeagueCalendar::CompetitionAt(UtcClock::Now());
    const std::string most = std::to_string(std::numeric_limits<int>::max());
    const auto entry = [&](int id) { return R"({"CompetitionId":)" + std::to_string(id) + R"(,"Points":)" + most + "}"; };
    std::filesystem::create_directories(settings->ServicesDir());
    // Counting week by week from this first id would take some two thousand million steps. Both
    // entries hold the largest int, so adding them, or adding a match to either, would overflow
    // unless the sum is capped; one more started match would overflow that count too.
    QdFile::WriteAllText(settings->ServicesDir() / "game-service.json",
                         R"({"Devices":{},"League":{"FirstCompetitionId":-2000000000,"Players":{"me":{"Card":{"UserId":"me"},
                            "Entries":[)" +
                             entry(liveId - 1) + "," + entry(liveId) + R"(],"CompetitionsWon":[],"MatchesStarted":)" + most +
                             "}}}}");

    EXPECT_EQ(Boards(device).AllTime->Entries.at(0).Points.Value, std::numeric_limits<int>::max());
    EXPECT_EQ(Play(device, 11, 4).StarLeagueProfile.AllTimePoints.Value, std::numeric_limits<int>::max());
    EXPECT_EQ(Boards(device).Competition->User.Points.Value, std::numeric_limits<int>::max());
}

} // namespace
} // namespace Quandrel::Games::Vtx::Desktop

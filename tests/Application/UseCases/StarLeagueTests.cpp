/*
 * Exercises the star league's use cases against fake services, from winning and collecting a
 * competition prize to reporting matches and drawing the leaderboards. The fixture's helpers fetch
 * boards and move the service on to a new competition. Tests then switch the service offline or
 * make it throw, run pending work with Settle or restart with StartApp, and compare the league
 * with what was saved and what the service received. The last two tests need no service: one
 * merges records into a league directly, the other maps hand-made boards for display.
 */
#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/StarLeague/GetLeaderboardsResponseMapper.h"
#include "Application/StarLeague/Leaderboards.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/Storage/StarLeagueStorage.h"
#include "Application/Support/ApplicationTest.h"
#include "Application/Support/FakeServices.h"
#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/StarLeague.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

class StarLeagueTest : public ApplicationTest {
protected:
    Result<GetLeaderboardsResponse> Fetch() { return Await(Get<GetLeaderboards>()->Execute(200)); }

    // The two fetches must stand on either side of the new LiveId. The first makes the league take
    // part in the running competition; the second finds another one live, which leaves the earlier
    // one's prize to be collected.
    void WinCompetition() {
        Fetch();
        ++service->LiveId;
        Fetch();
    }
};

TEST_F(StarLeagueTest, APrizeIsPaidAtOnceAndConfirmedWhenTheServiceIsBack) {
    WinCompetition();
    service->IsOnline = false;

    // The service is already offline here, so the payment cannot depend on its answer. A second
    // collection is refused although the first is still unconfirmed, which keeps the prize from
    // being paid twice.
    const auto prize = Get<UserCollectsCompetitionPrize>()->Execute().Value();
    EXPECT_EQ(prize.HardCcy.Delta(), FakeGameService::FirstPrize.Gems);
    EXPECT_EQ(prize.CompetitionsWon, 1);
    EXPECT_EQ(Get<UserCollectsCompetitionPrize>()->Execute().Error().Code, "no_prize_pending");

    // A restart while offline must not forget the outstanding confirmation, and fetching boards
    // keeps failing until it can be delivered.
    StartApp();
    EXPECT_EQ(League()->IsAwaitingPrizeCollectionResponse(), 1);
    EXPECT_EQ(Fetch().Error().Code, "remote_operation_failed");

    service->IsOnline = true;
    StartApp();
    EXPECT_EQ(service->ConfirmedPrizes, std::set{1});
    EXPECT_FALSE(savedLeague->WaitingForResponse);
    // Confirming pays nothing more: the saved wallet still holds the balance reached when the
    // prize was collected offline.
    EXPECT_EQ(savedProfile->Wallet.Hard, prize.HardCcy.NewValue);
}

TEST_F(StarLeagueTest, AMatchReportThatCannotBeSentEndsTheWaitForStarPoints) {
    int failures = 0;
    container->Resolve<IMessageBus>()->SubscribeTo<StarPointsUpdateFailed>(container, [&failures] { ++failures; });
    // Loses a match 2 to 7 while the service throws. The use case still answers that star points
    // are possible, because the failure only comes out as Settle runs the pending work; Throws
    // must therefore stay set until Settle returns. TryConsume then takes the match's context,
    // which must say that its update failed.
    const auto reportLost = [&](const char* why) {
        const auto match = StartMatch();
        service->Throws = true;
        EXPECT_TRUE(Get<UserLosesMatch>()->Execute(match.P1.Character.Id, {}, Score(match, 2, 7), 0).StarPointsPossible);
        Settle();
        service->Throws = false;
        const auto context = container->Resolve<RemoteMatchContextStore>()->TryConsume();
        EXPECT_TRUE(context->HasUpdateFailed()) << why;
        EXPECT_FALSE(context->TryGetLeaderboardUpdate()) << why;
    };

    reportLost("the report itself throws");
    EXPECT_EQ(failures, 1);

    // A prize that was paid offline is confirmed before the report; when that throws, the report is not sent.
    WinCompetition();
    service->IsOnline = false;
    Get<UserCollectsCompetitionPrize>()->Execute();
    Settle();
    service->IsOnline = true;
    const auto reportsBefore = service->Reports.size();
    reportLost("the prize confirmation throws");
    // The count runs on from the first loss, so 2 means that this one was announced exactly once
    // as well.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(service->Reports.size(), reportsBefore);
}

TEST_F(StarLeagueTest, APrizeThatIsOfferedAgainIsTurnedDown) {
    WinCompetition();
    Get<UserCollectsCompetitionPrize>()->Execute();
    Settle();
    // Winding the saved id back to 1 after the prize was paid and confirmed makes the restarted
    // league see competition 2 as new again, and so the prize of competition 1 comes up a second
    // time. The fetch fails, nothing is left to collect, and the id still moves on to 2.
    savedLeague->CurrentCompetitionId = 1;
    StartApp();

    EXPECT_TRUE(Fetch().IsFailure());
    EXPECT_FALSE(League()->HasCompetitionPrizePendingCollection());
    EXPECT_EQ(savedLeague->CurrentCompetitionId, 2);
}

TEST_F(StarLeagueTest, AFailedQuestionAboutTheLeagueLeavesTheStatusThatAnAnswerBrought) {
    const auto shown = [this] { return Get<AppRequestsStarLeagueCompetitionStatus>()->Execute().UserState; };

    // A restart loads the league anew while the question about the old one is out. The new league's own question is
    // answered, and then the old one's, asked again about the new league, fails.
    const auto beforeRestart = Get<AppRequestsStateOfTheWorld>()->Execute();
    container->Resolve<ILocalStarLeagueStore>()->Store(container->Resolve<ILocalStarLeagueFactory>()->Create());
    const auto afterRestart = Get<AppRequestsStateOfTheWorld>()->Execute();
    // Only the work that Settle runs from here on meets an offline service; what was answered
    // before keeps its effect.
    service->IsOnline = false;
    Settle();
    ASSERT_TRUE(beforeRestart.IsCompleted() && afterRestart.IsCompleted());
    EXPECT_EQ(shown(), StarLeagueCompetitionUserState::Live);

    service->IsOnline = true;
    // The same rule with the boards as the source of the status: Fetch brings it, and the failed
    // question afterwards must not clear it.
    StartApp();
    Fetch();
    service->IsOnline = false;
    Await(Get<AppRequestsStateOfTheWorld>()->Execute());
    EXPECT_EQ(shown(), StarLeagueCompetitionUserState::Live) << "after the boards";
}

TEST_F(StarLeagueTest, TheServicesRecordIsMergedWithoutLosingLocalProgress) {
    const auto league = container->Resolve<ILocalStarLeagueFactory>()->Create(
        {.AllTimePoints = {50}, .CompetitionsWon = {4, 2}, .WinStreakLength = 3});

    // A record with 0 points adds nothing, not even its win 9. The next one, with 40 points, is
    // behind the local 50, so points and the streak of 3 stay, yet its wins are joined in: {4, 2}
    // and {1, 2} give {4, 2, 1}, with 2 kept once.
    league->Update_Profile({{0}, {9}, 0});
    league->Update_Profile({{40}, {1, 2}, 2});
    EXPECT_EQ(league->State(), (LocalStarLeagueState{.AllTimePoints = {50}, .CompetitionsWon = {4, 2, 1}, .WinStreakLength = 3}));

    // With 60 points the service is ahead, so its points and its streak of 0 are taken, while the
    // local wins survive its empty list.
    league->Update_Profile({{60}, {}, 0});
    EXPECT_EQ(league->State(), (LocalStarLeagueState{.AllTimePoints = {60}, .CompetitionsWon = {4, 2, 1}}));
}

TEST_F(StarLeagueTest, BoardsShowMovesAndThePlayersOwnCard) {
    using enum LeaderboardPosDirection;
    const LeaderboardEntry me{.Position = 2, .UserId = "me"};
    const Leaderboard board{{{.Position = 1, .UserId = "new"}, me, {.Position = 3, .UserId = "rival"}}, me};
    // Earlier positions were rival 1 and me 2. Now "new" has no earlier position and counts as Up,
    // "me" stays at 2, and "rival" falls from 1 to 3. The competition's history carries id 6 while
    // the live one is 7, so there everybody counts as new.
    const HistoricLeaderboard before{{{"rival", {"rival", 1}}}, {"me", 2}};
    const CombinedLeaderboards fetched{
        std::make_shared<const HistoricLeaderboards>(before, HistoricCompetitionLeaderboard{before, 6}),
        std::make_shared<const LeaderboardSnapshots>(
            LeaderboardSnapshots{.AllTime = board, .Competition = LeaderboardCompetition{board, 7, false, {}, {}}})};

    const auto mapped = GetLeaderboardsResponseMapper(*Profile(), "me", {}).Map(fetched);
    const auto moves = [](const ShownLeaderboard& shown) {
        return ToArrayOf(shown.Rows(), [](const auto& row) { return row.PositionDirection(); });
    };

    EXPECT_EQ(moves(mapped.AllTime), (std::vector{Up, NoChange, Down}));
    EXPECT_EQ(moves(mapped.Competition), (std::vector{Up, Up, Up})) << "the remembered board is another competition's";
    EXPECT_TRUE(mapped.AllTime.Rows()[1].Entry.IsLocalUser);
    EXPECT_EQ(mapped.AllTime.Rows()[1].Entry.SocialProfile.Name, Profile()->Name());
    // Compares addresses: looking up the player must give the very row held as User, not an equal
    // copy.
    EXPECT_EQ(mapped.AllTime.TryFind("me"), &mapped.AllTime.User());

    // The fetched boards are kept for the next look, so what the player is shown lies over them and leaves them as they were.
    EXPECT_FALSE(fetched.Snapshots->AllTime->Entries[1].IsLocalUser);
    // Rows that need no change refer to the fetched entry itself; only the player's own row is
    // replaced by an altered one.
    EXPECT_EQ(&mapped.AllTime.Rows()[0].Entry, &fetched.Snapshots->AllTime->Entries[0]);
}

} // namespace

} // namespace Quandrel::Games::Vtx

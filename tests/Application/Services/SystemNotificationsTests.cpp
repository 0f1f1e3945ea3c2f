/*
 * Checks which reminders the notification service sets, moves and cancels as sessions, seasons,
 * wins and league changes come in. The adapter keeps a map from reminder name to hours ahead, and
 * tests compare the whole map, so an unexpected reminder fails a test just as a missing one does.
 * Time moves only through the loop's clock, which keeps the hours exact.
 */
#include "Application/Config/RemoteConfigData.h"
#include "Application/Config/VtxConfig.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Support/FakeRemoteConfig.h"
#include "Application/Support/ServicesTest.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/Profile/UserProfileState.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

/// Keeps how many hours ahead each reminder was set.
struct ReminderBoard final : ISystemNotificationsAdapter {
    // Erasing a name that is not in the map does nothing, so the service may cancel reminders that
    // were never set.
    void Cancel_ChurnRisk3() override { Hours.erase("ChurnRisk3"); }
    void Cancel_NewSeason() override { Hours.erase("NewSeason"); }
    void Cancel_Season2Start() override { Hours.erase("Season2Start"); }
    void Cancel_SeasonEndWarning() override { Hours.erase("SeasonEndWarning"); }
    void Cancel_StarLeagueCompetitionEnd() override { Hours.erase("CompetitionEnd"); }
    void ClearAllDeliveredNotifications() override {}
    void Schedule_ChurnRisk1(DateTime) override { throw QdException("One failing reminder must not stop the others."); }
    void Schedule_ChurnRisk2(DateTime time) override { Set("ChurnRisk2", time); }
    void Schedule_ChurnRisk3(DateTime time) override { Set("ChurnRisk3", time); }
    void Schedule_NewSeason(DateTime time) override { Set("NewSeason", time); }
    void Schedule_Season2Start(DateTime time) override { Set("Season2Start", time); }
    void Schedule_SeasonEndWarning(DateTime time) override { Set("SeasonEndWarning", time); }
    void Schedule_StarLeagueCompetitionEnd(DateTime time) override { Set("CompetitionEnd", time); }
    void Schedule_TokenPoolReset(DateTime time) override { Set("TokenPoolReset", time); }

    Task<> RequestAuthorizationAsync() override {
        // The task is already complete, so waiting for permission needs no frame.
        ++PermissionRequests;
        return Task<>::CompletedTask();
    }

    // The hours are measured when the reminder is set and do not shrink as the clock moves.
    // Setting the same name again replaces the old value.
    void Set(const std::string& name, DateTime time) { Hours[name] = (time - UtcClock::Now()).TotalHours(); }

    std::map<std::string, double> Hours;
    int PermissionRequests = 0;
};

struct SystemNotificationsTest : ServicesTest {
    SystemNotificationsTest()
        : ServicesTest([](ContainerBuilder& builder) {
              builder.RegisterSingleton<ReminderBoard, ReminderBoard, ISystemNotificationsAdapter>();
              builder.RegisterSingleton<FakeRemoteConfig>();
              // The config reads from the same fake that tests resolve, so a value changed in the
              // fake reaches the service.
              builder.RegisterSingleton<VtxConfig>([](Container& container) {
                  return Make<VtxConfig>(QdVersion(), Make<RemoteConfigData>(container.Resolve<FakeRemoteConfig>()), false);
              });
          }) {}

    void StartSeason(int number) { Profile->StartNewSeason(Resolve<SeasonRepo>()->Item(number)); }

    Ref<ReminderBoard> board = Resolve<ReminderBoard>();
    Ref<ISystemNotifications> notifications = Resolve<ISystemNotifications>();
};

TEST_F(SystemNotificationsTest, SeasonRemindersAreSetWhileTheyStillLieAhead) {
    StartSeason(2);
    notifications->StartNewSession(Profile).Result();
    // The season runs 14 days and its warning comes 3 days before the end, on day 11. The map is
    // ordered by name, which is the order listed here, and the first churn reminder is absent
    // because its adapter call throws.
    EXPECT_THAT(board->Hours, ElementsAre(Pair("ChurnRisk2", 48), Pair("ChurnRisk3", 7 * 24), Pair("NewSeason", 14 * 24),
                                          Pair("SeasonEndWarning", 11 * 24)));

    Loop.Clock.Advance(TimeSpan::FromDays(11));
    Win();
    notifications->StartNewSession(Profile).Result();
    // After 11 days the season has 3 days left, so the next one is 72 hours away. The warning no
    // longer lies ahead, and the seven-day reminder, which would fall after the season's end, is
    // gone too.
    EXPECT_THAT(board->Hours, ElementsAre(Pair("ChurnRisk2", 48), Pair("NewSeason", 72), Pair("TokenPoolReset", 2)));
    // Two sessions were started, but permission is asked for once.
    EXPECT_EQ(board->PermissionRequests, 1);

    // The reminder set above is still on the board, so it has to be cancelled here and not merely
    // left unset, even though an end date is given.
    notifications->SeasonStarted(15, UtcClock::Now().AddDays(14));
    EXPECT_FALSE(board->Hours.contains("NewSeason")) << "no season follows the last";
}

TEST_F(SystemNotificationsTest, FinishingTheFirstSeasonInvitesThePlayerToTheSecond) {
    // Leaves the season so close to its end that a single win finishes it.
    Reload([](UserProfileState& state) { state.Season.Tokens.Count = 1099; });
    Win();
    EXPECT_THAT(board->Hours, ElementsAre(Pair("Season2Start", 2)));

    // The start of the second season makes its invitation pointless, and without an end date there
    // is nothing to count towards for the other season reminders.
    notifications->SeasonStarted(2, std::nullopt);
    EXPECT_THAT(board->Hours, IsEmpty());
}

TEST_F(SystemNotificationsTest, TheLeagueReminderFollowsItsEndAndNothingIsSetWhenSwitchedOff) {
    notifications->StarLeagueCompetitionStatusUpdated(UtcClock::Now().AddDays(1));
    // Compared in minutes: the league ends in 1440, and the reminder may lie between 1480 and
    // 1490, about three quarters of an hour after the end.
    EXPECT_NEAR(board->Hours.at("CompetitionEnd") * 60, 24 * 60 + 45, 5);
    notifications->StarLeagueCompetitionStatusUpdated(std::nullopt);

    // The service was resolved before this change, so the switch must be read when reminders are
    // due to be set and not once at construction. The empty map also proves that the league
    // reminder was cancelled by the call above.
    Resolve<FakeRemoteConfig>()->Values["localNotifications_enabled"] = false;
    notifications->StartNewSession(Profile).Result();
    notifications->TokensAvailableReachedZero(UtcClock::Now().AddDays(1));
    EXPECT_THAT(board->Hours, IsEmpty());
    EXPECT_EQ(board->PermissionRequests, 0);
}

} // namespace

} // namespace Quandrel::Games::Vtx

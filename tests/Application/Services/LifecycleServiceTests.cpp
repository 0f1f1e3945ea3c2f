/*
 * Starts the app's running services in a container whose platform adapters are written by hand,
 * then checks how they answer bus messages and the passing of time. The fixture's constructor
 * registers the adapters, starts the services and turns frames until the start task completes, so
 * a test body begins with services that have been through their start. Tests then broadcast
 * messages, advance the loop's clock or call a service, and read the outcome from recorded
 * messages, the profile or the adapters' public lists. The adapters are singletons, so a test that
 * resolves one sees the object the services use.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Platform.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/Notifications/Notifications.h"
#include "Application/Services/RunningService.h"
#include "Application/Services/RunningServiceManager.h"
#include "Application/Services/StoreSocial.h"
#include "Application/Support/ServicesTest.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/Achievement.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Domain/Profile/UserProfileState.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

// Takes its time from the current clock, so a test that advances that clock also moves what
// services read through IMonotonicClock, and no real waiting is needed.
struct ManualMonotonicClock final : IMonotonicClock {
    TimeSpan TimeSinceAppStarted() const override { return Clock::Current().Monotonic(); }
};

// Start returns nothing, so the failure reaches the caller as an exception in the middle of the
// start and not as a faulted task.
struct BrokenAttribution final : IAttributionService {
    void Start(const Ref<IScope>&) override { throw QdException("no network"); }
};

// Held is the live list and Saved the copy made by the last Save. A check on Saved therefore also
// fails when the list was changed but not saved afterwards.
struct ListNotificationStore final : INotificationStore {
    const std::vector<INotification>& Items() const override { return Held; }
    void Add(const INotification& notification, bool) override { Held.push_back(notification); }
    void Clear(bool) override { Held.clear(); }
    // The index must name an existing entry. Later entries move down by one, so removing several
    // by index has to go from the back.
    void RemoveAt(int index, bool) override { Held.erase(Held.begin() + index); }
    void Save() override { Saved = Held; }

    std::vector<INotification> Held;
    std::vector<INotification> Saved;
};

struct RecordingGamesService final : IStoreSocialAdapter {
    // Throws so that the service in front of it has to turn a failing adapter into a plain "not
    // signed in".
    bool IsSignedIn() const override { throw QdException("no games service"); }
    void AchievementCompleted(const Achievement& achievement) override { Unlocked.push_back(achievement.Id); }
    void AchievementProgressed(const Achievement&, int) override {}
    // Replaces the earlier list, while the unlocked ids pile up over calls.
    void AchievementsProgressed(const std::vector<ActiveAchievement>& achievements) override { Progressed = achievements; }
    void DisplayDashboard() override {}
    // Stays pending until a test completes Ready, which lets the test look at the time before the
    // games service is available. SignIn hands out the same task.
    Task<> Initialise() override { return Ready.Task(); }
    void ResetAllAchievements() override { Unlocked.clear(); }
    Task<> SignIn() override { return Ready.Task(); }

    void AchievementsCompleted(const std::vector<ActiveAchievement>& achievements) override {
        std::ranges::transform(achievements, std::back_inserter(Unlocked), &Achievement::Id);
    }

    TaskCompletionSource<> Ready;
    std::vector<std::string> Unlocked;
    std::vector<ActiveAchievement> Progressed;
};

/// Several running services are missing here and one fails, so each test also shows that the rest still start.
struct RunningServicesTest : ServicesTest {
    RunningServicesTest()
        : ServicesTest([](ContainerBuilder& builder) {
              builder.RegisterSingleton<ManualMonotonicClock, IMonotonicClock>();
              builder.RegisterSingleton<BrokenAttribution, IAttributionService>();
              // Registered under its own type as well as the interface, so that a test can resolve
              // the concrete object and read its lists.
              builder.RegisterSingleton<ListNotificationStore, ListNotificationStore, INotificationStore>();
              builder.RegisterSingleton<RecordingGamesService, RecordingGamesService, IStoreSocialAdapter>();
          }) {
        const Task<> started = Resolve<IRunningServiceManager>()->Start(Lifetime);
        while (!started.IsCompleted()) {
            Loop.Frame();
        }
    }

    // The clock moves before the tick, so this single tick accounts for the whole span.
    void PlayFor(TimeSpan time) {
        Loop.Clock.Advance(time);
        Bus->Broadcast(FrameTick100{});
    }

    // The message goes out after the reload, so that it carries the profile with the stored time
    // already in it.
    void StartWithTimeActive(TimeSpan stored) {
        Reload([&](UserProfileState& state) { state.History.TimeActive = stored; });
        Bus->Broadcast(UserProfileReady{Profile});
    }

    int SpendScore() const { return Profile->State().SpendProfiler.Score; }
};

// A resume without a pause and a pause of 179 seconds restart nothing, while 180 seconds do, so
// the limit itself counts as long. The extra resume afterwards must not ask for a second restart.
TEST_F(RunningServicesTest, ALongPauseRestartsTheGameOnceUnlessVetoed) {
    const auto& restarts = Record<RestartApp>();
    Bus->Broadcast(AppResumed{});
    PauseFor(TimeSpan::FromSeconds(179));
    EXPECT_THAT(restarts, IsEmpty());

    PauseFor(TimeSpan::FromSeconds(180));
    Bus->Broadcast(AppResumed{});
    EXPECT_THAT(restarts, SizeIs(1));

    // The subscription lasts as long as the test's Lifetime, so the hour-long pause is vetoed and
    // the count stays at 1.
    Bus->SubscribeTo<AppRestartRequested>(Lifetime, [](const AppRestartRequested& request) { request.Veto("Shop", "Buying."); });
    PauseFor(TimeSpan::FromHours(1));
    EXPECT_THAT(restarts, SizeIs(1));
}

// Only played time counts: 70 + 20 gives 90 seconds, and the 100 seconds of pause are left out.
TEST_F(RunningServicesTest, ForegroundTimeSurvivesACrashButNotAChangeOfProfile) {
    StartWithTimeActive(TimeSpan::Zero);
    PlayFor(TimeSpan::FromSeconds(70));
    PauseFor(TimeSpan::FromSeconds(100));
    PlayFor(TimeSpan::FromSeconds(20));
    EXPECT_EQ(Profile->History().TimeActive(), TimeSpan::FromSeconds(90));

    // Loading a profile that stores zero stands for a crash before the profile was saved. The
    // answer is 70 and not 90, because the time kept apart from the profile does not yet hold the
    // 20 seconds played after the pause.
    StartWithTimeActive(TimeSpan::Zero);
    EXPECT_EQ(Profile->History().TimeActive(), TimeSpan::FromSeconds(70));

    // Two minutes are played between the reset and the next profile, so time carried over from the
    // old one would show up as more than the stored 5 seconds.
    Bus->Broadcast(UserProfileReset{});
    PlayFor(TimeSpan::FromMinutes(2));
    StartWithTimeActive(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Profile->History().TimeActive(), TimeSpan::FromSeconds(5));
}

TEST_F(RunningServicesTest, NotificationsAreAcknowledgedByKindAndGoWithTheProfile) {
    const auto notifications = Resolve<INotificationService>();
    notifications->Add(NewCharacterNotification{CharacterId::Brody});
    notifications->Add(NewCharacterNotification{CharacterId::Nana});
    notifications->Add(CharacterIsUpgradableNotification{CharacterId::Nana});

    // Matching goes by type and not by character: both new-character entries go at once, while
    // Nana's other notification stays.
    notifications->Acknowledge<NewCharacterNotification>();
    EXPECT_FALSE(notifications->Has<NewCharacterNotification>());
    EXPECT_THAT(Resolve<ListNotificationStore>()->Saved, ElementsAre(CharacterIsUpgradableNotification{CharacterId::Nana}));

    Bus->Broadcast(UserProfileReset{});
    EXPECT_EQ(notifications->CountOfType<CharacterIsUpgradableNotification>(), 0);
}

// The trophy comes before the adapter is ready, so nothing may be sent yet. Once Ready completes,
// the held achievement goes out ahead of the one for the season.
TEST_F(RunningServicesTest, AchievementsReachTheGamesServiceAndTheProfile) {
    const auto gamesService = Resolve<RecordingGamesService>();
    const auto social = Resolve<IStoreSocialService>();
    Profile->ReceiveTrophies(CharacterId::Marva, 1);
    social->Initialise(Profile);
    EXPECT_THAT(gamesService->Unlocked, IsEmpty());

    gamesService->Ready.SetResult();
    Resolve<IAchievementReporter>()->ReportSeasonUnlocked(2);
    EXPECT_THAT(gamesService->Unlocked, ElementsAre("unlock_brody", "start_season_2"));
    // Each accepts an empty list, so the check for a non-empty one is needed to prove that
    // progress was sent at all.
    EXPECT_THAT(gamesService->Progressed, AllOf(Not(IsEmpty()), Each(Field(&Achievement::IsIncremental, true))));
    EXPECT_THAT(Profile->Achievements(), SizeIs(2));
    EXPECT_FALSE(social->IsSignedIn());
}

TEST_F(RunningServicesTest, LingeringOnAnOfferCountsForegroundTimeOnly) {
    const auto sink = Resolve<IUserBehaviourSink>();
    // Less than 3 seconds costs a point, 3 up to just under 6 changes nothing, and 6 or more earns
    // one. The 30 seconds of pause would lift each row to the top band if they were counted.
    const std::pair<double, int> scoreBySeconds[] = {{2.9, -1}, {3, 0}, {5.9, 0}, {6, 1}};
    for (const auto& [seconds, change] : scoreBySeconds) {
        const int before = SpendScore();
        sink->VipConversion_Opened();
        PauseFor(TimeSpan::FromSeconds(30));
        Loop.Clock.Advance(TimeSpan::FromSeconds(seconds));
        sink->VipConversion_Closed();
        EXPECT_EQ(SpendScore() - before, change) << seconds;
    }

    // The rows above add up to 0, so the score is back where it began. No time passes between
    // opening and closing here, so a timing still running would see a very short look.
    sink->SpecialPackAnnouncement_Opened(SpecialPacks::Welcome);
    sink->Shop_OpenedVoluntarily();
    sink->SpecialPackAnnouncement_Closed(SpecialPacks::Welcome);
    EXPECT_EQ(SpendScore(), 1) << "opening the shop ends the timing";
}

} // namespace

} // namespace Quandrel::Games::Vtx

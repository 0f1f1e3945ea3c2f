/*
 * Starts the game on desktop phones built from text settings, and checks how its adapters and
 * remote values behave when a service answers, fails or stays silent. A test picks the outcome
 * with a setting such as standin.remoteConfig=fail, runs the loop so that pending work can finish,
 * and compares results and captured log lines. Tests of the value reader go round the settings
 * with a source that returns raw text. Many checks name the exact list of log lines, so the point
 * where a LogCapture is created matters: lines written earlier are not in it.
 */
#include "Application/Config/VtxConfig.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Services/StoreSocial.h"
#include "Client.Platforms.Android/AndroidStoreSocialAdapter.h"
#include "Client.Platforms.Desktop/Cloud/StandInCloudSdk.h"
#include "Client.Platforms.Desktop/Support/PhoneTest.h"
#include "Domain.Static/Models/Achievement.h"
#include "Infrastructure/Analytics/CloudAnalyticsAdapter.h"
#include "Infrastructure/Sdk/RemoteConfigService.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"

#include <functional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlatformTest = PhoneTest;

/// A remote source that hands the reader its values as raw text, which nothing has checked on the way.
class RawRemoteValues final : public Infrastructure::IRemoteConfigSdk {
public:
    explicit RawRemoteValues(std::map<std::string, std::string> values) : Values(std::move(values)) {}

    Task<> SetDefaultsAsync(const std::map<std::string, RemoteConfigData::Value>&) override { return Task<>::CompletedTask(); }
    Task<> FetchAsync() override { return Task<>::CompletedTask(); }
    Task<> ActivateAsync() override { return Task<>::CompletedTask(); }
    // Counts the reads that reach the source, which is how a test tells a cached value from a
    // fresh one. The count is mutable because the interface makes this method const. A name that
    // is not in Values throws std::out_of_range from at().
    std::string GetValue(std::string_view name) const override {
        ++Lookups;
        return Values.at(std::string(name));
    }
    // The handler is dropped, so a change to Values is announced to nobody and a test has to call
    // UpdateAsync itself.
    void OnConfigUpdate(Callback<void(const Update&)>) override {}

    std::map<std::string, std::string> Values; ///< What an activation makes active.
    mutable int Lookups = 0;
};

/// The remote configuration's reader, started on such a source.
Ref<Infrastructure::RemoteConfigService> ReaderOf(Testing::MainLoop& loop, Ref<RawRemoteValues> source) {
    const auto reader = Make<Infrastructure::RemoteConfigService>();
    const Task<> start = reader->InitAsync(std::move(source));
    // The start has to end within these 50 ms of the loop, before a caller reads its first value.
    loop.Run(QdTime::Ms(50));
    EXPECT_TRUE(start.IsCompleted());
    return reader;
}

Ref<Infrastructure::RemoteConfigService> ReaderOf(Testing::MainLoop& loop, std::map<std::string, std::string> values) {
    return ReaderOf(loop, Make<RawRemoteValues>(std::move(values)));
}

TEST_F(PlatformTest, TheGameStartsWithoutAnErrorAndEveryRemoteDefaultReads) {
    // Created before the phone, so that errors logged during the start itself count in the last
    // check.
    const Testing::LogCapture log;
    const Phone phone = Start("phone", "standin.locale=fr-FR");

    const auto remote = phone.Resolve<RemoteConfigData>();
// Expands to one call for each key in VTX_REMOTE_KEYS. The values are dropped, since the point is
// the log: a default that cannot be parsed writes an error there, and the test ends by expecting
// none.
#define READ(key, getter, defaultValue) remote->key();
    VTX_REMOTE_KEYS(READ)
#undef READ

    EXPECT_EQ(remote->matchmaking_botRating_jnr_exponent_max(), 0.43f);
    EXPECT_EQ(remote->offers_global_end(), DateTime::Utc(2026, 1, 2, 9));
    EXPECT_EQ(phone.Resolve<ISystemAdapter>()->GetSystemCulture(), "fr-FR");
    EXPECT_TRUE(phone.Resolve<IStoreSocialAdapter>()->IsSignedIn());
    EXPECT_THAT(log.Messages(LogSeverity::Error), IsEmpty());
}

TEST_F(PlatformTest, TheDevicesLanguageThatCannotBeReadIsNone) {
    const Phone phone = Start("phone", "standin.system=fail");
    // Created after the start, so that the list below holds just what the one call to
    // GetSystemCulture logs.
    const Testing::LogCapture log;

    EXPECT_EQ(phone.Resolve<ISystemAdapter>()->GetSystemCulture(), std::nullopt);
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to GetSystemCulture."));
}

TEST_F(PlatformTest, TheReviewPromptTheRemindersAndTheDevicesLanguageAnswerAsTheirSettingsSayFromTheNextCall) {
    const Phone phone = Start("phone", "standin.locale=fr-FR");
    const auto review = phone.Resolve<IInAppReviewAdapter>();
    const auto reminders = phone.Resolve<ISystemNotificationsAdapter>();
    const auto system = phone.Resolve<ISystemAdapter>();
    const Testing::LogCapture log;

    // Failing both before and after a success shows that the adapters, resolved once above, follow
    // the setting at each call and remember neither outcome. The language differs from the other
    // two: its failure comes back as nullopt, while the review prompt and the reminders throw.
    for (const bool fails : {true, false, true}) {
        for (const char* setting : {"standin.review", "standin.notifications", "standin.system"}) {
            phone.Settings->Set(setting, fails ? "fail" : "succeed");
        }
        if (fails) {
            EXPECT_THROW(review->RequestReview(), QdException);
            EXPECT_THROW(reminders->Cancel_StarLeagueCompetitionEnd(), QdException);
            EXPECT_EQ(system->GetSystemCulture(), std::nullopt);
        } else {
            EXPECT_NO_THROW(review->RequestReview());
            EXPECT_NO_THROW(reminders->Cancel_StarLeagueCompetitionEnd());
            EXPECT_EQ(system->GetSystemCulture(), "fr-FR");
        }
    }
}

TEST_F(PlatformTest, StartsOverTheSameSettingsLeaveNoListenerOfTheStandInsBefore) {
    // The settings outlive the phones, so a listener that a destroyed phone failed to remove would
    // stay registered here.
    const auto settings = Make<Infrastructure::GameSettings>(folder.Path() / "phone");
    std::vector<std::size_t> listening;
    for (int start = 0; start < 3; ++start) {
        const Phone phone(loop, settings);
        // Counted while the phone is alive. If one start adds n listeners and leaves them behind,
        // the counts read n, 2n, 3n; with a proper release they read n, n, n.
        listening.push_back(settings->ListenerCount());
    }

    // Without this check, three counts of zero would pass the comparison below although nothing
    // had listened.
    EXPECT_GT(listening.front(), 0u);
    EXPECT_THAT(listening, testing::Each(listening.front()));
}

TEST_F(PlatformTest, AFetchDelaysTheStartBySevenSecondsAtMost) {
    // The token limit tells which source won. It is 99 when the fetched value was activated in
    // time, and the default 150 when the fetch failed, never answered or the cloud platform could
    // not start.
    const struct {
        const char* Setting;
        int Seconds;
        int TokensMax;
    } cases[] = {{"standin.remoteConfig=succeed", 0, 99},
                 {"standin.remoteConfig=fail", 0, 150},
                 {"standin.remoteConfig=silent", 7, 150},
                 {"standin.cloudSdk=fail", 0, 150}};

    for (const auto& [setting, seconds, tokensMax] : cases) {
        // Started before the phone is constructed, because the constructor is where the wait for
        // the fetch is spent. Only the silent service costs the seven seconds; a failure ends the
        // wait at once.
        const Stopwatch watch;
        const Phone phone(loop, folder.Path(), {setting, "remote.tokens_max=99"});
        EXPECT_EQ(watch.Elapsed().Seconds(), seconds) << setting;
        EXPECT_EQ(phone.Resolve<RemoteConfigData>()->tokens_max(), tokensMax) << setting;
    }
}

/// The stand-in cloud platform, but for its crash reporting, which cannot be set up.
class CrashReportingFails final : public Infrastructure::ICloudSdk {
public:
    // Each call but the one that sets up crash reporting is passed on to the wrapped sdk, so that
    // a failure in the test can be laid to that one call.
    explicit CrashReportingFails(Ref<ICloudSdk> sdk) : sdk(std::move(sdk)) {}

    void LogErrorsOnly() override { sdk->LogErrorsOnly(); }
    Task<Infrastructure::DependencyStatus> CheckAndFixDependenciesAsync() override { return sdk->CheckAndFixDependenciesAsync(); }
    AppOptions Options() const override { return sdk->Options(); }
    void ReportUncaughtExceptionsAsFatal(bool) override { throw QdException("No crash reporting on this device."); }
    void OnPushTokenReceived(Action handler) override { sdk->OnPushTokenReceived(std::move(handler)); }
    Ref<Infrastructure::IAnalyticsSdk> Analytics() const override { return sdk->Analytics(); }
    Ref<Infrastructure::IRemoteConfigSdk> RemoteConfig() const override { return sdk->RemoteConfig(); }

private:
    Ref<ICloudSdk> sdk;
};

TEST_F(PlatformTest, CrashReportingThatCannotBeSetUpStopsNeitherTheStartNorTheRemoteValues) {
    const auto settings = Make<Infrastructure::GameSettings>(folder.Path());
    // Set before the sdk is built and started, so that the first fetch already finds the value.
    settings->Set("remote.tokens_max", "99");
    const auto sdk = Make<Infrastructure::PlatformSdk>(Make<CrashReportingFails>(Make<StandInCloudSdk>(settings)));
    const Testing::LogCapture log;

    const Task<> start = sdk->InitAsync();
    loop.Run(QdTime::Ms(100));
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    // The second argument is the fallback. Reading 99 and not 150 proves that the start went on
    // past the crash reporting to fetch and activate the remote values.
    EXPECT_EQ(sdk->RemoteConfig()->GetInt("tokens_max", 150), 99);
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to set up crash reporting."));
}

TEST_F(PlatformTest, AValueOfTheWrongKindGivesTheDefaultAndOneError) {
    // Each value is chosen for an edge. "a||b" has an empty middle item, which must be kept.
    // 3000000000 is above 2147483647, the largest 32-bit int. The date has a leading blank, a
    // double space and an offset: 10:00 at +01:00 is 09:00 UTC.
    const auto remote = ReaderOf(
        loop, {{"freeGift", "a||b"}, {"skinEvent_id", "3000000000"}, {"skinShop_hiddenEvents", " 2031-02-03  10:00 +01:00"}});
    const Testing::LogCapture log;

    EXPECT_THAT(remote->GetStringArray("freeGift", ""), ElementsAre("a", "", "b"));
    EXPECT_EQ(remote->GetDateTime("skinShop_hiddenEvents", ""), DateTime::Utc(2031, 2, 3, 9));
    EXPECT_EQ(remote->GetInt("skinEvent_id", 5), 5);
    EXPECT_EQ(remote->GetDays("skinEvent_id", 2), TimeSpan::FromDays(2));
    // Neither the value "a||b" nor the default "soon" is a date, so the result falls to MinValue
    // and two errors are logged, the second marked "(default)". The other failing reads have a
    // usable default and log one error each.
    EXPECT_EQ(remote->GetDateTime("freeGift", "soon"), DateTime::MinValue);
    EXPECT_THAT(log.Messages(), ElementsAre("RemoteConfig parse error: unable to parse 'skinEvent_id' as int.",
                                            "RemoteConfig parse error: unable to parse 'skinEvent_id' as TimeSpan (Days).",
                                            "RemoteConfig parse error: unable to parse 'freeGift' as DateTime.",
                                            "RemoteConfig parse error: unable to parse 'freeGift (default)' as DateTime."));
}

TEST_F(PlatformTest, AChangeOnTheServerIsAnnouncedAndReadAfterTheNextActivation) {
    Phone phone = Start("phone");
    const auto remote = phone.Resolve<RemoteConfigData>();
    // Fetches and activates through the service that the game itself uses, and waits for it to
    // end.
    const auto activate = [&] { phone.Await(phone.Resolve<Infrastructure::RemoteConfigService>()->UpdateAsync()); };
    const Testing::LogCapture log;

    phone.Settings->Set("remote.tokens_max", "99");
    // Lets the change reach the update listener. The announcement alone must not alter what the
    // game reads, so tokens_max is still 150 until activate() runs.
    loop.Run(QdTime::Ms(50));
    EXPECT_THAT(log.Messages(LogSeverity::Debug), testing::Contains("1 remote keys updated: tokens_max"));
    EXPECT_EQ(remote->tokens_max(), 150);
    activate();
    EXPECT_EQ(remote->tokens_max(), 99);

    // With the service failing, the new value 80 is neither announced nor activated. The listener
    // logs one error, and the value activated last, 99, stays in force.
    phone.Settings->Set("standin.remoteConfig", "fail");
    phone.Settings->Set("remote.tokens_max", "80");
    loop.Run(QdTime::Ms(50));
    activate();
    EXPECT_EQ(remote->tokens_max(), 99);
    EXPECT_THAT(log.Messages(), ElementsAre("The remote configuration's update listener reported an error."));
}

TEST_F(PlatformTest, AValueIsLookedUpOnceUntilTheNextActivationAndOneThatFailsEachTime) {
    const auto source = Make<RawRemoteValues>(std::map<std::string, std::string>{{"tokens_max", "99"}, {"tokens_per_win", "x"}});
    const auto reader = ReaderOf(loop, source);
    const auto remote = Make<RemoteConfigData>(reader);

    // Two reads of a good value cost one lookup, because the parsed value is kept.
    EXPECT_EQ(remote->tokens_max(), 99);
    EXPECT_EQ(remote->tokens_max(), 99);
    EXPECT_EQ(source->Lookups, 1);

    // Changing the source is not enough to be seen. UpdateAsync ends with a new activation, which
    // discards the kept value, so the next read makes the second lookup and finds 80.
    source->Values["tokens_max"] = "80";
    const Task<> update = reader->UpdateAsync();
    loop.Run(QdTime::Ms(50));
    ASSERT_TRUE(update.IsCompleted());
    EXPECT_EQ(remote->tokens_max(), 80);
    EXPECT_EQ(source->Lookups, 2);

    const Testing::LogCapture log;
    // "x" is not a number, and a failed parse is not kept. Both reads look it up and log an error,
    // which takes the count from 2 to 4.
    remote->tokens_per_win();
    remote->tokens_per_win();
    EXPECT_THAT(log.Messages(LogSeverity::Error), testing::SizeIs(2));
    EXPECT_EQ(source->Lookups, 4);
}

TEST_F(PlatformTest, ARemoteNumberBelowZeroIsRefusedForItsDefault) {
    // One negative value for each kind of number: an int, a float and a duration. All of them
    // would parse, so it is the sign alone that makes the reader log an error and fall back to
    // 150, 0.2 and two hours.
    const auto remote = Make<RemoteConfigData>(
        ReaderOf(loop, {{"tokens_max", "-5"}, {"skinEvent_discountPct", "-0.5"}, {"token_timer_duration", "-2"}}));
    const Testing::LogCapture log;

    EXPECT_EQ(remote->tokens_max(), 150);
    EXPECT_EQ(remote->skinEvent_discountPct(), 0.2f);
    EXPECT_EQ(remote->token_timer_duration(), TimeSpan::FromHours(2));
    EXPECT_THAT(log.Messages(LogSeverity::Error), testing::SizeIs(3));
}

TEST_F(PlatformTest, TheExampleConfigurationSwitchesTheEventsOn) {
    const auto settings = Make<Infrastructure::GameSettings>();
    settings->ReadFile("docs/events.conf");
    const auto sdk = CreateStandInSdk(settings);
    // The task is not kept. The 100 ms of the loop below give it time to finish before the
    // configuration is built from its values.
    sdk->InitAsync().SurfaceErrors();
    loop.Run(QdTime::Ms(100));

    const auto config = Make<VtxConfig>(QdVersion{}, Make<RemoteConfigData>(sdk->RemoteConfig()), false);
    EXPECT_TRUE(config->SkinEvent().Live);
    EXPECT_TRUE(config->GlobalOffer().IsLive);
    // The end time in the example has to lie after the clock's present time, so a date there that
    // has gone by fails this check.
    EXPECT_GT(config->GlobalOffer().EndTime, UtcClock::Now());
    EXPECT_TRUE(config->FreeGift().Enabled);
}

TEST_F(PlatformTest, AnalyticsAreConvertedAndPropertiesClearedOnceEvenAfterAFailure) {
    const auto settings = Make<Infrastructure::GameSettings>();
    const auto adapter = Make<Infrastructure::CloudAnalyticsAdapter>(CreateStandInSdk(settings)->Analytics());
    // The same property is set twice, yet it must be remembered once: a second entry would add
    // another clearing line to the list below.
    adapter->SetUserProperty("league", "junior");
    adapter->SetUserProperty("league", "pro");
    const Testing::LogCapture log;

    // The expected text shows the conversions: true becomes 1, and the float 0.1f is widened to a
    // double, which prints as 0.10000000149011612. The decimal price keeps its exact 4.99.
    adapter->LogCloudEvent("won", {{"flag", true}, {"ratio", 0.1f}, {"price", Decimal::From(4.99)}});
    settings->Set("standin.analytics", "fail");
    // This reset fails, so the adapter must still remember the property. The next one clears it,
    // and the third finds nothing left and logs nothing.
    adapter->Reset();
    settings->Set("standin.analytics", "succeed");
    adapter->Reset();
    adapter->Reset();

    EXPECT_THAT(log.Messages(LogSeverity::Debug),
                ElementsAre("Stand-in analytics: event won flag=1 ratio=0.10000000149011612 price=4.99",
                            "Unable to reset the user properties in the analytics SDK.",
                            "Stand-in analytics: property league = (none)"));
}

TEST_F(PlatformTest, RemindersAreRoundedToEvenSecondsAndPastOnesDropped) {
    Phone phone = Start("phone");
    const auto reminders = phone.Resolve<ISystemNotificationsAdapter>();
    const Testing::LogCapture log;

    // Halves go to the even neighbour: 90.5 becomes 90 and 91.5 becomes 92. The third reminder,
    // 0.4 seconds ahead, rounds to 0 and is dropped, so it leaves no line in the log.
    reminders->Schedule_TokenPoolReset(UtcClock::Now().AddSeconds(90.5));
    reminders->Schedule_StarLeagueCompetitionEnd(UtcClock::Now().AddSeconds(91.5));
    reminders->Schedule_NewSeason(UtcClock::Now().AddSeconds(0.4));
    reminders->Cancel_StarLeagueCompetitionEnd();
    EXPECT_THAT(log.Messages(LogSeverity::Debug),
                ElementsAre("Stand-in reminder 4 in 90 s: tokens", "Stand-in reminder 8 in 92 s: league's end",
                            "Stand-in reminder 8 cancelled."));

    phone.Settings->Set("standin.notifications", "cancel");
    const Task<> request = reminders->RequestAuthorizationAsync();
    // A request made while the first is still open gets the same task back, so the player is not
    // asked twice. The user's refusal is a normal end: the task completes successfully and is not
    // cancelled.
    EXPECT_EQ(reminders->RequestAuthorizationAsync(), request);
    EXPECT_TRUE(phone.Await(request).IsCompletedSuccessfully());
}

TEST_F(PlatformTest, TheGamesServiceIsToldOfStepsOrAnUnlockAndItsSignInEndsInThreeWays) {
    Phone phone = Start("phone");
    const auto social = phone.Resolve<IStoreSocialAdapter>();
    const Testing::LogCapture log;

    // The last two fields make this achievement one of 10 steps, which is reported as progress.
    // The next one leaves them out and is reported as an unlock.
    social->AchievementCompleted({"steps", "s", "", "id1", true, 10});
    social->AchievementCompleted({"plain", "p", "", "id2"});
    loop.Run(QdTime::Ms(50));
    EXPECT_THAT(log.Messages(LogSeverity::Debug),
                ElementsAre("Reported achievement progress.", "Reported achievement unlocked."));

    using enum TaskStatus;
    // Await hands back the finished task without throwing, so a cancelled or failed sign-in can be
    // told by its status.
    for (const auto& [outcome, status] : {std::pair{"cancel", Canceled}, {"fail", Faulted}, {"succeed", RanToCompletion}}) {
        phone.Settings->Set("standin.achievements", outcome);
        EXPECT_EQ(phone.Await(social->SignIn()).Status(), status) << outcome;
    }
}

TEST_F(PlatformTest, AReportTheGamesServiceTookGoesAgainOnlyAfterASignIn) {
    Phone phone = Start("phone");
    const auto social = phone.Resolve<IStoreSocialAdapter>();
    const Achievement steps{"steps", "s", "", "id1", true, 10};
    const Achievement plain{"plain", "p", "", "id2"};
    // Builds a call to be run later. The number is captured by copy because the parameter is gone
    // by then; the adapter and the achievement outlive the calls and are captured by reference.
    const auto progress = [&](int done) { return [&, done] { social->AchievementProgressed(steps, done); }; };
    const auto unlock = [&] { social->AchievementCompleted(plain); };
    const auto answer = [&](const char* outcome) {
        return [&, outcome] { phone.Settings->Set("standin.achievements", outcome); };
    };
    const auto signIn = [&] { phone.Await(social->SignIn()); };

    // The cases form one story and must keep their order, since each starts from what the adapter
    // remembers of those before. The log line comes with the service's answer, good or bad, which
    // is why "fail" shows one and "silent" shows none. After either, the same number of steps goes
    // out again. A sign-in forgets everything reported, so even 5 steps are sent after 6 had been
    // taken.
    const struct {
        const char* what;
        std::vector<std::function<void()>> calls;
        std::vector<std::string> sent;
    } cases[] = {
        {"first reports", {progress(3), unlock}, {"Reported achievement progress.", "Reported achievement unlocked."}},
        {"the same or fewer steps, and the unlock again", {progress(3), progress(2), unlock}, {}},
        {"more steps", {progress(4)}, {"Reported achievement progress."}},
        {"a report the service fails", {answer("fail"), progress(5)}, {"Reported achievement progress."}},
        {"goes again", {answer("succeed"), progress(5)}, {"Reported achievement progress."}},
        {"taken once it succeeded", {progress(5)}, {}},
        {"a report the service never answers", {answer("silent"), progress(6)}, {}},
        {"goes again too", {answer("succeed"), progress(6)}, {"Reported achievement progress."}},
        {"every one again after a sign-in",
         {signIn, progress(5), unlock},
         {"Reported achievement progress.", "Reported achievement unlocked."}},
    };
    for (const auto& [what, calls, sent] : cases) {
        // A new capture for each case, so that a line counts only for the calls that caused it.
        const Testing::LogCapture log;
        for (const auto& call : calls) {
            call();
        }
        // Lets the answers arrive before the next case, which depends on whether the service took
        // the report.
        loop.Run(QdTime::Ms(50));
        EXPECT_EQ(log.Messages(LogSeverity::Debug), sent) << what;
    }
}

/// A games service whose set-up fails.
class BrokenGamesService final : public Android::IGamesServiceSdk {
public:
    // The one call that throws. It makes the adapter's set-up fail while it is being constructed.
    void SetDebugLog(bool) override { throw QdException("No games service on this device."); }
    // Answers true on purpose, so that the false expected from IsSignedIn below has to come from
    // the adapter itself.
    bool IsAuthenticated() const override { return true; }
    void Authenticate(Callback<void(Android::GamesSignInStatus)>) override {}
    void ManuallyAuthenticate(Callback<void(Android::GamesSignInStatus)>) override {}
    void UnlockAchievement(const std::string&, Callback<void(bool)>) override {}
    void SetStepsAtLeast(const std::string&, int, Callback<void(bool)>) override {}
    void ShowAchievements() override {}
};

TEST(AndroidStoreSocialAdapter, AGamesServiceThatCouldNotBeSetUpIsSignedOutAndEveryCallThrows) {
    const Testing::LogCapture log;
    // The constructor logs the failure and does not throw, so the game still gets an adapter. The
    // service's other methods do nothing, so the exceptions expected below are the adapter's own
    // refusal.
    const auto social = Make<Android::AndroidStoreSocialAdapter>(Make<BrokenGamesService>());
    EXPECT_EQ(log.Messages(LogSeverity::Error), std::vector<std::string>{"Unable to create the AndroidStoreSocialAdapter."});

    EXPECT_FALSE(social->IsSignedIn());
    EXPECT_THROW(social->AchievementCompleted({"plain", "p", "", "id2"}), QdInvalidOperationException);
    EXPECT_THROW(social->AchievementProgressed({"steps", "s", "", "id1", true, 10}, 3), QdInvalidOperationException);
    EXPECT_THROW(social->DisplayDashboard(), QdInvalidOperationException);
    EXPECT_THROW(social->Initialise(), QdInvalidOperationException);
    EXPECT_THROW(social->SignIn(), QdInvalidOperationException);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop

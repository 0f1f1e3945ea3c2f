/*
 * Tests when adverts are shown, counted and paid for, with the storage, the mediator and the
 * tracking prompt replaced by ones that the test drives. A test starts a session, asks for an
 * advert and ends it by settling the task source that the mediator keeps in Showing. The outcome
 * is read from the stored history, the messages on the bus and the reason given against a restart.
 */
#include "Application/Messages/AdMessages.h"
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Ads/AdsHistory.h"
#include "Application/Services/Ads/IAdMediationAdapter.h"
#include "Application/Services/RunningService.h"
#include "Application/Support/ServicesTest.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain/Economy/AdRevenueHistory.h"
#include "Domain/Profile/UserProfileState.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

constexpr auto Interstitial = AdPlacement::is_post_match_return_home;
constexpr auto Shield = AdPlacement::rv_streak_shield;

struct MemoryAdsStorage final : IAdsRegulatorStorage {
    AdsHistory Load() override { return Stored; }
    void Save(const AdsHistory& history) override { Stored = history; }

    // Open to the tests, which plant a delay here before a session or read the watch count
    // afterwards.
    AdsHistory Stored;
};

struct ManualMediator final : IAdMediationAdapter, QdBase {
    IEvent<AdRevenue>& AdRevenueReported() override { return Revenue; }
    IEvent<>& InterstitialAd_Available() override { return Unused[0]; }
    IEvent<>& InterstitialAd_Unavailable() override { return Unused[1]; }
    IEvent<>& RewardedAd_Available() override { return RewardedAvailable; }
    IEvent<>& RewardedAd_Unavailable() override { return Unused[2]; }
    // False until the service has called Initialise; IsBroken then makes a started mediator
    // unavailable again.
    bool CanRequestAds() const override { return IsStarted && !IsBroken; }
    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return true; }
    void PrepareInterstitialAd() override {}
    void PrepareRewardedAd() override {}

    Task<bool> ShowInterstitialAd(AdPlacement) override {
        // Each showing replaces the task source, so Showing stands for the latest advert only. The
        // result is true once the test settles it.
        co_await Showing.emplace().Task();
        co_return true;
    }

    Task<> ShowRewardedAd(AdPlacement, TimeSpan) override { return Showing.emplace().Task(); }

    Task<> Initialise(Ref<IScope>, TimeSpan) override {
        IsStarted = true;
        return Task<>::CompletedTask();
    }

    Event<AdRevenue> Revenue{this};
    Event<> RewardedAvailable{this};
    // No test raises these; the interface asks for them.
    Event<> Unused[3]{Event<>(this), Event<>(this), Event<>(this)};
    bool IsStarted = false;
    bool IsBroken = false;
    // Empty until the first advert is shown, so a test may use it only after that.
    std::optional<TaskCompletionSource<>> Showing;
};

struct TrackingPrompt final : IAdTrackingAuthAdapter {
    // The status stays undetermined even after the answer below, so only the service's own memory
    // can keep it from asking twice.
    AdTrackingAuthStatus GetStatus() override { return AdTrackingAuthStatus::NotDetermined; }

    Task<AdTrackingAuthStatus> RequestAuthAsync() override {
        ++Requests;
        return Task<AdTrackingAuthStatus>::FromResult(AdTrackingAuthStatus::Denied);
    }

    int Requests = 0;
};

struct AdsTest : ServicesTest {
    AdsTest()
        : ServicesTest([](ContainerBuilder& builder) {
              // Each fake is registered under its own type as well as its interface, so a test
              // resolves the very object that the service uses.
              builder.RegisterSingleton<MemoryAdsStorage, MemoryAdsStorage, IAdsRegulatorStorage>();
              builder.RegisterSingleton<ManualMediator, ManualMediator, IAdMediationAdapter>();
              builder.RegisterSingleton<TrackingPrompt, TrackingPrompt, IAdTrackingAuthAdapter>();
          }) {
        // Member initialisers run before this body, so the services below are already resolved
        // when the adverts service starts.
        Resolve<IAdsService>()->Start(Lifetime);
    }

    void StartSessionAs(SpendProfile spendProfile) {
        Reload([&](UserProfileState& state) { state.SpendProfiler.SpendProfile = spendProfile; });
        // Waits for the session and brings out its failure here, not later in the test.
        Resolve<IAdsInitialiser>()->StartNewSession(Profile).Result();
    }

    // Listeners leave their reason on the request during the broadcast, so it can be read straight
    // afterwards. An empty reason means that nobody objects.
    std::string RestartVeto() const {
        const AppRestartRequested request;
        Bus->Broadcast(request);
        return request.VetoReason();
    }

    Task<> ShowShieldAd() const { return ads->ShowRewardAd(Shield, TimeSpan::FromSeconds(5)); }

    Ref<ManualMediator> mediator = Resolve<ManualMediator>();
    Ref<IAdProvider> ads = Resolve<IAdProvider>();
    Ref<IAdsRegulator> regulator = Resolve<IAdsRegulator>();
    Ref<IAdsRegulatorSink> sink = Resolve<IAdsRegulatorSink>();
};

// Of 15 matches won in a day, adverts follow the 2nd, 5th and 8th: the first match is let off, two
// pass between adverts, and after three adverts the 11th and 14th bring none. The second round
// shows that a new day starts the same count afresh.
TEST_F(AdsTest, InterstitialsAreDelayedPacedAndCappedEachDay) {
    StartSessionAs(SpendProfile::VeryUnlikely);

    for (int day = 0; day < 2; ++day) {
        std::vector<int> shownAfter;
        for (int match = 1; match <= 15; ++match) {
            sink->MatchWon();
            const Task<bool> shown = ads->ShowInterstitialAd(Interstitial);
            // A refused advert is complete already, with false. Only one being shown waits for the
            // mediator, and after the first match Showing is still empty.
            if (!shown.IsCompleted()) {
                mediator->Showing->SetResult();
            }
            if (shown.Result()) {
                shownAfter.push_back(match);
            }
        }
        EXPECT_THAT(shownAfter, ElementsAre(2, 5, 8));
        sink->StartNewDay();
    }
}

// The stored delay of 30 days is cut to two: the advert is still held back after the new day and
// the session, but allowed once the clock has moved on by two days.
TEST_F(AdsTest, AStoredDelayOutlastsANewDayButNeverMoreThanTwo) {
    Resolve<MemoryAdsStorage>()->Stored.Get(Shield).DelayUntil = UtcOffset::Now() + TimeSpan::FromDays(30);

    // At start-up the new day is announced before the session.
    sink->StartNewDay();
    StartSessionAs(SpendProfile::Possible);
    EXPECT_FALSE(regulator->ShouldShowForPlacement(Shield));

    Loop.Clock.Advance(TimeSpan::FromDays(2));
    EXPECT_TRUE(regulator->ShouldShowForPlacement(Shield));
}

TEST_F(AdsTest, ARewardedAdvertStartsTheMediatorHoldsOffRestartsAndCountsOnlyWhenWatched) {
    EXPECT_EQ(RestartVeto(), "Initialising Ad Service.");
    StartSessionAs(SpendProfile::Possible);
    StartSessionAs(SpendProfile::Possible);
    EXPECT_EQ(Resolve<TrackingPrompt>()->Requests, 1);
    // Sessions alone do not start the mediator; the first request for an advert does.
    EXPECT_FALSE(mediator->IsStarted);

    const auto& availability = Record<AdsAvailabilityUpdated>();
    mediator->RewardedAvailable.Invoke();
    // The two values match the mediator's fixed answers: no interstitial ready, but a rewarded
    // advert ready.
    EXPECT_THAT(availability, ElementsAre(FieldsAre(false, true)));

    const Task<> abandoned = ShowShieldAd();
    EXPECT_EQ(RestartVeto(), "Advert in progress.");
    // Giving up reaches the caller as an exception, and the restart is no longer held off.
    mediator->Showing->SetException(UserCancelledRewardAdException());
    EXPECT_THROW(abandoned.Result(), UserCancelledRewardAdException);
    EXPECT_EQ(RestartVeto(), "");

    const Task<> watched = ShowShieldAd();
    mediator->Showing->SetResult();
    EXPECT_TRUE(watched.IsCompletedSuccessfully());

    mediator->IsBroken = true;
    EXPECT_THROW(ShowShieldAd().Result(), AdMediatorUnavailableException);
    // Three adverts were asked for, but the abandoned one and the one without a mediator do not
    // count.
    EXPECT_EQ(Resolve<MemoryAdsStorage>()->Stored.Get(Shield).WatchCountToday, 1);
}

TEST_F(AdsTest, OnlyDollarRevenueIsRecordedButAnyIsAnnounced) {
    const auto& announced = Record<AdRevenueReported>();
    mediator->Revenue.Invoke({"network", "USD", 9});
    StartSessionAs(SpendProfile::Never);

    for (const AdRevenue& revenue : {AdRevenue{"network", "USD", 0.25}, {"network", "EUR", 1}, {"network", "usd", 0}}) {
        mediator->Revenue.Invoke(revenue);
    }

    // Four amounts are reported, yet the profile ends with one of 0.25: the 9 dollars from before
    // the session, the euro and the zero amount are left out. Two announcements show that more is
    // announced than recorded, though not everything.
    EXPECT_EQ(Profile->State().AdRevenueHistory, (AdRevenueState{1, 0.25}));
    EXPECT_THAT(announced, SizeIs(2));
}

} // namespace

} // namespace Quandrel::Games::Vtx

/*
 * Tests adverts on a simulated phone whose "standin." settings decide how consent, start, loading
 * and showing turn out. The fixture prepares a player whom the regulator allows adverts, and tests
 * set an outcome, ask for an advert or for initialisation, and run the loop until the answer or a
 * time limit comes. They then compare the task's result with the stored watch counts, the wallet
 * and the messages recorded.
 */
#include "Application/Messages/AdMessages.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Ads/AdsHistory.h"
#include "Application/Services/Ads/IAdMediationAdapter.h"
#include "Application/UseCases/RewardAds.h"
#include "Client.Platforms.Desktop/Support/PhoneTest.h"
#include "Domain/Profile/ProfileServices.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

constexpr TimeSpan LoadTimeout = QdTime::Secs(5);

struct AdvertTest : PhoneTest {
    /// A player whom the regulator allows every placement.
    void SetUp() override {
        // Both parts are set up before a test body runs: the profile is replaced by one made from
        // the changed state, and three won matches are told to the regulator.
        UserProfileState state = phone.Profile()->State();
        state.SpendProfiler.SpendProfile = SpendProfile::VeryUnlikely;
        phone.Resolve<UserProfileProvider>()->Store(Make<UserProfile>(phone.Resolve<ProfileServices>(), state));
        for (int match = 0; match < 3; ++match) {
            phone.Resolve<IAdsRegulatorSink>()->MatchWon();
        }
    }

    int WatchCount(AdPlacement placement) const {
        // Loaded from storage at each call, so it shows what was saved and not what an object
        // holds in memory.
        return phone.Resolve<IAdsRegulatorStorage>()->Load().Get(placement).WatchCountToday;
    }

    Task<> ShowRewarded(AdPlacement placement, const std::string& outcome) {
        // The outcome has to be set before the advert is asked for.
        phone.Settings->Set("standin.ads", outcome);
        return phone.Await(ads->ShowRewardAd(placement, LoadTimeout));
    }

    Phone phone = Start("phone");
    Ref<IAdProvider> ads = phone.Resolve<IAdProvider>();
    Ref<IAdMediationAdapter> mediator = phone.Resolve<IAdMediationAdapter>();
    LocalScope scope;
};

TEST_F(AdvertTest, EachRewardedPlacementCompletesOnlyWhenWatchedToItsEnd) {
    using enum AdPlacement;
    for (const AdPlacement placement : {rv_coins_home, rv_token_doubler_topup, rv_trophy_bonus_match_results, rv_streak_shield}) {
        SCOPED_TRACE(EnumName(placement));
        // The unsuccessful showings come first, so that a count of 0 proves they were not counted
        // and the later 1 belongs to the success alone.
        EXPECT_THAT(ShowRewarded(placement, "cancel"), FailedWith("User cancelled watching reward ad."));
        EXPECT_THAT(ShowRewarded(placement, "fail"), FailedWith("Ad failed to show."));
        EXPECT_EQ(WatchCount(placement), 0);

        EXPECT_TRUE(ShowRewarded(placement, "succeed").IsCompletedSuccessfully());
        EXPECT_EQ(WatchCount(placement), 1);
    }
}

TEST_F(AdvertTest, TheCoinsArePaidOnceAndOnlyForAWatchedAdvert) {
    // Taken once before the loop, so the expected sums are totals since the start: 0, 0, then 250.
    // Running five seconds more after each request would bring out a second payment.
    const int before = phone.Profile()->Wallet().Soft().Amount;
    for (const auto& [outcome, paid] : {std::pair{"cancel", 0}, {"fail", 0}, {"succeed", 250}}) {
        phone.Settings->Set("standin.ads", outcome);
        phone.Await(phone.Use<UserRequestsToWatchRewardAdForSoftCcy>()->ExecuteAsync(LoadTimeout));
        loop.Run(QdTime::Secs(5));
        EXPECT_EQ(phone.Profile()->Wallet().Soft().Amount - before, paid) << outcome;
    }
}

TEST_F(AdvertTest, AnInterstitialCountsOnlyWhenItWasDisplayed) {
    constexpr AdPlacement placement = AdPlacement::is_post_match_return_home;
    const auto& revenue = phone.Record<AdRevenueReported>();
    phone.Await(mediator->Initialise(scope, LoadTimeout));
    // Initialising alone loads no interstitial: before PrepareInterstitialAd the showing fails.
    EXPECT_THAT(phone.Await(ads->ShowInterstitialAd(placement)), FailedWith("The ad unit is not ready."));

    for (const auto& [outcome, isShown] : {std::pair{"fail", false}, {"succeed", true}}) {
        phone.Settings->Set("standin.ads", outcome);
        ads->PrepareInterstitialAd(placement);
        phone.RunUntil([&] { return mediator->IsInterstitialAdReady(); });

        // An interstitial that could not be displayed is a completed task with the result false,
        // not a failed task. Neither the watch count nor the revenue messages may grow then.
        EXPECT_EQ(phone.Await(ads->ShowInterstitialAd(placement)).Result(), isShown);
        EXPECT_EQ(WatchCount(placement), isShown ? 1 : 0);
        EXPECT_EQ(revenue.size(), isShown ? 1U : 0U);
    }
}

TEST_F(AdvertTest, AShowingGivesUpOnItsLoadWhileTheLoaderGoesOn) {
    phone.Settings->Set("standin.adLoad", "fail");
    // Loading keeps failing, so the showing ends as cancelled when its five seconds are up.
    EXPECT_TRUE(ShowRewarded(AdPlacement::rv_coins_home, "succeed").IsCanceled());

    // Recording begins after the showing was given up, so the one message comes from the loader,
    // which went on trying. The advert is then available but unwatched, hence the count of 0.
    const auto& available = phone.Record<RewardedAdAvailable>();
    phone.Settings->Set("standin.adLoad", "succeed");
    loop.Run(QdTime::Secs(10));
    EXPECT_EQ(available.size(), 1U);
    EXPECT_EQ(WatchCount(AdPlacement::rv_coins_home), 0);
}

TEST_F(AdvertTest, EveryFailureToStartIsReportedAndLeavesTheNextAttemptFree) {
    const struct {
        const char* Name;
        const char* Broken;
        const char* Mended;
        const char* Reason;
    } cases[] = {
        {"standin.online", "false", "true", "unreachable"},      {"standin.consent", "fail", "succeed", "unreachable"},
        {"standin.consent", "silent", "succeed", "unreachable"}, {"standin.adStart", "fail", "succeed", "initialisation failed."},
        {"standin.adStart", "silent", "succeed", "cancelled"},
    };
    // Each row breaks one setting, expects the reason and mends it again, so that the next row
    // fails by its own fault only. Initialising anew each time also shows that a failed or silent
    // attempt does not block the next.
    for (const auto& [name, broken, mended, reason] : cases) {
        phone.Settings->Set(name, broken);
        EXPECT_THAT(phone.Await(mediator->Initialise(scope, QdTime::Secs(30))), FailedWith(reason)) << name << broken;
        phone.Settings->Set(name, mended);
    }

    const auto consent = phone.Resolve<IAdsConsentAdapter>();
    // The consent dialog can be offered only once an initialisation has succeeded.
    EXPECT_FALSE(consent->CanShowConsentDialog());
    EXPECT_TRUE(phone.Await(mediator->Initialise(scope, QdTime::Secs(30))).IsCompletedSuccessfully());
    EXPECT_TRUE(consent->CanShowConsentDialog());
}

TEST_F(AdvertTest, AnEarlierAttemptsTimeLimitDoesNotCancelANewerOne) {
    phone.Settings->Set("standin.adStart", "fail");
    // This attempt fails with a limit of 3 seconds. If that limit outlived it, it would cancel the
    // newer attempt, which must still be open after 9 seconds and end by its own limit of 10,
    // before 11 have passed.
    phone.Await(mediator->Initialise(scope, QdTime::Secs(3)));

    phone.Settings->Set("standin.adStart", "silent");
    const Task<> newer = mediator->Initialise(scope, QdTime::Secs(10));
    loop.Run(QdTime::Secs(9));
    EXPECT_FALSE(newer.IsCompleted());
    loop.Run(QdTime::Secs(2));
    EXPECT_THAT(newer, FailedWith("cancelled"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop

/*
 * Tests which analytics events the game's actions send, with what text and in which order. One
 * journal replaces both the cloud and the attribution service, so their calls form a single list
 * and the order between them is checked too. Sent empties that list as it reads it, so each check
 * covers only what came since the one before. User properties and the user's id are kept beside
 * the list, as their latest values.
 */
#include "Application/Analytics/AnalyticsAdapters.h"
#include "Application/IAnalytics.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/RunningService.h"
#include "Application/Support/ServicesTest.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Summaries/RewardSummaries.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Commerce/Money.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

/// Writes down what both services receive, an event as "name(parameter: value, ...)".
struct AnalyticsJournal final : ICloudAnalyticsAdapter, IAttributionAnalytics {
    // Clears the properties only. An id that has been set goes away only when SetUserId is called
    // with none.
    void Reset() override { Properties.clear(); }
    void SetUserId(const std::optional<std::string>& userId) override { UserId = userId; }
    void SetUserProperty(const std::string& name, const std::string& property) override { Properties[name] = property; }
    // The placement is left out here; for a rewarded advert it shows in the cloud event that comes
    // before this line.
    void AdWatched(AdPlacement, bool isRewardAd) override { Lines.emplace_back(isRewardAd ? "rewarded ad" : "interstitial"); }
    void EcommercePurchase() override { Lines.emplace_back("ecommerce"); }
    void LevelAchieved(int) override { Lines.emplace_back("level achieved"); }
    void TutorialComplete() override { Lines.emplace_back("tutorial complete"); }

    void LogCloudEvent(std::string_view eventName, const AnalyticsParameters& parameters) override {
        std::vector<std::string> texts;
        std::ranges::transform(parameters, std::back_inserter(texts), &AnalyticsParameter::ToString);
        // An event without parameters keeps its brackets, as in "unlock_level()".
        Lines.push_back(std::string(eventName) + "(" + Join(", ", texts) + ")");
    }

    std::vector<std::string> Lines;
    std::map<std::string, std::string> Properties;
    std::optional<std::string> UserId;
};

// These types belong to the test, so the service can know them only by what typeid tells. The
// first has a name to report and the second has not.
struct HomeScreen {};
struct UnreportedScreen {};

struct AnalyticsTest : ServicesTest {
    AnalyticsTest()
        : ServicesTest([](ContainerBuilder& builder) {
              // One object stands behind both interfaces, which is what puts the lines of both
              // services in one order.
              builder.RegisterSingleton<AnalyticsJournal, AnalyticsJournal, ICloudAnalyticsAdapter, IAttributionAnalytics>();
          }) {
        Resolve<IRunningAnalyticsService>()->Start(Lifetime);
    }

    // Can be const because it changes the journal behind the reference and not the fixture itself.
    std::vector<std::string> Sent() const { return std::exchange(journal->Lines, {}); }

    Ref<AnalyticsJournal> journal = Resolve<AnalyticsJournal>();
    Ref<IAnalytics> analytics = Resolve<IAnalytics>();
};

TEST_F(AnalyticsTest, ActionsSendTheirEventsInOrder) {
    analytics->LevelUp(5, SoftCcyUpdateSummary{.Delta = SoftCcy(750)});
    EXPECT_THAT(Sent(),
                ElementsAre("earn_virtual_currency(value: 750, virtual_currency_name: coins, action: unlock_level, site: )",
                            "level_start(level_name: 5)", "unlock_level()", "level achieved"));

    // The pack brings 5 gems and an empty change of coins, so one line about earned currency is
    // expected and not two. It comes before the event for the opening.
    const OpenedPowerPackSummary pack{
        .HardCcy = {{.Delta = HardCcy(5)}}, .PowerPackType = PowerPackType::PP02, .SoftCcy = SoftCcyUpdateSummary{}};
    analytics->PowerPackOpen(PowerPackOpenSite::SeasonPass_Premium, pack, Profile->Inventory().Characters(), 2);
    EXPECT_THAT(
        Sent(),
        ElementsAre("earn_virtual_currency(value: 5, virtual_currency_name: gems, action: open_powerPack, site: seasonPass_vip)",
                    "open_powerPack(site: seasonPass_vip, item_name: PP02, powerPoints_balance_marva: 0, winStreak_bonus: 2)"));

    // The score is the difference in points, 7 - 11 = -4, and the 82.5 seconds are sent as the
    // whole number 82.
    analytics->MatchComplete({.Duration = TimeSpan::FromSeconds(82.5),
                              .Player1 = {.CharacterId = CharacterId::Jiyu, .PointsScored = 7},
                              .Player2 = {.PointsScored = 11}},
                             {});
    EXPECT_THAT(Sent(), ElementsAre("post_score(score: -4, character: jiyu)", StartsWith("match_complete(duration_secs: 82, ")));

    // A count of 1 towards a target of 4 gives the progress 0.25. The challenge names no
    // character, so that parameter is sent with an empty text.
    analytics->ChallengesExpired({{.Id = "hit_loop", .Status = ChallengeStatus::InProgress, .Count = 1, .Target = 4}}, 3);
    EXPECT_THAT(Sent(), ElementsAre(AllOf(HasSubstr("character: , "), HasSubstr("progress_pct: 0.25"),
                                          HasSubstr("status: in_progress"))));

    // A rewarded advert is reported to both services, an interstitial to the attribution service
    // alone.
    analytics->RewardAdWatchedForPerformanceBonus(AdPlacement::rv_coins_home);
    analytics->InterstitialAdWatched(AdPlacement::is_post_match_return_home);
    EXPECT_THAT(Sent(), ElementsAre("rewardAd_complete(ad_placement: rv_coins_home)", "rewarded ad", "interstitial"));
}

// The events of the first start are thrown away, so the second start shows the count 2. Starting
// the first match sends nothing but raises its own count, which the loss reports as 1. The reset
// clears the counts, so the win that follows reports 0. The step of stage 3 carries no count.
TEST_F(AnalyticsTest, OnboardingAttemptsAreCountedUntilTheProfileIsReset) {
    analytics->Onboarding(OnboardingStep::TutorialStart);
    Sent();
    analytics->Onboarding(OnboardingStep::TutorialStart);
    analytics->Onboarding(OnboardingStep::Stage3_Intro);
    analytics->OnboardingFirstMatchStart();
    analytics->OnboardingFirstMatchLose();
    Bus->Broadcast(UserProfileReset{});
    analytics->OnboardingFirstMatchWin();

    EXPECT_THAT(Sent(),
                ElementsAre("tutorial_begin()", "onboarding_progress(step: tutorial_start, count: 2)",
                            "onboarding_progress(step: stage3_intro)", "onboarding_progress(step: first_match_lose, count: 1)",
                            "onboarding_progress(step: first_match_win, count: 0)"));
}

TEST_F(AnalyticsTest, AKnownPlayersFiguresLeadEveryEventAndSurviveTheCap) {
    analytics->Initialise(Profile, "player");
    EXPECT_THAT(journal->Properties, ElementsAre(Pair("onboarding_status", "incomplete"), Pair("spend_profile", "unknown"),
                                                 Pair("spend_status", "non_spender"), Pair("vip_status", "never")));

    std::vector<ActiveChallenge> challenges;
    // One challenge more than the event can hold: the last one expected is the 17th, while the
    // player's figures at the front are all kept. Were the figures added last, the cap would cut
    // them instead.
    for (int slot = 1; slot <= 18; ++slot) {
        challenges.push_back({.Slot = slot});
    }
    // 71 hours are just short of three days, and the event counts the whole days only, which gives
    // 2.
    Loop.Clock.Advance(TimeSpan::FromHours(71));
    analytics->TierUp(0, 1, 2, challenges);
    EXPECT_THAT(Sent(), ElementsAre(AllOf(StartsWith("unlock_tier(coins_balance: 3000, days_played: 0, days_since_registration: "
                                                     "2, gems_balance: 15, level: 1, season: 1, "),
                                          EndsWith("season_challenge_17: 0)"))));

    Bus->Broadcast(UserSignedOut{});
    EXPECT_FALSE(journal->UserId);
}

TEST_F(AnalyticsTest, AFirstPurchaseIsMarkedAndAFailureStaysInside) {
    const Testing::LogCapture log;
    // No profile has been given to the service yet, so building the event fails. The failure is
    // logged, does not reach the caller, and leaves no half-made event behind.
    analytics->AdBlockPurchase(AdBlockType::AB01, std::nullopt, SpendProfile::Unknown);
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to log analytics event."));
    EXPECT_THAT(Sent(), IsEmpty());

    analytics->Initialise(Profile, "player");
    // The price has a text for display and a number; the event carries the number, 1.99, and not
    // the text with its comma.
    const Money price{"EUR", "1,99", Decimal::From(1.99)};
    Profile->StartNewSession();
    Profile->PurchaseSeasonVip(Resolve<SeasonVipRepo>()->Item(1), price);
    // The profile has recorded the purchase by now, so the spend profile from before it has to be
    // passed in. The event says "very_likely", while the user property has already moved on to
    // "recent".
    analytics->VipPurchase(SeasonVipType::SV01, price, 1, 3, 4, SpendProfile::VeryLikely);

    EXPECT_THAT(Sent(), ElementsAre(StartsWith("firstTime_purchase("),
                                    EndsWith("item_name: SV01, value: 1.99, currency: EUR, season: 1, season_day: 3, "
                                             "spend_profile_pre_purchase: very_likely, tier: 4)"),
                                    "ecommerce"));
    EXPECT_THAT(journal->Properties,
                IsSupersetOf({Pair("spend_profile", "recent"), Pair("spend_status", "spender"), Pair("vip_status", "current")}));
}

// The result tells whether the screen has a name, not whether an event was sent: the second visit
// to the home screen gives true but adds no line. The unnamed screen in between does not count as
// a change, or the return to the home screen would be reported again.
TEST_F(AnalyticsTest, AScreenIsReportedOnceAndOnlyWhenItHasAName) {
    EXPECT_TRUE(analytics->SetCurrentScreen(typeid(HomeScreen)));
    EXPECT_FALSE(analytics->SetCurrentScreen(typeid(UnreportedScreen)));
    EXPECT_TRUE(analytics->SetCurrentScreen(typeid(HomeScreen)));

    EXPECT_THAT(Sent(), ElementsAre("screen_view(screen_name: Home, screen_class: HomeScreen)"));
}

} // namespace

} // namespace Quandrel::Games::Vtx

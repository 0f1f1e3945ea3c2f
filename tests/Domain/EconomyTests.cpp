#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/DomainConfig.h"
#include "Domain/DomainMessages.h"
#include "Domain/Economy/Offers.h"
#include "Domain/Economy/PurchaseHistory.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/ModelBase.h"
#include "Domain/Support/ProfileWorld.h"
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

constexpr TimeSpan Day = TimeSpan::FromDays(1);

struct EconomyTest : Test, ProfileWorld {
    // Without a second argument to go by, the purchase history records 0 in the currency "unk", as
    // a test below expects. The purchase still counts as real spending.
    void BuyGems(GemPackType type) { Profile->PurchaseGemPack(Resolve<GemPackRepo>()->Item(type), std::nullopt); }

    std::vector<SpecialPackType> OfferedPacks() const {
        std::vector<SpecialPackType> ids;
        std::ranges::transform(Profile->ActiveOffers(), std::back_inserter(ids), &ActiveOffer::Id);
        return ids;
    }
};

TEST_F(EconomyTest, TheWalletSpendsDownToZeroAndNeverPaysOutOnASpend) {
    Wallet wallet(Bus, {.Hard = HardCcy(15)});
    const auto& updates = Record<HardCcyUpdated>();

    // 16 is more than the balance of 15, and a negative spend would pay out, so both are refused.
    // Spending 0 succeeds but changes nothing, which leaves the wallet clean.
    EXPECT_FALSE(wallet.TrySpend(HardCcy(16), "too dear"));
    EXPECT_FALSE(wallet.TrySpend(HardCcy(-5), "negative"));
    EXPECT_TRUE(wallet.TrySpend(HardCcy(0), "free"));
    EXPECT_EQ(wallet.Cleanliness(), Cleanliness::Clean);

    EXPECT_EQ(wallet.TrySpend(HardCcy(15), "all").value().NewBalance.Amount, 0);
    // Just one message in all: neither the refusals nor the free spend announced anything.
    ASSERT_THAT(updates, SizeIs(1));
    EXPECT_EQ(updates[0].OldBalance.Amount, 15);
    EXPECT_TRUE(updates[0].IsSpend());
}

TEST_F(EconomyTest, BalancesSaturate) {
    // The profile starts with 3000 coins, so adding the largest int would overflow; the balance
    // stops at that largest value instead.
    const SoftCcy most(std::numeric_limits<int>::max());
    const auto summary = Profile->ReceiveCcySoft(most, "jackpot");

    EXPECT_EQ(summary.NewBalance, most);
    EXPECT_EQ(summary.OldBalance().Amount, 3000);
}

TEST_F(EconomyTest, PurchasesAreRecordedInWhatTheyWerePaidWith) {
    BuyGems(GemPackType::GP01);
    // Noted before the clock moves, as the two purchases must be told apart by their times.
    const DateTime paidAt = UtcClock::Now();
    Loop.Clock.Advance(Day);
    const auto summary = Profile->PurchaseCoinPack(Resolve<CoinPackRepo>()->Item(CoinPackType::CP01)).value();

    // The old balance comes first: 65 gems before and 40 after, the 25 that the history shows as
    // the coin pack's price.
    EXPECT_EQ(summary.HardCcyBalance, (UpdatedField{HardCcy(65), HardCcy(40)}));
    EXPECT_EQ(summary.SoftCcyBalance.Delta().Amount, 1000);
    EXPECT_THAT(Profile->PurchaseHistory().Purchases(),
                ElementsAre(Purchase{Decimal(0), ProductPriceCcy::Fiat, "unk", "spz_gp01_a", ProductType::GemPack, paidAt, {}},
                            Purchase{Decimal(25), ProductPriceCcy::Gems, "G", "CP01", ProductType::CoinPack, paidAt + Day, {}}));
    // Still the time of the gem pack, although the coin pack was bought a day later: paying with
    // gems doesn't count as spending money.
    EXPECT_EQ(Profile->PurchaseHistory().LastPurchaseTime(), paidAt);
}

TEST_F(EconomyTest, ASpecialPackReportsItsPowerPackApartFromItsBalances) {
    const auto summary = Profile->PurchaseSpecialPack(Resolve<SpecialPackRepo>()->Item(SpecialPackType::SP02), std::nullopt);

    EXPECT_EQ(summary.HardCcyBalance.Delta().Amount, 250);
    // The coins of this pack arrive inside its power pack. The summary's own coin field therefore
    // shows no change, while the power pack's new balance equals the wallet's.
    EXPECT_FALSE(summary.SoftCcyBalance.HasUpdated());
    EXPECT_EQ(summary.PowerPack.value().SoftCcy.value().NewBalance, Profile->Wallet().Soft());
    EXPECT_EQ(summary.SpendProfile.NewValue, SpendProfile::Recent);
    EXPECT_EQ(Profile->SelectedAvatar(), AvatarId::Star);
}

TEST_F(EconomyTest, LocalOffersRunOneAfterAnotherAndOnlyOnce) {
    Win();
    EXPECT_THAT(OfferedPacks(), IsEmpty());

    OwnEveryCharacter(100);
    Win();
    // After exactly seven days SP01 is still on offer. A session one tick later has SP02 in its
    // place, so the boundary itself belongs to the first offer.
    StartSessionAfter(TimeSpan::FromDays(7));
    Win();
    EXPECT_THAT(OfferedPacks(), ElementsAre(SpecialPackType::SP01));

    StartSessionAfter(TimeSpan::FromTicks(1));
    Win();
    EXPECT_THAT(OfferedPacks(), ElementsAre(SpecialPackType::SP02));

    Profile->PurchaseSpecialPack(Resolve<SpecialPackRepo>()->Item(SpecialPackType::SP02), std::nullopt);
    Win();
    // Buying SP02 ends it at once, and SP01, which has had its turn, doesn't come back.
    EXPECT_THAT(OfferedPacks(), IsEmpty());
}

TEST_F(EconomyTest, TheGlobalOfferReturnsAfterBeingDisabledButNotAfterEnding) {
    // A reference into the shared config, so the assignments in the loop below change what the
    // next session sees.
    GlobalOfferConfig& global = Config->GlobalOfferSettings;
    global = {.EndTime = UtcClock::Now() + TimeSpan::FromDays(30), .SpecialPackId = SpecialPackType::SP03};
    Reload();

    // Disabling only hides the offer, so it is back in the third session. Once it has not been
    // live, in the fourth, it has ended for good, and going live again in the fifth doesn't revive
    // it. Five sessions a day apart stay well inside the 30 days, so the end time plays no part.
    const struct {
        bool IsEnabled;
        bool IsLive;
        bool IsOffered;
    } sessions[] = {{true, true, true}, {false, true, false}, {true, true, true}, {true, false, false}, {true, true, false}};
    for (const auto& session : sessions) {
        global.IsEnabled = session.IsEnabled;
        global.IsLive = session.IsLive;
        StartSessionAfter(Day);
        EXPECT_EQ(Profile->TryGetGlobalOffer().has_value(), session.IsOffered) << &session - sessions;
    }
}

TEST_F(EconomyTest, ANonSpenderIsJudgedByBehaviourAndThenDemotedDaily) {
    // Judgement falls with the second match: after the first there is no evaluation yet and the
    // player sees no ads. The three positive actions then make the verdict VeryLikely.
    Config->SpendSettings.MatchEvaluationCount = 2;
    Profile->StartNewSession();
    for (int i = 0; i < 3; ++i) {
        Profile->PositiveAction();
    }
    Profile->MatchCompleted();
    EXPECT_EQ(Profile->AdProfile(), AdProfile::NoAds);
    Profile->MatchCompleted();
    EXPECT_THAT(DomainAnalytics->Evaluations, ElementsAre(SpendProfile::VeryLikely));

    // Each new day's session moves the player one step towards more ads, and Heavy is where it
    // stops.
    for (const AdProfile expected : {AdProfile::OptIn, AdProfile::Light, AdProfile::Medium, AdProfile::Heavy, AdProfile::Heavy}) {
        StartSessionAfter(Day);
        EXPECT_EQ(Profile->AdProfile(), expected);
    }
}

TEST_F(EconomyTest, TheSpendScoreIsAnnouncedOnlyDuringTheEvaluation) {
    const LocalScope listener;
    std::vector<int> scores;
    Profile->SpendScoreUpdated().Add(listener, [&scores](int score) { scores.push_back(score); });

    Profile->PositiveAction();
    Profile->NegativeAction();
    BuyGems(GemPackType::GP01);
    Profile->PositiveAction();

    // The first two actions move the score to 1 and back to 0. The purchase ends the evaluation,
    // so the last positive action is not announced.
    EXPECT_THAT(scores, ElementsAre(1, 0));
}

TEST_F(EconomyTest, ASpenderIsJudgedByMoney) {
    BuyGems(GemPackType::GP01);
    // One day short of the threshold the player still counts as recent. The next session, a day
    // later, falls exactly on it and is already lapsed; the log puts that at 10 days.
    StartSessionAfter(Config->SpendSettings.LapsedThreshold - Day);
    EXPECT_EQ(Profile->SpendProfile(), SpendProfile::Recent);

    // Captures only what SpendProfiler logs, so that other entries can't satisfy the check.
    const Testing::LogCapture log{{.Types = {&typeid(SpendProfiler)}}};
    StartSessionAfter(Day);
    EXPECT_EQ(Profile->SpendProfile(), SpendProfile::Lapsed);
    EXPECT_THAT(log.Entries(), Contains(Field(&LogEntry::Args, Contains(Arg::String("time_since_last_spend", "10.00:00:00")))));

    BuyGems(GemPackType::GP06);
    BuyGems(GemPackType::GP06);
    // Two large packs lift the player to HighValue, and that holds even after 100 days, where the
    // small spender above lapsed after 10.
    StartSessionAfter(TimeSpan::FromDays(100));
    EXPECT_EQ(Profile->SpendProfile(), SpendProfile::HighValue);
    // Someone who has paid is never judged by behaviour, so no evaluation was reported.
    EXPECT_THAT(DomainAnalytics->Evaluations, IsEmpty());
}

} // namespace

} // namespace Quandrel::Games::Vtx

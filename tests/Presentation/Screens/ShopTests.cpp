/*
 * Checks the arithmetic behind the shop and power pack screens: odds shown as whole percentages,
 * the card a carousel snaps to, and where opened rewards are placed. These are plain functions
 * called with fixed values; only the test of excessive odds needs a log capture around the call.
 */
#include "Presentation/Screens/PowerPackOpening/RewardPlacements.h"
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoModel.h"
#include "Presentation/Screens/Shop/Offers.h"
#include "Quandrel.Core/Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Screens {

namespace {

using PowerPackPurchaseInfo::PowerPackOdds;

TEST(PowerPackOddsTest, TheLargestRemaindersMakeUpAHundred) {
    // Each share is rounded down and the missing points go to the largest remainders. For 5/11,
    // 3/11 and 3/11 that is 45 + 27 + 27 = 99, and the .45 beats the .27s, giving 46. Equal thirds
    // give the point to the first. A shortfall too big for rounding, as with 50 + 20 + 20, goes to
    // Common.
    const struct {
        float Common, Rare, Epic;
        PowerPackOdds Shown;
    } cases[] = {{0.5f, 0.25f, 0.25f, {50, 25, 25}},
                 {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, {34, 33, 33}},
                 {5 / 11.0f, 3 / 11.0f, 3 / 11.0f, {46, 27, 27}},
                 {0.326f, 0.337f, 0.337f, {32, 34, 34}},
                 {0.5f, 0.2f, 0.2f, {60, 20, 20}},
                 {NAN, NAN, NAN, {100, 0, 0}}};

    for (const auto& odds : cases) {
        EXPECT_EQ(PowerPackOdds::FromFractions(odds.Common, odds.Rare, odds.Epic), odds.Shown) << odds.Common;
    }
}

TEST(PowerPackOddsTest, OddsAboveAHundredAreReportedAndKept) {
    // Has to exist before the call, as it collects what is logged from then on.
    const Testing::LogCapture log;

    EXPECT_EQ(PowerPackOdds::FromFractions(0.6f, 0.3f, 0.2f), (PowerPackOdds{60, 30, 20}));
    EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::HasSubstr("Unexpected PowerPack odds.")));
}

TEST(OfferCarouselTest, SnapsToTheLastCardThatBeginsAtOrBeforeTheProbe) {
    // The three cards begin at 11, 384 and 757.
    const std::pair<float, int> cases[] = {{-80, 0}, {11, 0}, {383, 0}, {384, 1}, {757, 2}, {2000, 2}};

    for (const auto& [probe, card] : cases) {
        EXPECT_EQ(Shop::Offers::CardIndexAt(probe, 3), card) << probe;
    }
}

TEST(RewardPlacementsTest, EveryCardAndCurrencyHasAPlaceOfItsOwn) {
    using namespace PowerPackOpening;

    // Starts at zero, which must give an empty list.
    for (int count = 0; count <= 10; ++count) {
        EXPECT_EQ(std::ssize(GetCardTransforms(count, true)), count);
        EXPECT_EQ(std::ssize(GetCardTransforms(count, false)), count);
    }

    // Only the order from left to right is fixed, credits, coins, gems, so the exact offsets may
    // change.
    const CcyTransforms withCredits = GetCcyTransforms({.NumCoinsRewarded = 1, .NumCreditsRewarded = 1});
    EXPECT_LT(withCredits.Credits.Offset.x, withCredits.Coins.Offset.x);

    const CcyTransforms withGems = GetCcyTransforms({.NumCoinsRewarded = 1, .NumGemsRewarded = 1});
    EXPECT_LT(withGems.Coins.Offset.x, withGems.Gems.Offset.x);

    const CcyTransforms all = GetCcyTransforms({.NumCoinsRewarded = 1, .NumCreditsRewarded = 1, .NumGemsRewarded = 1});
    EXPECT_LT(all.Credits.Offset.x, all.Coins.Offset.x);
    EXPECT_LT(all.Coins.Offset.x, all.Gems.Offset.x);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Screens

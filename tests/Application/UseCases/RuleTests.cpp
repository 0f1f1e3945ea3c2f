/*
 * Checks single rules about VIP prompts, avatar sales, failed queries and power pack odds, each
 * through the use case that answers the question. The tests move the profile or the clock to a
 * point where the answer should change and ask again, so the order of steps within a test matters.
 */
#include "Application/Support/ApplicationTest.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/Avatars.h"
#include "Application/UseCases/PowerPacks.h"
#include "Application/UseCases/StorePurchases.h"
#include "Application/UseCases/VipConversion.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;
using RuleTest = ApplicationTest;

TEST_F(RuleTest, EachVipPitchIsMadeOnceASeasonAtItsMoment) {
    using enum VipConversionType;
    const auto pitch = [&] { return Get<AppRequestsVipConversionTypeForPrompt>()->Execute(false); };
    // Tiers are 100 tokens wide and start at 1, so tier 3 is 200 tokens.
    const auto reachTier = [&](int tier) { Edit([=](auto& state) { state.Season.Tokens.Count = (tier - 1) * 100; }); };

    // Season 1's VIP is bought before season 2 starts, which makes the player a lapsed VIP and so
    // due for Reconversion.
    Get<UserPurchasesSeasonVip>()->Execute(container->Resolve<SeasonVipRepo>()->Item(1), std::nullopt);
    Get<UserRequestsStartSeason2>()->Execute();
    reachTier(3);
    EXPECT_EQ(pitch(), Reconversion);

    reachTier(10);
    // Stops exactly 24 hours before the season refresh, where the answer is still Standard; one
    // minute later the final day has begun.
    loop.Clock.Advance(*Profile()->SeasonRefreshTime() - UtcClock::Now() - TimeSpan::FromHours(24));
    EXPECT_EQ(pitch(), Standard);
    loop.Clock.Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(pitch(), FinalDay);
    // Tier 9 falls back to Standard even on the final day, while tier 10 was enough for FinalDay.
    reachTier(9);
    EXPECT_EQ(pitch(), Standard);

    // The clock is still in the final day, so this also shows that MaxTier goes ahead of FinalDay.
    reachTier(30);
    EXPECT_EQ(pitch(), MaxTier);
    Get<AppShowedVipConversionPrompt>()->Execute(MaxTier);
    // Recording the prompt as shown uses up MaxTier for this player, and the answer becomes
    // Standard although it is the final day. Passing true on the next line brings MaxTier back
    // regardless.
    EXPECT_EQ(pitch(), Standard);
    EXPECT_EQ(Get<AppRequestsVipConversionTypeForPrompt>()->Execute(true), MaxTier);
}

TEST_F(RuleTest, AnAvatarGoesOnSaleAfterItsSeasonUnlessItOpenedIt) {
    const auto status = [&](AvatarId id) { return Get<AppRequestsAvatarStatus>()->Execute(id); };
    EXPECT_EQ(status(AvatarId::Paddle_Pink), AvatarStatus::Unavailable);

    Get<UserRequestsStartSeason2>()->Execute();
    EXPECT_EQ(status(AvatarId::Paddle_Pink), AvatarStatus::AvailableToPurchase);
    EXPECT_EQ(status(AvatarId::Paddle_Green), AvatarStatus::Unavailable);
    EXPECT_EQ(status(AvatarId::Fish_Yellow), AvatarStatus::Unavailable);

    // The purchase must succeed for the last check to mean anything, so a failure ends the test
    // here.
    ASSERT_TRUE(Get<UserPurchasesAvatar>()->Execute(AvatarId::Paddle_Pink));
    EXPECT_EQ(status(AvatarId::Paddle_Pink), AvatarStatus::Collected);
}

TEST_F(RuleTest, AFailedQueryIsLoggedWithItsUseCaseAndAnswersNo) {
    // 999 lies outside the avatars used here; the failure is turned into Unavailable and does not
    // reach the caller as an exception.
    EXPECT_EQ(Get<AppRequestsAvatarStatus>()->Execute(static_cast<AvatarId>(999)), AvatarStatus::Unavailable);

    // Asserted, not just expected, because calling back() on an empty log would be undefined.
    ASSERT_THAT(log.Messages(), ElementsAre("Error executing UseCase."));
    EXPECT_THAT(log.Entries().back().Args, testing::Contains(Arg::String("use-case", "AppRequestsAvatarStatus")));
}

TEST_F(RuleTest, PackOddsComeFromRawWeightsEvenForAMaxedCharacter) {
    Edit([](auto& state) {
        // The list is replaced whole, so the odds are worked out for exactly these three
        // characters, with Marva the maxed one.
        state.Inventory.Characters = std::vector<InventoryCharacterState>{
            {.Id = CharacterId::Marva, .PowerPointsCount = 260}, {.Id = CharacterId::Brody}, {.Id = CharacterId::Jatt}};
    });

    const auto odds = Get<UserRequestsCharacterOddsForPowerPack>()->Execute(PowerPackType::PP01);
    EXPECT_FLOAT_EQ(odds.Common, 0.6f);
    EXPECT_FLOAT_EQ(odds.Rare, 0.3f);
    EXPECT_FLOAT_EQ(odds.Epic, 0.1f);
}

} // namespace

} // namespace Quandrel::Games::Vtx

/*
 * Checks purchases, offers, skin events and reward adverts against the wallet, the inventory and
 * the saved profile. A refusal takes one of two forms: too little currency returns an empty result
 * and raises an event, while asking for something not on sale throws. Adverts are simulated by
 * giving ads->RewardAd a task that fails, completes or waits, and the use case pays out according
 * to how that task ends. Many amounts rest on the balances the fixture's profile starts with.
 */
#include "Application/Services/Ads/Ads.h"
#include "Application/Support/ApplicationTest.h"
#include "Application/UseCases/Avatars.h"
#include "Application/UseCases/Challenges.h"
#include "Application/UseCases/PackPurchases.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/RewardAds.h"
#include "Application/UseCases/SkinEvents.h"
#include "Application/UseCases/Skins.h"
#include "Application/UseCases/StoreOffers.h"
#include "Application/UseCases/StorePurchases.h"
#include "Application/UseCases/TokenDoublerTopUp.h"
#include "Application/UseCases/WinStreak.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/DomainExceptions.h"
#include "Domain/Events/SkinEvent.h"
#include "Domain/Events/WelcomePartyEvent.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;
using ShopUseCaseTest = ApplicationTest;

// A finished event that still waits for its skin to be collected. The latest possible end time
// keeps it from expiring however far a test moves the clock.
ActiveSkinEvent CompletedTennisEvent() {
    return {.DiscountPct = 0.25f,
            .EndTime = DateTime::MaxValue,
            .Id = SkinEventId::Tennis,
            .SkinId = SkinId::Tennis,
            .Status = SkinEventStatus::ReadyToCollect};
}

TEST_F(ShopUseCaseTest, APlayerWhoIsTooPoorIsRefusedAndReported) {
    // The empty wallet has to be the only obstacle. Trophies, power points and season are
    // therefore set so that the pack, the upgrade and the avatar are otherwise open to the player;
    // with the untouched profile the same pack and avatar are refused with an exception.
    Edit([](auto& state) {
        state.Wallet = {};
        state.Inventory.Characters.Edit()[0].TrophyCount = 100;
        state.Inventory.Characters.Edit()[0].PowerPointsCount = 10;
        state.Season.Number = 2;
    });
    // The use cases return different result types, so each call is reduced to whether it yielded a
    // value.
    const std::function<bool()> purchases[] = {
        [&] { return Get<UserPurchasesAvatar>()->Execute(AvatarId::Ball).has_value(); },
        [&] { return Get<UserPurchasesCoinPack>()->Execute(CoinPackType::CP01).has_value(); },
        [&] { return Get<UserPurchasesCreditPack>()->Execute(CreditPackType::XP01).has_value(); },
        [&] { return Get<UserPurchasesWinStreakShield>()->Execute().has_value(); },
        [&] { return Get<UserUnlocksChallenge>()->Execute(Profile()->Challenges_Daily().Actives().at(4).Id).has_value(); },
        [&] { return Get<UserUpgradesCharacter>()->Execute(CharacterId::Marva).has_value(); },
        [&] { return Get<UserPurchasesPowerPack>()->Execute(PowerPackType::PP01).has_value(); },
        [&] { return Get<UserPurchasesTokenDoublerPack>()->Execute(TokenDoublerPackType::TD01).has_value(); },
        [&] { return Get<UserPurchasesTokenDoublerPass>()->Execute(TokenDoublerPassType::TDP01).has_value(); },
    };
    for (const auto& purchase : purchases) {
        EXPECT_FALSE(purchase());
        // Taking the events also clears them, so each purchase must raise exactly this one event
        // by itself.
        EXPECT_THAT(TakeEvents(), ElementsAre("InsufficientVirtualCcy"));
    }
}

TEST_F(ShopUseCaseTest, WhatIsNotOnSaleIsRefused) {
    // A value-initialised pack type stands for a pack that does not exist, which counts as a bad
    // argument and not as a bad state.
    ExpectRefused<std::invalid_argument>([&] { Get<UserPurchasesCoinPack>()->Execute(CoinPackType{}); });
    ExpectRefused<QdInvalidOperationException>([&] { Get<UserPurchasesPowerPack>()->Execute(PowerPackType::PP01); });
    ExpectRefused<QdInvalidOperationException>([&] { Get<UserPurchasesAvatar>()->Execute(AvatarId::Ball); });
    ExpectRefused<QdException>([&] { Get<UserPurchasesSkin>()->Execute(CharacterId::Marva, SkinId::Party); });
    ExpectRefused<ActiveChallengeNotFoundException>([&] { Get<UserCollectsChallengeReward>()->Execute_ForDaily("juggle"); });
    // None of the refusals above may leave an event behind, not even the one for too little
    // currency.
    EXPECT_THAT(TakeEvents(), ElementsAre());

    // Only the pass of the running season can be requested: the first is accepted in season 1, the
    // second is not.
    EXPECT_TRUE(Get<UserRequestsSeasonVipPurchase>()->Execute("spz_vip01_a"));
    EXPECT_FALSE(Get<UserRequestsSeasonVipPurchase>()->Execute("spz_vip02_a"));
    EXPECT_FALSE(Get<UserRequestsSpecialPackPurchase>()->Execute(SpecialPacks::Welcome));

    EXPECT_TRUE(Get<UserRequestsAdBlockPurchase>()->Execute());
    // Once a weekly ad block is active, a further one can no longer be requested.
    Get<UserPurchasesAdBlock>()->Execute(container->Resolve<IAdBlockRepo>()->Weekly(), std::nullopt);
    EXPECT_FALSE(Get<UserRequestsAdBlockPurchase>()->Execute());
}

TEST_F(ShopUseCaseTest, ASpecialPackOpensItsPowerPackAfterThePurchase) {
    const auto bought = Get<UserPurchasesSpecialPack>()->Execute(
        container->Resolve<ISpecialPackRepo>()->Item(SpecialPacks::StarPack), std::nullopt);

    // Other events may occur as well and the order is left open, so it is the balances below that
    // prove which step came first.
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"SpecialPackPurchase", "PowerPackOpen"}));
    EXPECT_EQ(bought.PowerPack.value().SoftCcyBalance_Old(), SoftCcy(3000));
    // The opening starts from the firm currency left by the purchase, so the special pack must be
    // credited before its power pack is opened.
    EXPECT_EQ(bought.PowerPack->FirmCcyBalance_Old(), bought.FirmCcyBalance.NewValue);
    // The character in the reward already includes the points just won, and its count equals the
    // reward because it had none before.
    EXPECT_EQ(bought.PowerPack->CharacterRewards.at(0).Character.PowerPointsCount(),
              bought.PowerPack->CharacterRewards[0].TotalPowerPointsReward());
    EXPECT_EQ(savedProfile->Inventory.SelectedAvatar, AvatarId::Star);
}

TEST_F(ShopUseCaseTest, AnEventMakesItsOwnSkinCheaper) {
    // The names are separated by bars; with these events hidden, three skins remain in the list.
    remote->Values["skinShop_hiddenEvents"] = "halloween|winter|anniversary";
    Edit([](auto& state) { state.SkinEvent.Active = CompletedTennisEvent(); });

    const auto skins = Get<AppRequestsAvailableSkinsForCharacter>()->Execute(CharacterId::Marva);
    // A skin without a price is mapped to 0, so that it can be compared in the same list as the
    // priced ones.
    const auto prices =
        ToArrayOf(skins, [](const auto& skin) { return std::pair(skin.SkinId, skin.Price ? skin.Price->Value.Amount : 0); });
    // The event takes 25 percent off its own skin, 9000 * 0.75 = 6750, and leaves the School skin
    // at 9000.
    EXPECT_THAT(prices,
                ElementsAre(std::pair(SkinId::Default, 0), std::pair(SkinId::Tennis, 6750), std::pair(SkinId::School, 9000)));

    EXPECT_EQ(Get<UserPurchasesSkin>()->Execute(CharacterId::Marva, SkinId::Tennis).value().SelectedSkinId(), SkinId::Tennis);
    // The discounted price is the one charged: 10000 - 6750 = 3250.
    EXPECT_EQ(savedProfile->Wallet.Firm, FirmCcy(3250));

    EXPECT_EQ(Get<UserOpensSkinEvent>()->Execute(), AvatarId::Tennis);
    // Opening the event gives its avatar once; a second opening gives nothing.
    EXPECT_EQ(Get<UserOpensSkinEvent>()->Execute(), std::nullopt);
}

TEST_F(ShopUseCaseTest, AnEventIsNotUsedUpOnACharacterThatCannotTakeItsSkin) {
    Edit([](auto& state) {
        // Marva already has both event skins, and Cho is not added to the inventory here, so each
        // is unfit for a different reason.
        state.Inventory.Characters.Edit()[0].SkinIds = {SkinId::Default, SkinId::Party, SkinId::Tennis};
        state.Inventory.Characters.Edit().push_back({.Id = CharacterId::Brody});
        state.SkinEvent.Active = CompletedTennisEvent();
        state.WelcomeParty.Active = {.EndTime = DateTime::MaxValue, .Status = WelcomePartyEventStatus::ReadyToCollect};
    });

    for (const CharacterId unfit : {CharacterId::Marva, CharacterId::Cho}) {
        ExpectRefused<QdException>([&] { Get<UserCollectsSkinEventSkin>()->Execute(unfit, SkinId::Tennis); });
        ExpectRefused<QdException>([&] { Get<UserCollectsWelcomePartySkin>()->Execute(unfit, SkinId::Party); });
    }
    EXPECT_THAT(TakeEvents(), ElementsAre());

    // Brody can still collect both skins, which proves that the refused attempts did not use the
    // events up.
    EXPECT_EQ(Get<UserCollectsSkinEventSkin>()->Execute(CharacterId::Brody, SkinId::Tennis).SelectedSkinId(), SkinId::Tennis);
    EXPECT_EQ(Get<UserCollectsWelcomePartySkin>()->Execute(CharacterId::Brody, SkinId::Party).SelectedSkinId(), SkinId::Party);
    ExpectRefused<QdException>([&] { Get<UserCollectsSkinEventSkin>()->Execute(CharacterId::Brody, SkinId::School); });
}

TEST_F(ShopUseCaseTest, AnAdvertPaysOnlyWhenWatchedToItsEnd) {
    const auto watch = [&] { return Get<UserRequestsToWatchRewardAdForSoftCcy>()->ExecuteAsync({}); };

    // The use case awaits this task as the advert, so a failed task plays the part of a player who
    // closes it early.
    ads->RewardAd = Task<>::FromException(UserCancelledRewardAdException());
    ExpectRefused<UserCancelledRewardAdException>([&] { Await(watch()); });
    EXPECT_THAT(TakeEvents(), ElementsAre("RewardAdCancelledByUser"));

    // The profile is reloaded while the advert plays; the reward must reach the one that is live at its end.
    const TaskCompletionSource<> advert;
    ads->RewardAd = advert.Task();
    // The order matters: the use case starts waiting, the app restarts with a newly loaded
    // profile, and only then does the advert end. A use case that kept hold of the profile from
    // its start would pay the wrong one.
    const auto watching = watch();
    StartApp();
    advert.SetResult();
    EXPECT_EQ(Await(watching).Balance.NewValue, SoftCcy(3250));
    // The returned balance alone could come from a stale profile, so the live one is checked too.
    EXPECT_EQ(Profile()->Wallet().Soft(), SoftCcy(3250));

    ads->IsAllowed = false;
    ExpectRefused<QdInvalidOperationException>([&] { Await(watch()); });

    // Adverts are allowed again, so the reward of 0 is the only thing left that can make the offer
    // unavailable.
    ads->IsAllowed = true;
    remote->Values = {{"ad_coinsHome_reward", 0}};
    EXPECT_FALSE(Get<AppRequestsFreeCoinsSummary>()->Execute().Available) << "there is nothing to pay";
}

TEST_F(ShopUseCaseTest, EveryOtherAdvertGrantsItsRewardOnlyWhenWatched) {
    // 400 trophies meet the level that the performance bonus requires and give the last check its
    // starting point.
    Edit([](auto& state) { state.Inventory.Characters.Edit()[0].TrophyCount = 400; });
    // Runs one advert through cancellation, failure to show and completion. The reward must be
    // absent from the saved profile after the two failures, otherwise finding it at the end would
    // prove nothing. Reading the saved state and not the live one also shows that the grant was
    // stored.
    const auto expectGrantedOnlyWhenWatched = [&](const auto& watch, const auto& isGranted) {
        ads->RewardAd = Task<>::FromException(UserCancelledRewardAdException());
        ExpectRefused<UserCancelledRewardAdException>([&] { Await(watch()); });
        ads->RewardAd = Task<>::FromException(AdFailedToShowException());
        ExpectRefused<AdFailedToShowException>([&] { Await(watch()); });
        EXPECT_FALSE(isGranted(savedProfile.value()));

        ads->RewardAd = Task<>::CompletedTask();
        Await(watch());
        EXPECT_TRUE(isGranted(savedProfile.value()));
    };

    expectGrantedOnlyWhenWatched(
        [&] { return Get<UserRequestsToWatchRewardAdForTokenDoublerPass>()->Execute({}); },
        [](const UserProfileState& saved) { return saved.Season.TokenDoublerPassEndTime > UtcClock::Now(); });
    // Reading the shield needs a running win streak event; value() throws if there is none.
    expectGrantedOnlyWhenWatched(
        [&] { return Get<UserRequestsToWatchRewardAdForWinStreakShield>()->Execute({}); },
        [](const UserProfileState& saved) { return saved.WinStreakEvent.Active.value().Shield.EndTime > UtcClock::Now(); });
    // A 7-0 win earns 4 bonus trophies, so 400 becomes 404. The exact match would also catch a
    // bonus paid twice.
    expectGrantedOnlyWhenWatched(
        [&] { return Get<UserRequestsToWatchRewardAdForPerformanceBonus>()->Execute(CharacterId::Marva, 7, 0, {}); },
        [](const UserProfileState& saved) { return saved.Inventory.Characters->at(0).TrophyCount == 404; });
}

TEST_F(ShopUseCaseTest, TheTopUpIsOfferedBeforeAMatchOnceAGameDay) {
    const auto isOffered = [&] { return Get<ShouldShowPreMatchTokenDoublersTopUp>()->Execute(); };
    EXPECT_FALSE(isOffered()) << "a new player has doublers";

    Edit([](auto& state) { state.Season.TokenDoublerCount = 0; });
    EXPECT_TRUE(isOffered());
    // Showing the offer uses it up for the day, even though the player still has no doublers.
    Get<AppShowedPreMatchTokenDoublerTopUp>()->Execute();
    EXPECT_FALSE(isOffered());
    // A full day always crosses the daily change, whatever the time at which the test starts.
    loop.Clock.Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(isOffered());

    // The doubler count is still 0, so it is the active pass that now holds the offer back and
    // makes a second pass unavailable.
    Get<UserPurchasesTokenDoublerPass>()->Execute(TokenDoublerPassType::TDP01);
    EXPECT_FALSE(isOffered());
    EXPECT_FALSE(std::get<TokenDoublerPurchasablePassProduct>(Get<UserRequestsTokenDoublerTopUpSummary>()->Execute().Product2)
                     .IsAvailable);
}

} // namespace

} // namespace Quandrel::Games::Vtx

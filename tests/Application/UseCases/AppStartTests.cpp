/*
 * Checks what a start of the app loads, keeps and announces, together with the season change,
 * onboarding, remote configuration and name rules around it. The tests drive use cases through the
 * fixture, move its clock or edit its fakes, and restart the app to see what survives. Results are
 * read from the profile, the last saved state, the recorded events or the log.
 */
#include "Application/Config/VtxConfig.h"
#include "Application/Support/ApplicationTest.h"
#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/AppStart.h"
#include "Application/UseCases/HomeScreenAnnouncements.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/PlatformRequests.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/SeasonRewards.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;
using AppStartTest = ApplicationTest;

TEST_F(AppStartTest, AFailedStartKeepsTheStoredData) {
    Win();
    // Lets the match report be answered first, so that no late answer changes the saved profile
    // after the copy is taken.
    Settle();
    localStore->Set("setting", "kept");
    const auto profileBefore = savedProfile;
    const int signOutsBefore = authenticator->SignOutCount;
    // Takes the saved league away but keeps a copy. Loading it now throws, which makes the start
    // fail partway.
    const auto league = std::exchange(savedLeague, std::nullopt);

    EXPECT_THROW(StartApp(), std::bad_optional_access);
    EXPECT_TRUE(savedProfile == profileBefore);
    EXPECT_EQ(localStore->Get("setting"), "kept");
    EXPECT_EQ(authenticator->SignOutCount, signOutsBefore);

    // With the league back, the same saved profile must load, and the win from before the failure
    // must still count.
    savedLeague = league;
    StartApp();
    EXPECT_EQ(Profile()->Stats().Won, 1);
}

TEST_F(AppStartTest, TheFirstSeasonEndsOnRequestAndLaterOnesByTime) {
    Win();
    loop.Clock.Advance(TimeSpan::FromDays(100));
    StartApp();
    // A hundred days and a restart do not end the first season. It waits for the request below,
    // whereas the same wait later moves season 2 on to 3.
    ASSERT_EQ(Profile()->SeasonNum(), 1);
    EXPECT_TRUE(Get<AppRequestsSeason2StartVerification>()->Execute().HasRewardsPending);

    Get<UserRequestsStartSeason2>()->Execute();
    EXPECT_THAT(TakeEvents(), ElementsAre("SeasonStart", "TierUp"));
    EXPECT_TRUE(Get<SeasonAnnouncementStatus>()->IsPending());
    // The request is good for one use: once season 2 runs, it must throw and leave the profile
    // alone.
    ExpectRefused<QdInvalidOperationException>([&] { Get<UserRequestsStartSeason2>()->Execute(); });

    loop.Clock.Advance(TimeSpan::FromDays(100));
    StartApp();
    EXPECT_EQ(savedProfile->Season.Number, 3);
    EXPECT_EQ(localStore->Get("VipRewardVersionTracker"), "3|2");
}

TEST_F(AppStartTest, OnboardingLeadsFromTheTutorialToTheSecondCharacter) {
    // Fetched once and asked again after each step, so its answers have to follow the profile
    // rather than a copy made at the beginning.
    const auto onboarding = Get<OnboardingStatus>();
    EXPECT_TRUE(onboarding->IsTutorialMatchPending());
    Get<UserCompletesTutorial>()->Execute();
    // A loss must not count as the first win, so the win is still awaited after it.
    Lose();
    EXPECT_TRUE(onboarding->IsFirstMatchWinPending());

    Win();
    EXPECT_TRUE(onboarding->IsFirstPowerPackPendingCollection());
    EXPECT_TRUE(Get<UserCollectsSeasonTierReward_PowerPack>()->Execute(1, SeasonRewardKind::Free).IsOnboardingPowerPack);
    EXPECT_EQ(onboarding->CharacterToHighlight(), CharacterId::Marva);

    // Drops the events of the matches and the reward, so that the next check covers the upgrade
    // alone.
    TakeEvents();
    ASSERT_TRUE(Get<UserUpgradesCharacter>()->Execute(CharacterId::Marva));
    EXPECT_THAT(TakeEvents(), ElementsAre("CharacterUpgrade", "Onboarding"));
    EXPECT_TRUE(onboarding->ShouldForceCharacterSelectFor(CharacterId::Brody));

    onboarding->CharacterSelectorOpened();
    EXPECT_EQ(onboarding->CharacterToHighlight(), std::nullopt);
}

TEST_F(AppStartTest, AnnouncementsComeInOrderAndOnlyOnce) {
    using enum HomeScreenAnnouncement;
    const auto due = [&](bool hasNegativeSentiment = false) {
        return Get<AppRequestsHomeScreenAnnouncements>()->Execute(hasNegativeSentiment);
    };
    // Set before Edit, because Edit starts the app and the gift should already be enabled then.
    remote->Values["freeGift_enabled"] = true;
    Edit([](auto& state) { state.Inventory.Characters.Edit()[0].TrophyCount = 50; });
    Win();

    EXPECT_THAT(due(), ElementsAre(FreeGift_FirstStarLeague, Event_WelcomeParty, InAppReview));
    Get<AppShowedFreeGiftHsa>()->Execute();
    Get<AppShowedWelcomePartyScreen>()->Execute();
    EXPECT_TRUE(Profile()->Inventory().HasAvatar(AvatarId::Hand_Green));
    // The review has not been requested yet, but negative sentiment holds it back. The two
    // announcements already shown do not return.
    EXPECT_THAT(due(true), ElementsAre(PowerPackShopUnlocked));

    Get<AppRequestsInAppReview>()->Execute();
    Get<AppShowedPowerPackShopUnlockedHsa>()->Execute();
    EXPECT_THAT(due(), ElementsAre(LocalOffer_WelcomeOffer));

    Get<AppShowedSpecialPackOfferScreen>()->Execute(SpecialPacks::Welcome);
    // 47.9 hours is 47 hours 54 minutes, and the 7 minutes added below make 48 hours 1 minute. The
    // review is thus absent just before 48 hours and due again just after, while the offer stays
    // away.
    loop.Clock.Advance(TimeSpan::FromHours(47.9));
    EXPECT_THAT(due(), ElementsAre());
    loop.Clock.Advance(TimeSpan::FromMinutes(7));
    EXPECT_THAT(due(), ElementsAre(InAppReview));
}

TEST_F(AppStartTest, BadRemoteNamesFallBackAndOnlyTokensPerWinIsFixedAtStart) {
    const auto config = container->Resolve<VtxConfig>();
    // The configuration object already exists here, so the values that take effect are read on
    // demand. The token count per win is the exception and stays at 15.
    remote->Values = {{"skinEvent_id", "HALLOWEEN"},
                      {"skinShop_hiddenEvents", "winter|picnic|school"},
                      {"offers_global_special_pack_id", "SP9"},
                      {"tokens_max", 7},
                      {"tokens_per_win", 7}};

    EXPECT_EQ(config->SkinEvent().Id, SkinEventId::Halloween);
    // The unknown "picnic" is dropped with a log message, and the valid names around it are kept
    // in order.
    EXPECT_THAT(config->HiddenEvents(), ElementsAre(SkinEventId::Winter, SkinEventId::School));
    EXPECT_FALSE(config->GlobalOffer().IsEnabled);
    EXPECT_THAT(log.Messages(),
                ElementsAre("Unable to parse RemoteConfig SkinEventId for array.", "Unrecognized RemoteConfig value"));
    EXPECT_EQ(config->Profile().TokensMax, 7);
    EXPECT_EQ(config->TokensPerWin(), 15);
}

TEST_F(AppStartTest, ARemoteNumberNamesTheValueItStandsForIfThereIsOne) {
    const auto config = container->Resolve<VtxConfig>();
    remote->Values = {
        {"skinEvent_id", "3"}, {"skinShop_hiddenEvents", "2|6|-1|winter|0"}, {"offers_global_special_pack_id", "4"}};

    EXPECT_EQ(config->SkinEvent().Id, SkinEventId::Halloween);
    // Of the five entries, 6 and -1 match no event and are skipped with one message each. 2,
    // "winter" and 0 remain in the order given, so numbers and names may be mixed.
    EXPECT_THAT(config->HiddenEvents(), ElementsAre(SkinEventId::School, SkinEventId::Winter, SkinEventId::None));
    EXPECT_EQ(config->GlobalOffer().SpecialPackId, SpecialPackType::SP04);
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to parse RemoteConfig SkinEventId for array.",
                                            "Unable to parse RemoteConfig SkinEventId for array."));

    // Replaces the whole map. Both numbers lie just outside the known values, so the event becomes
    // None and the offer is disabled.
    remote->Values = {{"skinEvent_id", "6"}, {"offers_global_special_pack_id", "5"}};
    EXPECT_EQ(config->SkinEvent().Id, SkinEventId::None);
    EXPECT_FALSE(config->GlobalOffer().IsEnabled);
}

TEST_F(AppStartTest, OnlyValidNamesAreStored) {
    // The refused names have, in turn, two characters, a leading space, a double space, a letter
    // outside ASCII, and 19 characters.
    for (const auto* name : {"Al", " Ann", "Ann  Lee", "Zoë K", "Nineteen characters"}) {
        EXPECT_FALSE(Get<UserRequestsNameChange>()->Execute(name)) << name;
    }
    EXPECT_EQ(savedProfile->CustomName, std::nullopt);

    // The accepted names mark the limits at 3 and 18 characters. A trailing space is allowed and
    // is stored with the name.
    for (const auto* name : {"Ann", "Ann ", "Eighteen letters 8"}) {
        EXPECT_TRUE(Get<UserRequestsNameChange>()->Execute(name)) << name;
        EXPECT_EQ(savedProfile->CustomName, name);
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx

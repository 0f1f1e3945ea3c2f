/*
 * Checks what a player owns: trophies with their level and rank rewards, power packs and upgrades,
 * character selection and ad blocks. Most tests act on the live Profile and compare the returned
 * summary with the wallet, the inventory or the recorded messages. Rebalancing and pack contents
 * are instead tested directly on lists of characters built here, which leave the player's
 * inventory alone. Random draws repeat from run to run because ProfileWorld seeds the generator
 * before each test.
 */
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/DomainMessages.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Inventory/CharacterTrophyRebalancer.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Inventory/PowerPackRewards.h"
#include "Domain/Inventory/PowerPackRewardsCalculator.h"
#include "Domain/Profile/Milestone.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Domain/Support/ProfileWorld.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

struct InventoryTest : Test, ProfileWorld {
    // Ids are given out from 1 in list order, because the size is read before the element is
    // added: {300, 200, 100} becomes characters 1, 2 and 3. The list must not be longer than the
    // range of real character ids.
    std::vector<InventoryCharacter> CharactersWith(const std::vector<int>& trophies) const {
        std::vector<InventoryCharacter> characters;
        for (const int count : trophies) {
            const auto id = static_cast<CharacterId>(characters.size() + 1);
            characters.emplace_back(Resolve<ProfileServices>()->Roster, InventoryCharacterState{.Id = id, .TrophyCount = count});
        }
        return characters;
    }

    // The bonus is added to every portion of the pack, as a win streak would do.
    PowerPackRewards Draw(PowerPackType type, const std::vector<InventoryCharacter>& characters, int bonus = 0) const {
        return Resolve<PowerPackRewardsCalculator>()->Calculate(Resolve<PowerPackRepo>()->Item(type), characters, bonus);
    }
};

TEST_F(InventoryTest, TrophiesPayOnlyTheLevelAndRankReached) {
    // One award jumps from the first level straight to level 4, so the rewards of the levels and
    // ranks passed on the way would show up here if they were paid.
    const auto summary = Profile->ReceiveTrophies(CharacterId::Marva, Resolve<LevelRepo>()->Item(4).TrophyThreshold);

    EXPECT_EQ(summary.UserLevel.NewValue.Number, 4);
    EXPECT_EQ(std::get<CharLevelUpRewardSummary>(summary.LevelUpReward.value()).Character.Id, CharacterId::Sherman);
    EXPECT_THAT(Profile->Inventory().Characters(), SizeIs(2));
    EXPECT_EQ(summary.CharRank.NewValue.Number, 3);
    // Level 4 pays with the character Sherman, so the 250 soft currency above the starting 3000
    // comes from rank 3.
    EXPECT_EQ(Profile->Wallet().State(), (WalletState{FirmCcy(10000), HardCcy(15), SoftCcy(3250)}));
}

TEST_F(InventoryTest, TheTopLevelMakesALegendEachSeasonItIsReached) {
    OwnEveryCharacter(425);
    Profile->StartNewSession();
    // The total lies above the threshold of level 169, so the new season cuts it down to exactly
    // that threshold. This gives the player a top level to reach again.
    EXPECT_TRUE(Profile->StartNewSeason(Resolve<SeasonRepo>()->Item(2)).TrophiesRebalanced);
    EXPECT_EQ(Profile->TrophyCount(), Resolve<LevelRepo>()->Item(169).TrophyThreshold);
    EXPECT_EQ(Profile->Milestone(), Milestone::Golden);

    for (const Character& character : *Resolve<CharacterRepo>()) {
        // A character holds at most 425 trophies through play, so an award of 1000 only fills it
        // up.
        EXPECT_EQ(Profile->ReceiveTrophies(character.Id, 1000).CharTrophyCount.NewValue, 425);
    }
    const auto beyondTheTop = Profile->ReceiveTrophies(CharacterId::Marva, 5);

    // Old and new value are both 1: the loop above already earned the legend, and further trophies
    // neither count it again nor pay anything.
    EXPECT_EQ(beyondTheTop.LegendStatus, (UpdatedField{1, 1}));
    EXPECT_FALSE(beyondTheTop.LevelUpReward || beyondTheTop.RankUpReward);
    EXPECT_EQ(Profile->Milestone(), Milestone::Legend);
}

TEST_F(InventoryTest, RebalancingTakesTrophiesInProportion) {
    const struct {
        std::vector<int> Before;
        int Max;
        std::vector<int> After;
    } cases[] = {{{300, 200, 100}, 400, {199, 134, 67}}, {{5, 0}, 3, {3, 0}}, {{1, 1, 1}, 1, {0, 0, 1}}, {{5, 5}, 10, {5, 5}}};

    for (const auto& [before, max, after] : cases) {
        auto characters = CharactersWith(before);
        // Rebalance edits the list in place, and its result tells whether anything changed; a
        // total equal to the maximum counts as no change.
        EXPECT_EQ(CharacterTrophyRebalancer::Rebalance(characters, max), before != after);

        std::vector<int> trophies;
        std::ranges::transform(characters, std::back_inserter(trophies), &InventoryCharacter::TrophyCount);
        EXPECT_EQ(trophies, after);
    }
}

TEST_F(InventoryTest, TheFirstPackPaysForTheFirstUpgrade) {
    // Record hears only what is sent after it is called, so both recordings start before the pack
    // is collected.
    const auto& points = Record<CharacterPowerPointsUpdated>();
    const auto& upgrades = Record<CharacterUpgraded>();

    // The free reward of tier 1 can be collected by a new player without a single match.
    const auto pack = Profile->CollectSeasonTierReward_PowerPack(1, SeasonRewardKind::Free);
    EXPECT_TRUE(pack.IsOnboardingPowerPack);
    EXPECT_THAT(points, ElementsAre(Field(&CharacterPowerPointsUpdated::IsUpgradable, true)));

    const auto upgrade = Profile->UpgradeCharacter(CharacterId::Marva).value();
    EXPECT_EQ(upgrade.PowerLevel.NewValue.Number, 2);
    EXPECT_EQ(upgrade.InvCharacter.PowerPointsCount(), 10);
    // The pack adds 7 hard and 100 soft currency, and the upgrade costs 900 soft.
    EXPECT_EQ(Profile->Wallet().State(), (WalletState{FirmCcy(10000), HardCcy(15 + 7), SoftCcy(3000 + 100 - 900)}));
    EXPECT_FALSE(Profile->HasPendingCharUpgrades());
    EXPECT_THAT(upgrades, SizeIs(1));
}

TEST_F(InventoryTest, APackSpreadsItsPortionsBeforeItRepeatsACharacter) {
    // The pack has five portions. With three characters everyone gets one before two of them get a
    // second, hence {2, 2, 1}; with ten characters five go without.
    const std::pair<int, std::vector<int>> portionsByRosterSize[] = {
        {1, {5}}, {3, {2, 2, 1}}, {5, {1, 1, 1, 1, 1}}, {10, {1, 1, 1, 1, 1}}};

    for (const auto& [rosterSize, expected] : portionsByRosterSize) {
        std::vector<int> portions;
        // The loop keeps the temporary rewards alive because PowerPoints is a field of them. If it
        // became a method that returns a reference, the range would dangle in language versions
        // before C++23.
        for (const auto& reward : Draw(PowerPackType::PP04, CharactersWith(std::vector(rosterSize, 0)), 2).PowerPoints) {
            portions.push_back(reward.Occurrences);
            EXPECT_EQ(reward.TotalPowerPoints(), reward.Occurrences * (5 + 2));
        }
        // Which character gets the larger share is random, so the order is left open.
        EXPECT_THAT(portions, UnorderedElementsAreArray(expected));
    }
}

TEST_F(InventoryTest, PacksSeldomGoToAMaxedCharacterAndNeverHoldThreeCurrencies) {
    auto characters = CharactersWith({0, 0, 0, 0, 0});
    // These points are enough to max the first character, whose id is 1 and which the final check
    // calls Marva.
    characters[0].AddPowerPoints(260);

    std::map<CharacterId, int> draws;
    for (int i = 0; i < 1000; ++i) {
        const PowerPackRewards rewards = Draw(PowerPackType::PP01, characters);
        ++draws[rewards.PowerPoints[0].CharacterId];
        // ASSERT ends the test at the first failure, where EXPECT could report up to a thousand.
        ASSERT_FALSE(rewards.HardCcy && rewards.FirmCcy);
    }

    // Marva and Sherman have the same weight.
    EXPECT_NEAR(draws[CharacterId::Marva], draws[CharacterId::Sherman] / 10.0, 20);
}

TEST_F(InventoryTest, CountsAtTheirLimitStayThere) {
    constexpr int Max = std::numeric_limits<int>::max();
    // Several characters with the largest int each would overflow a plain sum, so the total has to
    // stop at the limit as well.
    OwnEveryCharacter(Max);
    Reload([](UserProfileState& state) {
        for (InventoryCharacterState& character : state.Inventory.Characters.Edit()) {
            character.MatchesPlayed = character.PowerPointsCount = Max;
        }
    });
    EXPECT_EQ(Profile->TrophyCount(), Max);

    Win();
    const InventoryCharacter& played = Profile->SelectedCharacter();
    EXPECT_EQ(played.MatchesPlayed(), Max);

    // A copy, because the profile hands out its character as const; the points added here do not
    // reach the profile.
    InventoryCharacter character = played;
    character.AddPowerPoints(50);
    EXPECT_EQ(character.PowerPointsCount(), Max);
}

TEST_F(InventoryTest, SelectingWhatIsNotOwnedIsHarmless) {
    const auto& selections = Record<SelectedCharacterChanged>();
    // Marva with her default skin is already selected, so no message is sent.
    Profile->SelectCharacter(CharacterId::Marva, SkinId::Default);
    EXPECT_THAT(selections, IsEmpty());

    // Cho is not owned, so the selection falls back to Marva and the default skin. The message
    // names the character that is really selected, not the one asked for.
    const InventoryCharacter& selected = Profile->SelectCharacter(CharacterId::Cho, SkinId::Party);
    EXPECT_EQ(selected.SelectedSkinId(), SkinId::Default);
    EXPECT_THAT(selections, ElementsAre(Field(&SelectedCharacterChanged::CharacterId, CharacterId::Marva)));
    EXPECT_EQ(Profile->SelectAvatar(AvatarId::Whale), AvatarId::Paddle_Blue);
}

TEST_F(InventoryTest, AWeeklyAdBlockEndsButAnEndlessOneCannotBeReplaced) {
    const auto adBlocks = Resolve<AdBlockRepo>();
    Profile->PurchaseAdBlock(adBlocks->Weekly(), std::nullopt);
    // The end is exclusive: the block holds until one tick before seven days and is gone at
    // exactly seven.
    Loop.Clock.Advance(TimeSpan::FromDays(7) - TimeSpan::FromTicks(1));
    EXPECT_TRUE(Profile->HasActiveAdBlock());
    Loop.Clock.Advance(TimeSpan::FromTicks(1));
    EXPECT_FALSE(Profile->HasActiveAdBlock());

    Profile->PurchaseAdBlock(adBlocks->Infinity(), std::nullopt);
    Profile->PurchaseAdBlock(adBlocks->Weekly(), std::nullopt);
    Loop.Clock.Advance(TimeSpan::FromDays(1000));
    EXPECT_TRUE(Profile->HasActiveAdBlock());
    // The refused purchase still enters the history, and its comment is the trace of the failure.
    EXPECT_EQ(Profile->PurchaseHistory().Purchases().back().Comment, "Inventory add fail.");
}

} // namespace

} // namespace Quandrel::Games::Vtx

/*
 * Covers one season from the tokens a match earns to the tier, bonus and VIP rewards they unlock,
 * and the daily and season challenges that run beside them. Tokens pass through three limits in
 * turn: the award, the allowance that refills on a timer, and the doublers or a doubler pass. The
 * resulting count decides which tiers are pending. Tests reach distant states by editing the
 * stored profile through Reload, and reach later days by advancing the clock and starting a
 * session.
 */
#include "Core/Ids.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Challenges/ActiveChallengeFactory_Season.h"
#include "Domain/Challenges/ChallengePool.h"
#include "Domain/DomainExceptions.h"
#include "Domain/DomainMessages.h"
#include "Domain/Profile/UserProfileState.h"
#include "Domain/Seasons/PendingSeasonRewards.h"
#include "Domain/Seasons/SeasonManager.h"
#include "Domain/Seasons/SeasonSummaries.h"
#include "Domain/Support/ProfileWorld.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

constexpr auto Free = SeasonRewardKind::Free;
constexpr auto Premium = SeasonRewardKind::Premium;

struct SeasonTest : Test, ProfileWorld {
    // The base classes are built first, so Profile already exists here. The daily challenges that
    // many tests index into are there from this first session on.
    SeasonTest() { Profile->StartNewSession(); }

    // Switches the season at once, without moving the clock or asking SeasonManager.
    void StartSeason(int number) { Profile->StartNewSeason(Resolve<SeasonRepo>()->Item(number)); }
    void BuyVip() { Profile->PurchaseSeasonVip(Resolve<SeasonVipRepo>()->Item(Profile->SeasonNum()), std::nullopt); }
    const std::vector<ActiveChallenge>& Dailies() const { return Profile->Challenges_Daily().Actives(); }

    // Looks the tier up in the season the player is in now, so the answer follows a season change.
    SeasonTierRewardStatus StatusOf(int tier, SeasonRewardKind kind) const {
        return Profile->GetSeasonTierRewardStatus(Resolve<SeasonRepo>()->Item(Profile->SeasonNum()).GetTierByNum(tier), kind);
    }
};

TEST_F(SeasonTest, AWinEarnsWhatTheAllowanceAndTheDoublersPermit) {
    // Each win awards 5. An allowance of 3 lets 3 through, and 3 doublers make it 6 with 7 left.
    // With an allowance of 5 and only 2 doublers the result is 5 + 2 = 7. Where the pass ended 5
    // seconds ago it still doubles, so no doublers are spent; at 11 seconds it no longer does.
    const struct {
        int Allowance;
        int Doublers;
        int PassEndedSecondsAgo;
        int TokensEarned;
        int DoublersLeft;
    } cases[] = {{3, 10, 11, 6, 7}, {3, 10, 5, 6, 10}, {5, 2, 11, 7, 0}, {0, 10, 11, 0, 10}};

    for (const auto& c : cases) {
        Reload([&](UserProfileState& state) {
            // Replacing the whole struct also sets the token count back to 0 for each case, and
            // the reset time an hour ahead keeps a refill from changing the allowance.
            state.Season.Tokens = {.Available = c.Allowance, .ResetTime = UtcClock::Now() + TimeSpan::FromHours(1)};
            state.Season.TokenDoublerCount = c.Doublers;
            state.Season.TokenDoublerPassEndTime = UtcClock::Now() - TimeSpan::FromSeconds(c.PassEndedSecondsAgo);
        });

        const MatchWonSeasonUpdate update = Win(5).SeasonUpdate;
        EXPECT_EQ(update.TokenCount, (UpdatedField{0, c.TokensEarned}));
        EXPECT_EQ(update.TokenDoublersAvailable.NewValue, c.DoublersLeft);
        EXPECT_EQ(update.TokensAvailable, (UpdatedField{c.Allowance, 0}));
    }
}

TEST_F(SeasonTest, ANegativeAwardTakesNeitherTokensNorDoublers) {
    Win(20);
    const int count = Profile->Tokens().Count();
    const int available = Profile->Tokens().Available();
    const int doublers = Profile->SeasonTokenDoublerCount();

    const MatchWonSeasonUpdate update = Win(-15).SeasonUpdate;
    // The award is negative, so the count must not go down, and no allowance or doublers may be
    // given back either.
    EXPECT_EQ(update.TokenCount, (UpdatedField{count, count}));
    EXPECT_EQ(update.TokenDoublersUsed, 0);
    EXPECT_EQ(Profile->Tokens().Available(), available);
    EXPECT_EQ(Profile->SeasonTokenDoublerCount(), doublers);
}

TEST_F(SeasonTest, TheRefillTimerStartsWithTheFirstWinAndIsShorterOnTheFirstDay) {
    // The config starts with the same two hours for both timers, so this one is shortened to tell
    // them apart.
    Config->TokenSettings.TokenTimerDurationFtue = TimeSpan::FromMinutes(30);
    Profile->History().UserRequestsMatch(CharacterId::Brody);
    Win(100);
    Loop.Clock.Advance(TimeSpan::FromMinutes(29));
    // The first win took 100 of the 150 available, so only 50 of this award get through.
    EXPECT_EQ(Win(100).SeasonUpdate.TokensAvailable, (UpdatedField{50, 0}));

    // The refill comes 30 minutes after the first win; the second win at minute 29 did not restart
    // the timer.
    StartSessionAfter(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Profile->Tokens().IsFull());

    Loop.Clock.Advance(TimeSpan::FromDays(1));
    Profile->History().UserRequestsMatch(CharacterId::Brody);
    Win();
    EXPECT_EQ(Profile->Tokens().ResetTime(), UtcClock::Now() + TimeSpan::FromHours(2));
}

TEST_F(SeasonTest, ANewDayGivesDoublersOnlyToAPlayerWithNeitherDoublersNorPass) {
    // Uses up the doublers the player starts with, so that any later ones must come from a new
    // day.
    Win(60);
    const TokenDoublerPass pass{.Duration = TimeSpan::FromHours(13)};
    Profile->RewardTokenDoublerPass(pass);
    // A second pass extends the running one: 13 + 13 hours.
    EXPECT_EQ(Profile->RewardTokenDoublerPass(pass).EndTime, UtcClock::Now() + TimeSpan::FromHours(26));

    // After 24 hours the pass still has two left, so the new day gives nothing. A day later it has
    // run out and 15 doublers arrive.
    StartSessionAfter(TimeSpan::FromDays(1));
    EXPECT_EQ(Profile->SeasonTokenDoublerCount(), 0);
    StartSessionAfter(TimeSpan::FromDays(1));
    EXPECT_EQ(Profile->SeasonTokenDoublerCount(), 15);
}

TEST_F(SeasonTest, EveryTierPassedBecomesPendingAndVipAddsThePremiumRow) {
    const auto& tiers = Record<UserSeasonTierUpdated>();
    const auto progress = Win(150).SeasonUpdate.SeasonRewardProgress;
    // One win that passes several tiers still sends a single message.
    EXPECT_THAT(tiers, SizeIs(1));
    EXPECT_TRUE(progress.HasRewardUnlocked());
    EXPECT_EQ(progress.NewProgressInOldRange(), 210);
    EXPECT_EQ(StatusOf(3, Free), SeasonTierRewardStatus::PendingCollection);
    EXPECT_EQ(StatusOf(3, Premium), SeasonTierRewardStatus::Unavailable);
    EXPECT_EQ(StatusOf(4, Free), SeasonTierRewardStatus::Locked);

    BuyVip();
    // Tiers 1 to 3 are pending in the free row, and VIP adds the same three in the premium row.
    EXPECT_EQ(Profile->PendingSeasonRewardsCount(), 6);
    EXPECT_TRUE(Profile->Inventory().HasAvatar(Profile->CollectSeasonTierReward_Avatar(1, Premium).Id));
    EXPECT_EQ(StatusOf(1, Premium), SeasonTierRewardStatus::Collected);
    // Collecting takes the reward off the pending ones, so a second attempt finds nothing.
    EXPECT_THROW(Profile->CollectSeasonTierReward_Avatar(1, Premium), PendingSeasonRewardNotFoundException);
}

TEST_F(SeasonTest, BonusTiersAreCollectedOneAtATime) {
    StartSeason(2);
    EXPECT_EQ(Profile->GetSeasonBonusRewardStatus(), SeasonBonusRewardStatus::Locked);
    // The regular tiers end at 2900 tokens, and each bonus tier takes 400 more, as set in
    // ProfileWorld. The count of 3750 thus means two full bonus tiers and 50 tokens into the
    // third; with the 30 regular tiers this gives reward number 32.
    Reload([](UserProfileState& state) { state.Season.Tokens.Count = 2900 + 2 * 400 + 50; });
    EXPECT_EQ(
        Profile->SeasonRewardProgress(),
        (SeasonRewardProgress{
            .IsMaxTier = true, .Length = 400, .RewardNumber = 32, .Progress = 50, .SeasonTierNumber = 30, .TokenCount = 3750}));

    EXPECT_EQ(Profile->CollectSeasonBonusReward().PowerPackType, PowerPackType::PP04);
    // One of the two finished bonus tiers is still waiting; only after the second collection does
    // the status turn to the tier in progress.
    EXPECT_EQ(Profile->GetSeasonBonusRewardStatus(), SeasonBonusRewardStatus::PendingCollection);
    Profile->CollectSeasonBonusReward();
    EXPECT_EQ(Profile->GetSeasonBonusRewardStatus(), SeasonBonusRewardStatus::InProgress);
}

TEST_F(SeasonTest, ANewSeasonEndsVipAndDropsWhatWasNotCollected) {
    Win(150);
    BuyVip();
    EXPECT_EQ(Dailies().at(5).Type, ChallengeType::Vip);
    // Plain indexing is fine here because at(5) above has already shown that the list is long
    // enough.
    EXPECT_NE(Dailies()[5].Id, Dailies()[3].Id);

    StartSeason(2);
    EXPECT_FALSE(Profile->IsVip());
    EXPECT_TRUE(Profile->WasVip(1));
    EXPECT_EQ(Profile->Tokens().Count(), 0);
    // The six rewards of the old season are gone; the one pending is the free reward of tier 1 in
    // the new season.
    EXPECT_EQ(Profile->PendingSeasonRewardsCount(), 1);
    EXPECT_EQ(Profile->SeasonRefreshTime(), UtcClock::Now() + TimeSpan::FromDays(14));
    EXPECT_EQ(Dailies().at(5).Type, ChallengeType::RewardAd);
}

TEST_F(SeasonTest, SeasonsAdvanceByTimeExceptTheFirstAndTheLast) {
    const auto seasons = Resolve<SeasonManager>();
    const TimeSpan length = TimeSpan::FromDays(14);
    // The first season does not end by time, even after a full length.
    EXPECT_FALSE(seasons->TryAdvance(length));

    // Season 14 is the last but one: it advances at exactly 14 days, and 15 then stays for good.
    seasons->Initialise(14);
    EXPECT_FALSE(seasons->TryAdvance(length - TimeSpan::FromTicks(1)));
    EXPECT_TRUE(seasons->TryAdvance(length));
    EXPECT_FALSE(seasons->TryAdvance(length));
    EXPECT_EQ(seasons->Current().Number, 15);
}

TEST_F(SeasonTest, ALockedChallengeProgressesAndPaysOnceWhenUnlocked) {
    // Copied on purpose, since the updates below change the player's own list while the id and
    // target are still needed.
    const ActiveChallenge bonus = Dailies().at(3);
    // Progress counts while the challenge is locked. Once the target is reached it takes no more,
    // so the next update returns nothing.
    EXPECT_EQ(Profile->TryUpdateChallengeProgress_Daily(bonus.Id, bonus.Target + 2).value().Status,
              ChallengeStatus::PendingCollection);
    EXPECT_FALSE(Profile->TryUpdateChallengeProgress_Daily(bonus.Id, 1));
    EXPECT_THAT(Profile->PrepareMatch().DailyChallenges, SizeIs(4));

    ASSERT_TRUE(Profile->UnlockChallenge_Daily(bonus.Id));
    Profile->CollectChallengeReward_Daily(bonus.Id);
    EXPECT_THROW(Profile->CollectChallengeReward_Daily(bonus.Id), QdInvalidOperationException);
    // Unlocking costs 8 hard currency.
    EXPECT_EQ(Profile->Wallet().Hard().Amount, 15 - 8);
    EXPECT_EQ(Profile->Tokens().Count(), 30);
    // The 30 tokens from the challenge do not use up the allowance, unlike tokens from a match.
    EXPECT_TRUE(Profile->Tokens().IsFull());
}

TEST_F(SeasonTest, DailiesSuitTheRosterAndDoNotRepeatSeasonChallenges) {
    // Keeps just three stored pools. Slots 4 and 5 are checked below all the same, so the missing
    // pools have to be created again.
    Reload([](UserProfileState& state) { state.Challenges_Daily.Pools.resize(3); });
    const auto repo = Resolve<ChallengeRepo_Daily>();

    for (int day = 0; day < 30; ++day) {
        StartSessionAfter(TimeSpan::FromDays(1));
        for (const int slot : {1, 4, 5}) {
            const std::string& id = Dailies().at(slot - 1).Id;
            // The search result is used without a check for the end, so every daily id must come
            // from this repository.
            EXPECT_TRUE(std::ranges::find(*repo, id, &Challenge_Daily::Id)->RequiresNothing()) << id;
            EXPECT_FALSE(Profile->Challenges_Season().TryGetActiveChallenge(id)) << id;
        }
    }
}

TEST_F(SeasonTest, APoolStartsWithItsFirstTimeChallengeAndGivesUpAvoiding) {
    const auto repo = Resolve<ChallengeRepo_Daily>();
    const auto& characters = Profile->Inventory().Characters();
    EXPECT_TRUE(ChallengePool::CreateForFtue(4, 1, characters, repo).Get(1, characters, {}).IsFtue);

    // Every key in this pool leads to the challenge to avoid, so no draw can satisfy the request.
    // The pool has to stop trying and hand out A anyway, and by then its twelve keys are down to
    // one.
    ChallengePool pool(1, std::string(12, 'A'), repo);
    const std::vector avoided{repo->GetByKey('A').Id};
    EXPECT_EQ(pool.Get(1, characters, avoided).Key, 'A');
    EXPECT_EQ(pool.Keys(), "A");
}

TEST_F(SeasonTest, FaultySeasonChallengesAreReplacedBySafeOnes) {
    // Slot 1 is taken twice, slots 3 to 5 are empty, the second entry lacks its character, and the
    // last one sits far past the others.
    const std::vector<ActiveChallenge> faulty{
        {.Id = "first", .Slot = 1}, {.Id = "later", .Slot = 1}, {.Id = "win_match_as", .Slot = 2}, {.Id = "beyond", .Slot = 9}};
    const auto verified = ActiveChallengeFactory_Season::Verify(5, faulty);

    std::vector<std::string> ids;
    std::ranges::transform(verified, std::back_inserter(ids), &ActiveChallenge::Id);
    // For the doubled slot the later entry wins, the gaps get replacements, and the entry in slot
    // 9 stays at the end.
    EXPECT_THAT(ids, ElementsAre("later", "win_match_as", "hit_chop_serve", "earn_boost", "win_point_pro_shot", "beyond"));
    EXPECT_EQ(verified[1].RequiredCharId, CharacterId::Jiyu);

    // Loading a profile repairs its challenges too: an emptied list comes back with six.
    Reload([](UserProfileState& state) { state.Season.Challenges.Edit().clear(); });
    EXPECT_THAT(Profile->Challenges_Season().Actives(), SizeIs(6));
}

} // namespace

} // namespace Quandrel::Games::Vtx

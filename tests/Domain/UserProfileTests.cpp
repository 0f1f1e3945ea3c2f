/*
 * Exercises a player's profile through its public operations and checks three things: the state
 * that results, the save requests that go out and the errors that come back. The fixture takes the
 * current Profile, the container and the clock from ProfileWorld, so a test prepares the profile,
 * starts recording, makes a change and compares. A UserProfileState taken before a change is the
 * usual yardstick for the one taken after it. Reload rebuilds the profile from its state, edited
 * first if a test needs a start that play would reach slowly or not at all. Recording has to begin
 * after the preparation and before the step whose saves are counted.
 */
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Models/Achievement.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Achievements/AchievementCalculator.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Domain/DomainExceptions.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/History/MatchStats.h"
#include "Domain/History/UserHistory.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileFactory.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Domain/Profile/UserProfileState.h"
#include "Domain/Support/ProfileWorld.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

// Adds nothing of its own. GoogleTest builds a new fixture object for each TEST_F, so a test can
// spend, win or reload without preparing the profile for the next.
struct UserProfileTest : Test, ProfileWorld {};

TEST_F(UserProfileTest, ANewPlayerStartsWithTheDesignedPossessionsAndIsSaved) {
    // Recording starts before Create, because creation itself asks for the save. The reference is
    // to a list that goes on filling as requests arrive.
    const auto& saves = Record<SaveUserProfileRequested>();
    const auto profile = Resolve<UserProfileFactory>()->Create();

    EXPECT_EQ(profile->Wallet().State(), (WalletState{FirmCcy(10000), HardCcy(15), SoftCcy(3000)}));
    EXPECT_EQ(profile->SelectedCharacter().Id(), CharacterId::Marva);
    EXPECT_THAT(profile->Inventory().Avatars(), ElementsAre(AvatarId::Paddle_Blue));
    EXPECT_EQ(profile->SeasonTokenDoublerCount(), 60);
    EXPECT_EQ(profile->PendingSeasonRewardsCount(), 1);
    EXPECT_TRUE(profile->Tokens().IsFull());
    // The test checks the name's shape and not its words. MatchesRegex has to match the whole
    // string, so "RED FOX 07" would pass and "RED FOX 7" would not.
    EXPECT_THAT(profile->Name(), MatchesRegex("[A-Z]+ [A-Z]+ [0-9]{2}"));
    // One matcher in ElementsAre demands exactly one request, so a second save during creation
    // would fail here too.
    EXPECT_THAT(saves, ElementsAre(Field(&SaveUserProfileRequested::IsImportant, false)));
    // The factory also puts what it made in place as the current profile: the container hands out
    // the same object, not an equal one.
    EXPECT_EQ(Resolve<IUserProfile>(), profile);

    // Storing null empties the provider, and Get then throws instead of handing a null on to its
    // caller.
    Resolve<UserProfileProvider>()->Store(nullptr);
    EXPECT_THROW(Resolve<UserProfileProvider>()->Get(), QdInvalidOperationException);
}

TEST_F(UserProfileTest, AReloadedProfileIsTheSameCleanAndSilent) {
    // A session, trophies, a match and a purchase fill different parts of the state, so that the
    // reload has something in them to lose.
    Profile->StartNewSession();
    Profile->ReceiveTrophies(CharacterId::Marva, 11);
    Win(120);
    Profile->PurchaseGemPack(Resolve<GemPackRepo>()->Item(GemPackType::GP02), std::nullopt);
    const UserProfileState before = Profile->State();
    // Recorded from here, so that the saves which the preparation asked for don't count against
    // the reload.
    const auto& saves = Record<SaveUserProfileRequested>();

    Reload();
    // Save on a profile just loaded has nothing to ask for. If loading marked the profile as
    // changed, a request would show up in the list.
    Profile->Save();

    EXPECT_EQ(Profile->State(), before);
    EXPECT_THAT(saves, IsEmpty());
}

TEST_F(UserProfileTest, AStateSharesTheListsThatHaveNotChangedSinceTheLastAndKeepsWhatItWasMadeWith) {
    const auto& achievements = *Resolve<AchievementRepo>();
    const auto buyGems = [&] { Profile->PurchaseGemPack(Resolve<GemPackRepo>()->Item(GemPackType::GP02), std::nullopt); };
    Profile->CompleteAchievement(achievements.Item("phoenix"));
    buyGems();
    // Taken with one achievement and one purchase in it. The later states are measured against
    // this one.
    const UserProfileState first = Profile->State();

    // Coins touch neither list, so the next state must point at the same storage as the first and
    // not hold equal copies.
    Profile->ReceiveCcySoft(SoftCcy(1), "gift");
    const UserProfileState unchanged = Profile->State();
    EXPECT_TRUE(unchanged.Achievements.Shares(first.Achievements));
    EXPECT_TRUE(unchanged.Purchases.Shares(first.Purchases));

    Profile->CompleteAchievement(achievements.Item("hit_1k_balls"));
    buyGems();
    const UserProfileState changed = Profile->State();
    // Both lists have grown since the first state, so the new state needs storage of its own. Had
    // the shared list been extended in place, the first state would now show two achievements
    // instead of phoenix alone.
    EXPECT_FALSE(changed.Achievements.Shares(first.Achievements));
    EXPECT_FALSE(changed.Purchases.Shares(first.Purchases));
    EXPECT_EQ(*changed.Achievements, Profile->Achievements());
    EXPECT_EQ(*changed.Purchases, Profile->PurchaseHistory().Purchases());
    EXPECT_THAT(*first.Achievements, ElementsAre(achievements.Item("phoenix")));
    EXPECT_EQ(first.Purchases->size(), 1U);

    // A reset has to follow the same rule as an addition: the profile's list is empty afterwards,
    // while the state taken before it still holds its two entries.
    Profile->ResetAchievements();
    EXPECT_THAT(*Profile->State().Achievements, IsEmpty());
    EXPECT_EQ(changed.Achievements->size(), 2U);
}

TEST_F(UserProfileTest, AStateSharesTheCharactersChallengesAndPastSeasonsUntilAChangeToThemWhichTheOneBeforeDoesNotSee) {
    Profile->StartNewSession();
    // Read after the session has started, since at(0) throws if there is no active challenge. The
    // daily and season cases below use these ids.
    const std::string daily = Profile->Challenges_Daily().Actives().at(0).Id;
    const std::string seasonal = Profile->Challenges_Season().Actives().at(0).Id;
    // Of the characters, the daily and the season challenges, and the past seasons: whether the two share each list, and
    // whether the earlier one still holds what it did.
    const auto compare = [](const UserProfileState& before, const UserProfileState& after) {
        // Each pair holds whether the storage is shared and whether the contents are equal. The
        // order of the four pairs is the order that Lists below has to follow.
        return std::array{
            std::pair(after.Inventory.Characters.Shares(before.Inventory.Characters),
                      *after.Inventory.Characters == *before.Inventory.Characters),
            std::pair(after.Challenges_Daily.Actives.Shares(before.Challenges_Daily.Actives),
                      *after.Challenges_Daily.Actives == *before.Challenges_Daily.Actives),
            std::pair(after.Season.Challenges.Shares(before.Season.Challenges),
                      *after.Season.Challenges == *before.Season.Challenges),
            std::pair(after.Season.History.Shares(before.Season.History), *after.Season.History == *before.Season.History),
        };
    };
    using Outcome = std::optional<std::pair<bool, bool>>;
    // Shared and equal, against neither. A list copied without need gives (false, true), which
    // matches neither constant, so a needless copy fails as surely as a missed change.
    const Outcome kept = std::pair(true, true);
    const Outcome changed = std::pair(false, false);
    // An empty outcome makes no demand, and the check below lets it pass.
    const Outcome any; // A match changes the lists that it changes.
    // The cases run in this order on one profile, so each starts from what the ones before it
    // left.
    const struct {
        const char* Name;
        std::function<void()> Change;
        // By position: characters, daily challenges, season challenges, past seasons.
        std::array<Outcome, 4> Lists;
    } cases[] = {
        {"coins", [&] { Profile->ReceiveCcySoft(SoftCcy(1), "gift"); }, {kept, kept, kept, kept}},
        {"trophies", [&] { Profile->ReceiveTrophies(CharacterId::Marva, 11); }, {changed, kept, kept, kept}},
        {"skin", [&] { Profile->PurchaseSkin(CharacterId::Marva, SkinId::Party, FirmCcy(0)); }, {changed, kept, kept, kept}},
        {"daily", [&] { Profile->TryUpdateChallengeProgress_Daily(daily, 1); }, {kept, changed, kept, kept}},
        {"season", [&] { Profile->TryUpdateChallengeProgress_Season(seasonal, 1); }, {kept, kept, changed, kept}},
        {"match", [&] { Win(120); }, {changed, any, any, changed}},
    };
    for (const auto& test : cases) {
        // Taken anew for each case, so that a difference comes from that case's change and not
        // from an earlier one.
        const UserProfileState before = Profile->State();
        test.Change();
        const auto lists = compare(before, Profile->State());
        for (std::size_t i = 0; i < lists.size(); ++i) {
            // The pairs print as bare flags, so the message adds the case and the position:
            // "trophies 0" points at the characters after a trophy gift.
            EXPECT_TRUE(!test.Lists[i] || lists[i] == *test.Lists[i]) << test.Name << " " << i;
        }
    }
}

TEST_F(UserProfileTest, AStoredStateThatNamesWhatDoesNotExistIsRefused) {
    // Each edit damages one thing in an otherwise loadable state, so a refusal can be put down to
    // it. The power level shows the edge: a state with level 13 is loaded in another test, and 14
    // must be refused here.
    const std::function<void(UserProfileState&)> damages[] = {
        [](auto& state) { state.Inventory.SelectedCharacter = CharacterId::Cho; },
        [](auto& state) { state.Inventory.Characters.Edit().push_back({.Id = CharacterId::Coach}); },
        [](auto& state) { state.Inventory.Characters.Edit()[0].PowerLevel = 14; },
        [](auto& state) { state.Season.Number = 99; },
        [](auto& state) { state.Season.PendingTierRewards.push_back({.Tier = 13}); },
        [](auto& state) { state.Season.History.Edit().push_back({.SeasonNum = 1}); },
    };
    for (const auto& damage : damages) {
        // The lambdas have no names, so the failure gives the index, found from the element's
        // address. That works because the loop takes the element by reference; a copy would not
        // lie in the array.
        EXPECT_ANY_THROW(Reload(damage)) << &damage - damages;
    }
}

TEST_F(UserProfileTest, EachChangeAsksForOneSaveOfTheRightImportance) {
    // Shared by the last two cases. The second of them buys what the first has just bought, and
    // must still ask for an important save.
    const AdBlock& endless = Resolve<AdBlockRepo>()->Infinity();
    // The order counts: the cases share one profile, and "ad block already held" is true only
    // because "ad block" ran just before it.
    const struct {
        const char* Name;
        std::function<void()> Change;
        bool IsImportant;
    } cases[] = {
        {"session", [&] { Profile->StartNewSession(); }, false},
        {"coins", [&] { Profile->ReceiveCcySoft(SoftCcy(1), "gift"); }, false},
        {"advert revenue", [&] { Profile->RecordAdRevenue(0); }, false},
        {"history", [&] { Profile->History().TutorialCompleted(); }, false},
        {"season challenge", [&] { Profile->TryUpdateChallengeProgress_Season(ChallengeId::play_match, 1); }, false},
        {"achievement", [&] { Profile->CompleteAchievement(Resolve<AchievementRepo>()->Item("phoenix")); }, false},
        {"counted match", [&] { Profile->MatchCompleted(); }, false},
        {"name", [&] { Profile->UpdateName("Ann"); }, true},
        {"new character", [&] { Profile->ReceiveTrophies(CharacterId::Marva, 1); }, true},
        {"skin", [&] { Profile->PurchaseSkin(CharacterId::Marva, SkinId::Party, FirmCcy(1)); }, true},
        {"VIP", [&] { Profile->PurchaseSeasonVip(Resolve<SeasonVipRepo>()->Item(1), std::nullopt); }, true},
        {"ad block", [&] { Profile->PurchaseAdBlock(endless, std::nullopt); }, true},
        {"ad block already held", [&] { Profile->PurchaseAdBlock(endless, std::nullopt); }, true},
    };

    for (const auto& [name, change, isImportant] : cases) {
        // Recorded inside the loop, so that each case counts its own requests and not those of the
        // cases before.
        const auto& saves = Record<SaveUserProfileRequested>();
        change();
        // Saved twice on purpose. The change and both calls together may give one request, so this
        // catches a change that goes unsaved as well as a second Save that repeats the first.
        Profile->Save();
        Profile->Save();
        EXPECT_THAT(saves, ElementsAre(Field(&SaveUserProfileRequested::IsImportant, isImportant))) << name;
    }
}

TEST_F(UserProfileTest, ARefusedOperationThrowsOrAnswersItsShortfallAndChangesNothing) {
    // Set before the session starts, so that the win streak event is running when the shield's
    // price is read from it further down.
    Config->WinStreakSettings.MinLevel = 1;
    Profile->StartNewSession();
    // Both purchases are made now so that buying them again can be refused later.
    Profile->PurchaseSeasonVip(Resolve<SeasonVipRepo>()->Item(1), std::nullopt);
    Profile->PurchaseTokenDoublerPass(Resolve<TokenDoublerPassRepo>()->DailyPass());
    const auto challenges = Profile->Challenges_Daily().Actives();
    // Challenge 3 gets progress but stays unpaid, so collecting it fails on its lock. Challenge 4
    // is paid for, so paying again fails.
    Profile->TryUpdateChallengeProgress_Daily(challenges[3].Id, 1000);
    Profile->UnlockChallenge_Daily(challenges[4].Id);
    // The wallet is emptied after the purchases above, which may need it. Brody arrives with power
    // points but no money to upgrade, and Nana with points to spare but at level 13, where no
    // upgrade is left.
    Reload([](UserProfileState& state) {
        state.Wallet = {};
        state.Inventory.Characters.Edit().push_back({.Id = CharacterId::Brody, .PowerPointsCount = 10});
        state.Inventory.Characters.Edit().push_back({.Id = CharacterId::Nana, .PowerLevel = 13, .PowerPointsCount = 999});
    });
    // Taken after the preparation and compared once at the end, so one comparison covers all the
    // refusals between. When it fails, the operation to blame has to be found among them.
    const UserProfileState before = Profile->State();
    const auto& saves = Record<SaveUserProfileRequested>();
    UserProfile& profile = *Profile;
    constexpr auto Free = SeasonRewardKind::Free;

    // The wallet is empty, so each lacks its whole price.
    const auto lacks = [](ICurrency cost) { return std::unexpected(Shortfall{.Cost = cost, .Available = {.Type = cost.Type}}); };
    // Too little money is an expected answer and comes back as a Shortfall, while the misuses
    // further down throw. Here the cost is 1 and what is available is 0 of the same currency.
    EXPECT_EQ(profile.PurchaseAvatar(AvatarId::Whale, FirmCcy(1)), lacks(FirmCcy(1)));
    // A negative price is refused as a shortfall too. Comparing amounts alone would let it
    // through, since 0 is not less than -1, and paying it would add money.
    EXPECT_EQ(profile.PurchaseAvatar(AvatarId::Whale, FirmCcy(-1)), lacks(FirmCcy(-1)));
    const CoinPack& coinPack = Resolve<CoinPackRepo>()->Item(CoinPackType::CP01);
    EXPECT_EQ(profile.PurchaseCoinPack(coinPack), lacks(coinPack.Price));
    const CreditPack& creditPack = Resolve<CreditPackRepo>()->Item(CreditPackType::XP01);
    EXPECT_EQ(profile.PurchaseCreditPack(creditPack), lacks(creditPack.Price));
    EXPECT_EQ(profile.PurchaseSkin(CharacterId::Marva, SkinId::Party, FirmCcy(1)), lacks(FirmCcy(1)));
    EXPECT_EQ(profile.PurchaseWinStreakShield(), lacks(profile.WinStreakEvent().TryGetActive()->Shield.Price));
    // Challenge 3 has a cost, so value() is good here. Challenge 0 has none, and trying to unlock
    // it throws below.
    EXPECT_EQ(profile.UnlockChallenge_Daily(challenges[3].Id), lacks(challenges[3].Cost.value()));
    // The expected price comes from a peek, which tells the upgrade's cost without making the
    // upgrade.
    EXPECT_EQ(profile.UpgradeCharacter(CharacterId::Brody),
              lacks(profile.Inventory().PeekCharacterUpgrade(CharacterId::Brody).Cost));
    const TokenDoublerPack& dailyPack = Resolve<TokenDoublerPackRepo>()->DailyPack();
    EXPECT_EQ(profile.PurchaseTokenDoublerPack(dailyPack), lacks(*dailyPack.Price));
    const PowerPack& powerPack = Resolve<PowerPackRepo>()->Item(PowerPackType::PP01);
    EXPECT_EQ(profile.PurchasePowerPack(powerPack), lacks(powerPack.Price));

    // The price is 0 here and for the two skins below, so an empty wallet can't be the reason for
    // the refusal.
    EXPECT_THROW(profile.PurchaseAvatar(AvatarId::Paddle_Blue, FirmCcy(0)), QdInvalidOperationException);
    EXPECT_THROW(profile.PurchaseSkin(CharacterId::Marva, SkinId::Default, FirmCcy(0)), QdException);
    EXPECT_THROW(profile.PurchaseSkin(CharacterId::Cho, SkinId::Party, FirmCcy(0)), QdException);
    EXPECT_THROW(profile.PurchaseSeasonVip(Resolve<SeasonVipRepo>()->Item(1), std::nullopt), QdInvalidOperationException);
    EXPECT_THROW(profile.PurchaseSeasonVip(Resolve<SeasonVipRepo>()->Item(2), std::nullopt), QdInvalidOperationException);
    // The day's pass was bought during the preparation, and the restriction outlives the reload.
    EXPECT_THROW(profile.PurchaseTokenDoublerPass(Resolve<TokenDoublerPassRepo>()->DailyPass()),
                 ProductPurchaseRestrictedException);
    EXPECT_THROW(profile.PurchaseTokenDoublerPass(Resolve<TokenDoublerPassRepo>()->FreePass()), QdInvalidOperationException);
    // Three ways for an upgrade to fail, told apart by the exception: Marva has too few points,
    // Nana has no higher level, and Cho is not among the player's characters.
    EXPECT_THROW(profile.UpgradeCharacter(CharacterId::Marva), InsufficientPowerPointsException);
    EXPECT_THROW(profile.UpgradeCharacter(CharacterId::Nana), QdInvalidOperationException);
    EXPECT_THROW(profile.UpgradeCharacter(CharacterId::Cho), CharacterNotFoundException);
    EXPECT_THROW(profile.ReceiveTrophies(CharacterId::Cho, 5), CharacterNotFoundException);
    EXPECT_THROW(profile.ReceiveCcyHard(HardCcy(0), "gift"), QdInvalidOperationException);
    EXPECT_THROW(profile.RewardTokenDoublers(0), QdInvalidOperationException);

    EXPECT_THROW(profile.UnlockChallenge_Daily(challenges[0].Id), QdInvalidOperationException) << "it has no cost";
    EXPECT_THROW(profile.UnlockChallenge_Daily(challenges[4].Id), QdInvalidOperationException) << "it has been paid for";
    EXPECT_THROW(profile.CollectChallengeReward_Daily(challenges[0].Id), QdInvalidOperationException) << "it is unfinished";
    EXPECT_THROW(profile.CollectChallengeReward_Daily(challenges[3].Id), QdInvalidOperationException) << "it is locked";
    EXPECT_THROW(profile.CollectChallengeReward_Season("unknown"), ActiveChallengeNotFoundException);
    // Nothing waits to be collected at tier 2. Tier 1 does have a reward waiting, so asking for
    // the wrong kind is reported as a mismatch of type and not as a missing reward.
    EXPECT_THROW(profile.CollectSeasonTierReward_PowerPack(2, Free), PendingSeasonRewardNotFoundException);
    EXPECT_THROW(profile.CollectSeasonTierReward_CcyHard(1, Free), UnexpectedSeasonRewardTypeException);
    EXPECT_THROW(profile.CollectSeasonBonusReward(), PendingSeasonBonusRewardNotFoundException);

    // A refused operation that had marked the profile as changed would send its request now, even
    // if the state came out equal.
    profile.Save();
    EXPECT_EQ(profile.State(), before);
    EXPECT_THAT(saves, IsEmpty());
}

TEST_F(UserProfileTest, ADayBeginsOnceWithFreshChallengesAndLiftedRestrictions) {
    EXPECT_TRUE(Profile->StartNewSession().NewDayStarted);
    Profile->PurchaseTokenDoublerPass(Resolve<TokenDoublerPassRepo>()->DailyPass());
    Profile->ReceiveTrophies(CharacterId::Marva, 1);
    const auto firstDay = Profile->Challenges_Daily().Actives();

    // One second short of the reset is still the same day: the challenges stay, and the pass
    // bought earlier stays restricted.
    Loop.Clock.SetUtcNow(Profile->NextDayResetTime() - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Profile->StartNewSession().NewDayStarted);
    EXPECT_EQ(Profile->Challenges_Daily().Actives(), firstDay);
    EXPECT_TRUE(Profile->IsProductPurchaseRestricted(TokenDoublerPassType::TDP01));

    // One more second lands exactly on the reset time, which already belongs to the new day.
    EXPECT_TRUE(StartSessionAfter(TimeSpan::FromSeconds(1)).NewDayStarted);
    EXPECT_EQ(Profile->GameDaysSinceInstall(), 1);
    EXPECT_FALSE(Profile->IsProductPurchaseRestricted(TokenDoublerPassType::TDP01));
    // The trophy given to Marva on the first day puts her above Brody, so the choice made for the
    // new day falls on him.
    EXPECT_EQ(Profile->SelectedCharacter().Id(), CharacterId::Brody) << "the character with the fewest trophies";
}

TEST_F(UserProfileTest, MatchesAreCountedAndAnUnfinishedOneEndsTheWinStreak) {
    Profile->MatchWon({.BallsHit = 12, .PerfectShots = 12, .PointsWon = 5, .ReturnsHit_Loop = 3}, 0);
    Win();
    // The first match brings 12 hits and 5 points, so Win adds the other 20 hits and 5 points.
    // Fields left out here take their defaults and are compared as well.
    EXPECT_EQ(Profile->Stats(), (MatchStatsState{.BallsHit = 32,
                                                 .PerfectMatches = 1,
                                                 .Played = 2,
                                                 .PointsLost = 2,
                                                 .PointsWon = 10,
                                                 .ReturnsHit_Loop = 3,
                                                 .UnchallengedStreak = 1,
                                                 .WinStreak = 2,
                                                 .Won = 2}));

    // Started and left without a result. The first session after it counts the match as abandoned
    // and ends the streak of 2; the second must not count it again.
    Profile->StartMatch();
    Profile->StartNewSession();
    Profile->StartNewSession();
    EXPECT_EQ(Profile->Stats().Abandoned, 1);
    EXPECT_EQ(Profile->Stats().WinStreak, 0);

    Lose();
    // An abandoned match is no loss: had it been counted as one, this streak would be 2.
    EXPECT_EQ(Profile->Stats().LossStreak, 1);
    EXPECT_EQ(Profile->Stats().UnchallengedStreak, 0);
}

TEST_F(UserProfileTest, HistoryCountsUtcDaysAndKeepsOneEntryPerThingShown) {
    UserHistory& history = Profile->History();
    history.UserRequestsMatch(CharacterId::Brody);
    history.UserRequestsMatch(CharacterId::Nana);
    history.SkinEventShown(SkinEventId::Winter);
    EXPECT_EQ(std::pair(history.DaysPlayed(), history.MatchesToday()), std::pair(1, 2));

    // Half a day later the UTC date has changed, although 24 hours have not passed. Days played
    // goes from 1 to 2, and today's matches start again, with the one requested below.
    Loop.Clock.Advance(TimeSpan::FromHours(12));
    history.UserRequestsMatch(CharacterId::Brody);
    history.SkinEventShown(SkinEventId::Winter);
    history.VipConversionPromptShown(3, VipConversionType::Reconversion);
    EXPECT_EQ(std::pair(history.DaysPlayed(), history.MatchesToday()), std::pair(2, 1));
    // The event was shown on both days, yet there is one entry and it bears the later time.
    EXPECT_THAT(history.State().LastSkinEventsShown,
                ElementsAre(UserHistory::SkinEventHistory{SkinEventId::Winter, UtcClock::Now()}));
    // The prompt was recorded as a Reconversion, but asking for Standard finds it too. The other
    // kind of prompt has not been shown, so it stays at 0.
    EXPECT_EQ(history.LastVipConversionPrompt(VipConversionType::Standard), 3);
    EXPECT_EQ(history.LastVipConversionHsa(VipConversionType::Standard), 0);
}

TEST_F(UserProfileTest, EveryAchievementHasARuleThatFollowsTheProfile) {
    // The edits meet several rules at once: 1250 balls pass the thousand, season 3 meets the rules
    // for seasons 2 and 3, and Jiyu's presence and trophies answer for the unlock and the league.
    Reload([](UserProfileState& state) {
        state.Stats = {.BallsHit = 1250, .PerfectMatches = 1};
        state.Season.Number = 3;
        state.Inventory.Characters.Edit().push_back({.Id = CharacterId::Jiyu, .TrophyCount = 425});
    });
    // Completed directly, since nothing in the edited state stands for it. The calculator has to
    // report it from the profile's own record.
    Profile->CompleteAchievement(Resolve<AchievementRepo>()->Item("phoenix"));
    const auto calculator = Resolve<AchievementCalculator>();

    const ActiveAchievements all = calculator->CalculateFor_All(*Profile);
    std::vector<std::string> complete;
    std::ranges::transform(all.Complete, std::back_inserter(complete), &Achievement::Id);
    // Compared in whatever order they come, so the order of the calculator's list is left free.
    EXPECT_THAT(complete, UnorderedElementsAre("hit_1k_balls", "perfect_match", "phoenix", "reach_league_pro", "start_season_2",
                                               "start_season_3", "unlock_jiyu"));
    // The seven complete ones and the incomplete ones must add up to 41, so an achievement dropped
    // from both lists is noticed.
    EXPECT_EQ(all.Complete.size() + all.Incomplete.size(), 41U);
    EXPECT_THAT(calculator->CalculateFor_MatchStart(*Profile), SizeIs(10));
    // The result is dereferenced, so there has to be an achievement to show after an upgrade, and
    // it must still be unfinished.
    EXPECT_FALSE(calculator->Calculate_ForCharacterUpgraded(*Profile)->IsComplete());
}

} // namespace

} // namespace Quandrel::Games::Vtx

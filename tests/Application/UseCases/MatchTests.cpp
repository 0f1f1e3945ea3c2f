/*
 * Checks how matches are set up, settled and reported, by driving use cases through the shared
 * ApplicationTest fixture and by calling a few calculators directly. A fixture test usually writes
 * the profile it needs with Edit, runs a use case obtained from Get, then reads the returned
 * summary, the events or the saved state. The remote, service and ads members let a test change
 * the configuration, the match service and the adverts. Reports finish in the background, so
 * Settle comes before reads that depend on them.
 */
#include "Application/Services/BotCalculators.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/StarLeague/StarLeagueRecords.h"
#include "Application/Support/ApplicationTest.h"
#include "Application/UseCases/AdRules.h"
#include "Application/UseCases/InterstitialAds.h"
#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/MatchRequest.h"
#include "Application/UseCases/RewardAds.h"
#include "Application/UseCases/Summaries/BotType.h"
#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain/StarPoint.h"
#include "Quandrel.Core/Math/Intervals.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Time/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using MatchUseCaseTest = ApplicationTest;

TEST_F(MatchUseCaseTest, TheOpponentIsFixedUntilTheFirstWin) {
    Lose();
    const auto match = StartMatch();

    EXPECT_EQ(match.BotType, BotType::Ftue);
    EXPECT_EQ(match.P2.Character.Id, CharacterId::Brody);
    EXPECT_EQ(match.P2.Level.Number, 2);
    EXPECT_EQ(match.P2.Rating, 0.5f);
    EXPECT_EQ(match.ArenaId, ArenaId::Coach);
    EXPECT_EQ(match.ServerNum, 2);
    EXPECT_EQ(match.FirstTo, 7);
}

TEST_F(MatchUseCaseTest, RecentResultsEaseOrHardenTheOpponent) {
    // 420 trophies are rank 29, whose opponents have power levels 10 to 13, and the second level of the Pros.
    const auto opponentAfter = [&](int losses, int whitewashes, bool playedToday) {
        // Stats is replaced whole on each call, so one case's streaks do not reach the next. Won =
        // 1 moves the player past the fixed first opponent.
        Edit([&](auto& state) {
            state.Inventory.Characters.Edit()[0].TrophyCount = 420;
            state.Stats = {.LossStreak = losses, .UnchallengedStreak = whitewashes, .Won = 1};
            state.History.TimeLastMatchPlayed = UtcClock::Now().AddDays(playedToday ? 0 : -1);
        });
        const auto opponent = Get<UserRequestsMatch>()->Execute().P2;
        return std::pair(opponent.PowerLevel, opponent.Rating);
    };

    // One loss changes nothing, while a second loss, or a day without a match, drops the power
    // level from 13 to 10 and the rating from 0.7 to 0.
    EXPECT_EQ(opponentAfter(0, 1, true), std::pair(13, 0.7f));
    EXPECT_EQ(opponentAfter(1, 1, true), std::pair(13, 0.7f));
    EXPECT_EQ(opponentAfter(2, 1, true), std::pair(10, 0.0f));
    EXPECT_EQ(opponentAfter(0, 1, false), std::pair(10, 0.0f));
    // Two whitewashes in a row land strictly between the two extremes, so only the bounds are
    // checked and no exact rating is pinned.
    EXPECT_THAT(opponentAfter(0, 2, true).second, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.7f)));
}

TEST_F(MatchUseCaseTest, ABotRatingConfiguredPastItsRangeIsHeldToIt) {
    struct Case {
        std::map<std::string, RemoteConfigData::Value> values;
        int wins;
        int trophies;
        float rating;
    };
    // Wins and trophies choose which keys are read: no win reads the ftue key, one win with 420
    // trophies the pro keys, and one win with 10 trophies the jnr keys. Both ends of a range get
    // the same value, so the whole range lies past 1 and the result cannot depend on where in it
    // the rating falls. NaN compares false with both bounds, so it needs its own outcome, here
    // 0.3.
    const Case cases[] = {
        {{{"matchmaking_botRating_ftue", 1.5f}}, 0, 0, 1},
        {{{"matchmaking_botRating_ftue", -2.0f}}, 0, 0, 0},
        {{{"matchmaking_botRating_ftue", std::numeric_limits<float>::quiet_NaN()}}, 0, 0, 0.3f},
        {{{"matchmaking_botRating_pro_min", 2.0f}, {"matchmaking_botRating_pro_max", 2.0f}}, 1, 420, 1},
        {{{"matchmaking_botRating_jnr_range_min_min", 3.0f},
          {"matchmaking_botRating_jnr_range_min_max", 3.0f},
          {"matchmaking_botRating_jnr_range_max_min", 3.0f},
          {"matchmaking_botRating_jnr_range_max_max", 3.0f}},
         1,
         10,
         1},
    };
    for (const Case& test : cases) {
        // The whole map is replaced, so overrides from the previous case are gone.
        remote->Values = test.values;
        Edit([&](auto& state) {
            state.Inventory.Characters.Edit()[0].TrophyCount = test.trophies;
            state.Stats = {.Won = test.wins};
        });
        // The map is sorted, so a failure is labelled with the alphabetically first key of its
        // case.
        EXPECT_EQ(Get<UserRequestsMatch>()->Execute().P2.Rating, test.rating) << test.values.begin()->first;
    }
}

TEST_F(MatchUseCaseTest, TheOpponentsLevelAndCharacterAreDrawnFirstThenTheMatchIdAndWhoServes) {
    Edit([](auto& state) { state.Stats = {.Won = 1}; });
    QdRandom::Seed(7);
    const auto match = Get<UserRequestsMatch>()->Execute();

    // Replays the same seed by hand. The two Range calls stand for the level and character draws
    // and only move the generator on, as their results are dropped. An extra, missing or reordered
    // draw in the use case would change the values compared below.
    QdRandom::Seed(7);
    QdRandom::Range(0, 1);
    QdRandom::Range(0, 1);
    // The id must be drawn before the server here too, because both expectations take from the
    // same sequence.
    EXPECT_EQ(match.MatchId, QdRandom::NewGuid());
    EXPECT_EQ(match.ServerNum, QdRandom::Choose(1, 2));
}

TEST(BotCalculators, SliceTheirRangesByRank) {
    EXPECT_EQ(BotLevelCalculator::Calculate(1, {1, 10}, {1, 10}), (IClosedInterval{1, 2}));
    // Four ranks cut 0 to 10 into slices of 2.5, so rank 2 covers 2.5 to 5, which is expected as
    // whole levels 2 to 5.
    EXPECT_EQ(BotLevelCalculator::Calculate(2, {1, 4}, {0, 10}), (IClosedInterval{2, 5}));

    const auto junior = [](int trophies) {
        return BotRatingCalculator::CreateFor_Juniors(trophies, {400, 100}, 0.5f, 0.5f, {0, 0.5f}, {0, 1}).Calculate(2, {1, 2});
    };
    // With no trophies both ends of the rating range are still 0, so every rank's slice is empty.
    EXPECT_EQ(junior(0), (FClosedInterval{0, 0}));
    // At 100 trophies the lower end is 0.5 * sqrt(100 / 400) = 0.25 and the upper end has reached
    // 1. Rank 2 of 2 takes the top half of 0.25 to 1, which starts at 0.625.
    EXPECT_EQ(junior(100), (FClosedInterval{0.625f, 1}));
    // Past 400 trophies growth stops: the range stays at 0.5 to 1, and its top half starts at
    // 0.75.
    EXPECT_EQ(junior(900), (FClosedInterval{0.75f, 1}));
}

TEST(MatchResults, ThePlayersShareOfThePointsIsAFraction) {
    // The first element names the tuple type, which lets the braced ones after it convert to it.
    // As an example, 9-11 gives 9 / 20 = 0.45.
    for (const auto& [p1Score, p2Score, share] : {std::tuple(7, 3, 0.7f), {9, 11, 0.45f}, {7, 0, 1.0f}, {0, 7, 0.0f}}) {
        const MatchResults results{.Player1 = {.PointsScored = p1Score}, .Player2 = {.PointsScored = p2Score}};
        EXPECT_EQ(results.PointsScored(), p1Score + p2Score);
        EXPECT_FLOAT_EQ(results.P1PointsScoredPct(), share) << p1Score << "-" << p2Score;
    }
    // With no points played the share is infinity, not the NaN that a plain 0 / 0 would give, so
    // callers must expect a value outside 0 to 1.
    EXPECT_EQ(MatchResults{}.P1PointsScoredPct(), std::numeric_limits<float>::infinity());
}

TEST_F(MatchUseCaseTest, AWinPaysItsMarginInTrophiesAndIsReported) {
    const auto win = Win(7, 1);

    // The margin of 7-1 is 6, and that is the trophy reward.
    EXPECT_EQ(win.TrophyReward, 6);
    EXPECT_EQ(win.SoftCcy.Delta(), SoftCcy(250));
    EXPECT_EQ(std::get<UserLevelsUpRewardSummary_Char>(win.LevelUpReward.value()).Character.Id, CharacterId::Brody);
    EXPECT_THAT(TakeEvents(), ElementsAre("OnboardingFirstMatchWin", "MatchComplete", "LevelUp", "RankUp"));
    EXPECT_TRUE(win.StarPointsPossible);

    // The service's report, the leaderboard update and the league total are read only after
    // pending work has run.
    Settle();
    EXPECT_EQ(service->Reports.at(0).User.PointsWon, 7);
    EXPECT_EQ(container->Resolve<RemoteMatchContextStore>()->TryConsume()->TryGetLeaderboardUpdate(),
              (LeaderboardUpdate{{3}, {1}}));
    EXPECT_EQ(savedLeague->AllTimePoints, StarPoint{3});
}

TEST_F(MatchUseCaseTest, MatchesGoOnWithoutTheService) {
    const auto match = StartMatch();
    // The service goes offline after the match has started, so the defeat still announces possible
    // star points; the failure shows only once the report has been tried.
    service->IsOnline = false;
    EXPECT_TRUE(Get<UserLosesMatch>()->Execute(CharacterId::Marva, {}, Score(match, 0, 7), 0).StarPointsPossible);
    Settle();
    EXPECT_TRUE(container->Resolve<RemoteMatchContextStore>()->TryGet()->HasUpdateFailed());

    // The next match is played wholly offline and promises no star points. One report in total
    // covers both matches.
    EXPECT_FALSE(Win().StarPointsPossible);
    EXPECT_EQ(service->Reports.size(), 1);
}

TEST_F(MatchUseCaseTest, AReportThatOutlivesItsProfileLeavesTheNextOneAlone) {
    Win();
    // Taken before the restart, so this is still the context of the match played under the old
    // profile.
    const auto context = container->Resolve<RemoteMatchContextStore>()->TryGet();
    savedProfile.reset();
    StartApp();

    // The old match still gets its leaderboard update, but neither the points nor the win may
    // appear in the fresh profile and league.
    EXPECT_TRUE(context->TryGetLeaderboardUpdate());
    EXPECT_EQ(savedLeague->AllTimePoints, StarPoint::Zero);
    EXPECT_EQ(savedProfile->Stats.Won, 0);
}

TEST_F(MatchUseCaseTest, TheTrophyBonusNeedsAWinOrACloseDefeat) {
    const auto isOffered = [&](int p1Score, int p2Score) {
        return Get<CanUserWatchAdForPerformanceBonus>()->Execute(CharacterId::Marva, p1Score, p2Score);
    };
    EXPECT_FALSE(isOffered(7, 0)) << "below level 5";

    Edit([](auto& state) { state.Inventory.Characters.Edit()[0].TrophyCount = 421; });
    // Each pair is the lowest losing score that still earns the offer, so one point less is
    // refused. A gap of four is enough at 3-7, but at 13 points the gap may be only two.
    for (const auto& [p1Score, p2Score] : {std::pair(3, 7), {4, 9}, {5, 11}, {11, 13}}) {
        EXPECT_TRUE(isOffered(p1Score, p2Score));
        EXPECT_FALSE(isOffered(p1Score - 1, p2Score));
    }

    // The bonus for 7-0 is 4 trophies, so starting from 421 ends exactly on 425, where the next
    // offer is refused.
    const auto bonus = Await(Get<UserRequestsToWatchRewardAdForPerformanceBonus>()->Execute(CharacterId::Marva, 7, 0, {}));
    EXPECT_EQ(bonus.UserTrophyCount.NewValue, 425);
    EXPECT_FALSE(isOffered(7, 0)) << "no room for more trophies";
}

TEST_F(MatchUseCaseTest, CountersAtTheirLimitStayThereThroughWinsAndLosses) {
    constexpr int Max = std::numeric_limits<int>::max();
    // Starting at the largest int makes any unguarded increment a signed overflow, which is
    // undefined behaviour in C++.
    Edit([](UserProfileState& state) {
        MatchStatsState& stats = state.Stats;
        for (int* counter :
             {&stats.BallsHit, &stats.PerfectMatches, &stats.Played, &stats.PointsLost, &stats.PointsWon, &stats.ReturnsHit_Chop,
              &stats.ReturnsHit_Drive, &stats.ReturnsHit_Flip, &stats.ReturnsHit_Loop, &stats.ReturnsHit_Push,
              &stats.ReturnsHit_Smash, &stats.UnchallengedStreak, &stats.WinStreak, &stats.Won}) {
            *counter = Max;
        }
        state.Wallet = {FirmCcy(Max), HardCcy(Max), SoftCcy(Max)};
        state.Inventory.Characters.Edit()[0].MatchesPlayed = Max;
        state.Inventory.Characters.Edit()[0].PowerPointsCount = Max;
        state.Season.Tokens.Count = Max;
        state.History.DaysPlayed = Max;
        // The last match is dated yesterday so that the coming win opens a new day and DaysPlayed
        // is due to rise.
        state.History.TimeLastMatchPlayed = UtcClock::Now().AddDays(-1);
        for (ActiveChallenge& challenge : state.Challenges_Daily.Actives.Edit()) {
            // One below the target keeps each challenge unfinished, with room for exactly one more
            // step.
            challenge.Count = Max - 1;
            challenge.Target = Max;
        }
    });

    const std::string challenge = Profile()->Challenges_Daily().Actives().at(0).Id;
    const auto match = StartMatch();
    // Progress of 5 on Max - 1 would overflow if simply added; the count has to stop at Max.
    Get<UserWinsMatch>()->Execute(match.P1.Character.Id, {{challenge, 5, true}}, Score(match, 7, 0), 1);
    Win(7, 0);
    // The lambda returns the state by value, so each call is a fresh snapshot of the profile at
    // that moment.
    const auto after = [&] { return Profile()->State(); };
    for (const int counter :
         {after().Stats.Played, after().Stats.Won, after().Stats.BallsHit, after().Stats.PointsWon, after().Stats.WinStreak,
          after().Stats.UnchallengedStreak, after().Wallet.Soft.Amount, after().Inventory.Characters->at(0).MatchesPlayed,
          after().Season.Tokens.Count, after().History.DaysPlayed}) {
        EXPECT_EQ(counter, Max);
    }
    EXPECT_THAT(*after().Challenges_Daily.Actives,
                Contains(AllOf(Field(&ActiveChallenge::Id, challenge), Field(&ActiveChallenge::Count, Max))));
    // A wrapped count would be negative, so this lower bound covers the challenges that were not
    // named in the win.
    EXPECT_THAT(*after().Challenges_Daily.Actives, Each(Field(&ActiveChallenge::Count, testing::Ge(Max - 1))));

    // These two counters are filled only now, after the wins, because the steps below are the ones
    // that would raise them.
    Edit([](UserProfileState& state) { state.Stats.LossStreak = state.Stats.Abandoned = Max; });
    Lose();
    // A match is started and a new session begun without a result in between, which leaves the
    // match abandoned.
    Profile()->StartMatch();
    Profile()->StartNewSession();
    EXPECT_EQ(after().Stats.LossStreak, Max);
    EXPECT_EQ(after().Stats.Abandoned, Max);
    EXPECT_EQ(after().Stats.PointsLost, Max);
}

TEST_F(MatchUseCaseTest, OnlyAnInterstitialThatWasShownIsReported) {
    const auto show = [&](bool isWinner) {
        Await(Get<AppRequestsShowInterstialAdForMatchResults>()->ExecuteAsync(isWinner));
        return TakeEvents();
    };

    EXPECT_THAT(show(true), ElementsAre("InterstitialAdWatched"));
    // An interstitial is still available here, so the missing event is not due to a lack of
    // adverts.
    EXPECT_THAT(show(false), ElementsAre());
    ads->HasInterstitial = false;
    EXPECT_THAT(show(true), ElementsAre());
}

} // namespace

} // namespace Quandrel::Games::Vtx

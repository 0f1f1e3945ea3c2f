/*
 * Checks how play is turned into progress: challenges, achievements, match statistics and the
 * pickup marker. The tests feed serves, returns and finished points in by hand, in the order a
 * match would report them, and read back what was counted. Much depends on that order, since a
 * third ball or a streak exists only in relation to the hits before it. Challenges report the
 * change made by this match and not the stored total.
 */
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Game/Controllers/Progress/ChallengesProgressTracker.h"
#include "Game/Controllers/SkinEvents/DefaultPickupController.h"
#include "Game/Support/HeadlessMatch.h"
#include "Game/Support/Shots.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Game {

namespace {

using enum ShotType::Value;
using testing::ElementsAre;

class ChallengeTest : public testing::Test {
protected:
    // Must run before anything else uses the tracker, because it creates it. A second call starts
    // over with a new tracker. The same stored count and target apply to all the ids given.
    void Track(std::initializer_list<const char*> ids, int count = 0, int target = 3) {
        std::vector<InMatchChallenge> challenges;
        for (const char* id : ids) {
            challenges.push_back(InMatchChallenge::Daily({.Id = id, .Count = count, .Target = target}));
        }
        tracker = Make<ChallengesProgressTracker>(scope, CharacterId::Marva, challenges);
    }

    // The results stand in the order in which the ids were passed to Track.
    std::vector<int> Deltas() const {
        std::vector<int> deltas;
        for (const InMatchChallenge& challenge : tracker->Challenges()) {
            deltas.push_back(challenge.Delta);
        }
        return deltas;
    }

    LocalScope scope;
    MatchStats stats{{}, {}};
    Ref<ChallengesProgressTracker> tracker;
};

TEST_F(ChallengeTest, PointsCountByHowTheyWereWon) {
    Track({"win_point_thirdball", "win_point_winner", "win_point_serve", "win_point_chop", "win_point_forced_error", "hit_chop"});
    const ReturnShot chop = Played(Chop);

    tracker->StartPoint(1);
    tracker->P1ServedBall(Serve(ShotMode::Attack));
    tracker->P2ReturnedBall();
    // Player 1 served and player 2 returned, so this chop is the third ball. Won with it as a
    // winner, the point counts for thirdball, winner, chop and hit_chop, but not for the serve.
    tracker->P1ReturnedBall(chop);
    tracker->PointComplete(1, PointType::Winner, &chop);
    EXPECT_THAT(Deltas(), ElementsAre(1, 1, 0, 1, 0, 1));

    tracker->StartPoint(2);
    tracker->P2ServedBall();
    // Player 2 serves now, so the same chop is only the second ball and thirdball stays at 1. The
    // forced error adds to chop and forced_error.
    tracker->P1ReturnedBall(chop);
    tracker->P2ReturnedBall();
    tracker->PointComplete(1, PointType::ForcedError, &chop);
    // A chop that goes long is not counted, so hit_chop stays at 2.
    tracker->P1ReturnedBall(Played(Chop, true, false, {Outcome::Long, Reason::Mistimed}));
    EXPECT_THAT(Deltas(), ElementsAre(1, 1, 0, 2, 1, 2));
}

TEST_F(ChallengeTest, APerfectStreakStartsOverUntilItIsComplete) {
    Track({"hit_perfect_streak"});
    std::vector<int> announced;
    // All three kinds of event write to one list, so their order relative to each other is checked
    // too.
    for (auto* event : {&tracker->ChallengeProgressed(), &tracker->ChallengeReset(), &tracker->ChallengeCompleted()}) {
        event->Add(scope, [&](const ChallengeProgressUpdate& update) { announced.push_back(update.Progress); });
    }

    // With a target of 3, two perfect hits give 1 and 2, the miss gives 0, and the next three
    // complete the streak. After that neither another miss nor the lost match announces anything
    // or takes the progress back.
    for (const bool isPerfect : {true, true, false, true, true, true, false, true}) {
        tracker->P1ReturnedBall(Played(Drive, isPerfect));
    }
    tracker->MatchComplete(2, PointType::UnforcedError, nullptr, stats);
    EXPECT_THAT(announced, ElementsAre(1, 2, 0, 1, 2, 3));
    EXPECT_THAT(Deltas(), ElementsAre(3));
}

TEST_F(ChallengeTest, ALossOrAnErrorTakesTheStoredErrorFreeStreakBackToZero) {
    const auto deltaAfter = [&](int winner, int errors) {
        // The stored streak is 2 of 5. A win without errors adds 1; anything else gives -2, which
        // brings the total to 0.
        Track({"win_match_error_free_streak"}, 2, 5);
        stats.Player1.NumUnforcedErrors = errors;
        tracker->MatchComplete(winner, PointType::UnforcedError, nullptr, stats);
        return Deltas().front();
    };
    EXPECT_EQ(deltaAfter(1, 0), 1);
    EXPECT_EQ(deltaAfter(1, 1), -2);
    EXPECT_EQ(deltaAfter(2, 0), -2);
}

TEST_F(ChallengeTest, WhatNoMatchCanAdvanceIsListedButLeftAlone) {
    // Made before Track, so that messages written while the tracker is being built are captured as
    // well.
    const Testing::LogCapture log;
    Track({"juggle", "win_match_as"});
    tracker->MatchComplete(1, PointType::UnforcedError, nullptr, stats);
    EXPECT_THAT(Deltas(), ElementsAre(0, 0));
    EXPECT_EQ(log.Messages().size(), 2U);
}

TEST_F(ChallengeTest, EveryChallengeOfTheDesignTablesButWatchingAdvertsIsTracked) {
    const ChallengeEvents events(scope);
    const auto expectTracked = [&](const auto& table) {
        for (const auto& design : table) {
            InMatchChallenge challenge{.Id = design.Id, .RequiredCharId = CharacterId::Marva};
            // Comparing the two conditions checks both directions: a design without a tracker
            // fails, and so does an advert challenge that gets one.
            EXPECT_EQ(TrackedChallenge::Create(challenge, events) != nullptr, design.Id != "watch_reward_ads") << design.Id;
        }
    };
    expectTracked(ChallengeData_Daily::All());
    expectTracked(ChallengeData_Season::All());
}

TEST(AchievementTest, AComebackUnderSmashesAgainstAStrongerPlayer) {
    std::vector<ActiveAchievement> open;
    const auto table = Make<AchievementRepo>();
    for (const Achievement& achievement : *table) {
        // Every achievement in the table starts one short of its target, so a single step
        // completes it. Those that the match should not advance are open as well, and would show
        // up in the list if they were counted.
        open.push_back(ActiveAchievement::Create_Incremental(achievement, achievement.Target - 1));
    }
    const auto reporter = Make<RecordingAchievementReporter>();
    AchievementsProgressTracker tracker(reporter, open);

    tracker.StartMatch({.Character = {.Level = 3}}, {.Character = {.Level = 5}});
    tracker.PointComplete(2, PointType::Winner, true, {5, 6});
    tracker.StartPoint();
    for (const ShotType type : {Smash, Smash, Smash, Smash, Smash, Drive}) {
        tracker.P2ReturnedBall(Played(type));
    }
    tracker.P1HitBall(Played(LongPush, true, true));
    tracker.P1HitBall(Played(Push));
    tracker.MatchComplete(1, PointType::ForcedError);

    // The exact list fixes the order of the reports and also that no other achievement was
    // completed.
    EXPECT_THAT(reporter->Completed,
                ElementsAre("pusher", "hit_1k_balls", "hit_10k_balls", "great_escape", "phoenix", "underdog"));
}

TEST(MatchStatsTest, CountsStreaksWinnersAndScores) {
    MatchStats stats(CharacterWith(), CharacterWith());
    const auto hit = [&](const ReturnShot& shot) { stats.Player1.ReturnedBall({{}, std::make_shared<ReturnShot>(shot)}); };
    const ReturnShot smash = Played(Smash, true, true);

    // Player 2 serves this point, so the long push is a plain return. The drive into the net ends
    // the streak at 1 and is not counted as a drive hit.
    stats.StartPoint(2);
    hit(Played(LongPush));
    hit(Played(Drive, false, false, {Outcome::Net, Reason::Mistimed}));
    stats.StartPoint(1);
    stats.Player1.ServedBall(Serve(ShotMode::Attack));
    // The serve and this smash make the streak of 2, and as the first return after player 1's own
    // serve the smash is also a third-ball attack. It was played with boost, so its winner goes to
    // the boost ratio and not to the smash winners.
    hit(smash);
    stats.PointComplete({.Scorer = {.Number = 1}, .PointType = PointType::Winner}, &smash);

    const MatchStatsPlayer& player = stats.Player1;
    EXPECT_EQ(player.BestPerfectStreak, 2);
    EXPECT_EQ(player.NumReturnsHit_Push, 1);
    EXPECT_EQ(player.NumReturnsHit_Drive, 0);
    EXPECT_EQ(player.NumThirdBallAttacks, 1);
    EXPECT_EQ(player.NumBoostWinnersRatio(Smash).Numerator, 1);
    EXPECT_EQ(player.NumSmashWinners, 0);
    // Four hits were timed: three perfect ones count 1 each, and the mistimed drive adds a half.
    EXPECT_FLOAT_EQ(player.TimingScore(), 3.5f / 4);
    EXPECT_FLOAT_EQ(player.SkillScore(), 4.5f / 5);
}

TEST(PickupTest, OnlyAPerfectReturnIsSteeredOntoTheMatchsOneMarker) {
    for (const bool isPerfect : {true, false}) {
        DefaultPickupController pickups(0, 5, 1);
        pickups.StartNewPoint();
        std::optional<QdVector3> marker;
        // A smash must never produce a marker, and a drive must do so within three tries. Without
        // one, value() below throws.
        for (int i = 0; i < 3 && !marker; ++i) {
            EXPECT_FALSE(pickups.TryCreate(Played(Smash)));
            marker = pickups.TryCreate(Played(Drive));
        }

        const QdVector3 target = pickups.P1RequestsTarget(Played(Drive, isPerfect).Timing, ShotMode::Attack, {}, {}).value();
        EXPECT_EQ(target == marker.value(), isPerfect);
        EXPECT_EQ(pickups.TryCollect(), isPerfect);
        // No second marker appears in either round, whether the first was collected or missed.
        EXPECT_FALSE(pickups.TryCreate(Played(Drive)));
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Game

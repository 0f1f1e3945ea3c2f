/*
 * Plays whole matches without a screen and judges them by what they leave behind: the summary, the
 * calls recorded by the view, the analytics and the log. A match is fixed by its setup, the skill
 * of player 1 and a seed, which lets some tests expect exact figures and others compare totals
 * over a series. Play can also be given a limit, after which the same match can be looked at,
 * played on or destroyed.
 */
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Game/Support/HeadlessMatch.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Game {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MatchTest : public testing::Test {
protected:
    // Each test gets a fresh loop, made before its body runs and destroyed after it, so a match
    // that is local to the body is gone before the loop is.
    Testing::MainLoop loop;
};

TEST_F(MatchTest, MatchesAgainstEveryKindOfBotEndAndBetterTimingWinsMore) {
    std::set<ShotType::Value> shotTypes;
    std::map<Skill, int> wins;
    for (const BotType botType : {BotType::Ftue, BotType::Junior, BotType::Pro}) {
        for (const Skill skill : {Skill::Perfect, Skill::Sloppy, Skill::Absent}) {
            SeriesResult series;
            // Thirteen matches for each of the nine pairs make 39 per skill, spread over the
            // indices 0 to 84. The totals are compared only after all bots have played, so a skill
            // need not come out ahead against every single bot.
            for (int index = 0; index < 13; ++index) {
                series.Play(index * 7, botType, skill);
            }
            EXPECT_EQ(series.Unfinished, 0);
            EXPECT_EQ(series.WithNonFinitePositions, 0);
            wins[skill] += series.Wins;
            shotTypes.merge(series.ShotTypes);
        }
    }

    EXPECT_GT(wins[Skill::Perfect], wins[Skill::Sloppy]);
    EXPECT_GT(wins[Skill::Sloppy], 0);
    EXPECT_EQ(wins[Skill::Absent], 0);
    // A set holds each type once, so equal sizes are enough to tell that every type was played by
    // someone in the series.
    EXPECT_EQ(shotTypes.size(), ShotType::All().size());
}

// Fixed figures, so that a build which plays the same seed differently fails.
TEST_F(MatchTest, ASeedGivesOneResult) {
    HeadlessMatch match(SeriesMatch(57, BotType::Pro), Skill::Perfect, 2030);
    const MatchStats& stats = match.Play().Summary.value().Stats;

    EXPECT_THAT((std::vector{stats.Player1.PointsScored, stats.Player2.PointsScored, stats.TotalShots(), match.Frames}),
                ElementsAre(9, 0, 52, 4018));
}

// Every position of the ball and the players, bit for bit, in matches that reach every kind of shot, bounce and fault: a change
// that was meant only to make the match cheaper must leave these alone.
TEST_F(MatchTest, ASeedGivesOneCourseOfTheBallAndThePlayers) {
    struct Case {
        int Index;
        BotType Bot;
        Skill Skill;
        std::uint64_t Seed;
        std::uint64_t Course;
    };
    // The course is a single 64-bit number, so a mismatch tells that some position differs but not
    // where; the index in the message says which match to replay.
    for (const Case& c : {Case{57, BotType::Pro, Skill::Perfect, 2030, 219252281120228737u},
                          Case{10, BotType::Junior, Skill::Sloppy, 7, 7148713103068899555u},
                          Case{23, BotType::Ftue, Skill::Sloppy, 99, 6788647236539484143u}}) {
        HeadlessMatch match(SeriesMatch(c.Index, c.Bot), c.Skill, c.Seed);
        EXPECT_EQ(match.Play().View->Course, c.Course) << "match " << c.Index;
    }
}

TEST_F(MatchTest, APlayerWhoNeverServesIsTimedOut) {
    MatchSetup setup = SeriesMatch(0, BotType::Junior);
    // Every serve that is not made in time gives the point to player 2, so with two points to win,
    // two timeouts end the match.
    setup.FirstTo = 2;
    HeadlessMatch match(setup, Skill::Absent, 1);

    EXPECT_THAT(match.Play(11).View->Calls, ElementsAre("AnimateToTable", "StartTheMatch", "Player1ToServe"));

    // The limited run stopped while player 1 was due to serve. Clearing the record here makes the
    // next expectation cover only what the same match does from then on.
    match.View->Calls.clear();
    EXPECT_THAT(match.Play().View->Calls, ElementsAre("PointComplete", "ServeTimedOut", "Player2WonPoint_P1FailedToServeInTime",
                                                      "Player1ToServe", "PointComplete", "ServeTimedOut", "Player2WonMatch"));
    EXPECT_LT(match.View->BallPos.y, Consts::BallServePos.y);
    EXPECT_EQ(match.Summary.value().Stats.Player1.NumUnforcedErrors, 2);
}

TEST_F(MatchTest, AWonMatchAdvancesChallengesAchievementsAndEvents) {
    const Testing::LogCapture log;
    MatchSetup setup = SeriesMatch(10, BotType::Junior);
    // Each entry starts at a chosen distance from its target: the achievement at 995, so that the
    // hits of one match complete it, and the party at 4 of 5, so that one hat does. The season's
    // play_match is already collected and must stay at a delta of 0, although the daily one with
    // the same id gains 1.
    setup.DailyChallenges = {{.Id = "play_match", .Count = 1, .Target = 2}};
    setup.SeasonChallenges = {{.Id = "hit_perfect_shots", .Target = 1000},
                              {.Id = "play_match", .Status = ChallengeStatus::Collected, .Target = 5}};
    setup.Achievements = {ActiveAchievement::Create_Incremental(Make<AchievementRepo>()->Item("hit_1k_balls"), 995)};
    setup.SkinEventId = SkinEventId::Tennis;
    setup.SkinEvent = {.Current = 3, .Target = 10};
    setup.WelcomeParty = {.Current = 4, .Target = 5};

    HeadlessMatch match(setup, Skill::Perfect, 1);
    const MatchSummary& summary = match.Play().Summary.value();

    // The summary lists the daily challenge first and the two of the season after it, in the order
    // of the setup.
    ASSERT_EQ(summary.Challenges.size(), 3U);
    EXPECT_EQ(summary.Challenges[0].Delta, 1);
    EXPECT_EQ(summary.Challenges[1].Delta, summary.Stats.Player1.NumPerfectShots);
    EXPECT_EQ(summary.Challenges[2].Delta, 0);
    EXPECT_EQ(summary.NumSkinEventPoints, 1);
    EXPECT_FALSE(summary.HasEnteredBoostMode);
    EXPECT_THAT(match.Analytics->Events, ElementsAre("MatchStart"));
    EXPECT_THAT(match.Achievements->Completed, ElementsAre("hit_1k_balls"));
    for (const char* call : {"ShowP1Pickup", "P1HitPickup", "P1CollectedWelcomePartyHat", "Player1ChallengeCompleted"}) {
        EXPECT_THAT(match.View->Calls, Contains(call).Times(1));
    }
    EXPECT_THAT(log.Messages(LogSeverity::Error), IsEmpty());
}

TEST_F(MatchTest, LeavingAtAnyMomentFreesEverything) {
    QdLog::Null(); // made on first use, and kept
    const auto before = loop.NewObjectsAlive();

    for (int seconds = 0; seconds < 12; ++seconds) {
        // The match is a temporary and is destroyed at the end of this statement, wherever its
        // limit of 0 to 11 seconds has stopped it. The loop then runs one frame before the objects
        // are counted, and the count must match the one taken at the start exactly.
        HeadlessMatch(SeriesMatch(1, BotType::Ftue), Skill::Perfect, 1).Play(seconds);
        loop.Frame();
        EXPECT_EQ(loop.NewObjectsAlive(), before) << seconds;
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Game

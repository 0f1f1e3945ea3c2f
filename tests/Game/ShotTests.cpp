/*
 * Checks the rules that turn a player's mode, timing, health and abilities into a shot, and the
 * windows in which that shot can be answered. Many tests make a serve, pass it to the fixture's
 * Return, and compare the type, quality, mishit and simulated bounces of the result with expected
 * values. Others call the validity, spin, timing-window and tracker code directly. The fixture
 * reseeds the random numbers and applies a fresh tuning before each test that uses it, while the
 * run counts it holds carry over from one Return to the next within a test.
 */
#include "Domain.Static/Generated/Tables.h"
#include "Game/CharacterFactory.h"
#include "Game/Config/MatchConfig.h"
#include "Game/Physics/SimulationSummaryCalculator.h"
#include "Game/Shots/Returns/ReturnBallBouncers.h"
#include "Game/Shots/Returns/ReturnShotFactories.h"
#include "Game/Shots/Returns/ReturnShotSelector.h"
#include "Game/Shots/ShotValidityAdjuster.h"
#include "Game/Shots/ShotValidityCalculator.h"
#include "Game/Shots/Timings/ReturnShotTimingTracker.h"
#include "Game/Shots/Timings/ServeShotTimingTracker.h"
#include "Game/Shots/Timings/TimingWindowCalculator.h"
#include "Game/Support/Shots.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace Quandrel::Games::Vtx::Game {

namespace {

using enum ShotType::Value;
using Timing = ReturnShotTiming;

constexpr Timing Perfect = Timing::Perfect(0);
constexpr Timing Late{ReturnShotTimingStatus::Late, 0.2f, 0.5f};

class ShotTest : public testing::Test {
protected:
    ShotTest() {
        // Seeding comes before a test makes its first shot, so random choices such as targets
        // repeat from run to run.
        QdRandom::Seed(1);
        // The tuning reaches static functions that are never handed this config, so a test that
        // changes it leaves its values behind. Applying a fresh config here puts the defaults
        // back.
        config.Temp.Apply();
    }

    // Plays one return with the fixture's character. Without a hitPos the ball is struck at the
    // apex of the incoming flight, and without a target the calculator chooses where to aim. The
    // shared run tracker goes into each call, so an earlier return in the same test can raise the
    // quality of a later one.
    ReturnShot Return(const Shot& incoming, ShotMode mode, Timing timing, Health health = {},
                      std::optional<QdVector3> target = {}, std::optional<QdVector3> hitPos = {}) {
        return calculator.Create({.IncomingShot = incoming.ToSummary(),
                                  .RequestedMode = mode,
                                  .HitPos = hitPos.value_or(incoming.SimSummary.Apex.Position),
                                  .Timing = timing,
                                  .Ability = character,
                                  .Health = health,
                                  .MiniBoostTracker = runs,
                                  .ForcedTarget = target});
    }

    // Must stay above the calculator, which is built from this config, because members are
    // initialised in the order of their declaration.
    MatchConfig config;
    Character character = CharacterWith();
    MiniBoostTracker runs;
    ReturnShotCalculator calculator{QdLog::Null(), config.Health, MiniBoostStatsAdjuster(config.MiniBoosts())};
};

TEST(CharacterTest, ShotsUnlockWithPowerAndBoostPlaysAtTheTopLevel) {
    // The level must be above 1 because the test also builds the character one level lower, and
    // level 0 throws.
    const auto& design = *std::ranges::find_if(CharacterData::All(), [](const auto& row) { return row.LoopAtPowerLevel > 1; });
    const Character before = CharacterFactory::Create(*design.LoopAtPowerLevel - 1, design);
    EXPECT_FALSE(before.CanLoop.Current);
    EXPECT_TRUE(before.CanLoop.Max);
    // Below the top level the boosted value is already that of the last row of powers, whatever
    // the current level.
    EXPECT_EQ(before.Topspin.Boosted, design.Powers.back().Topspin);

    const Character top = CharacterFactory::Create(13, design);
    EXPECT_TRUE(top.CanLoop.Current);
    EXPECT_EQ(top.Topspin.Boosted, 1);
    // The middle of 25 to 110 is 67.5, so the 68 expected here is that middle rounded to a whole
    // number.
    EXPECT_EQ(CharacterWith().ExhaustionThreshold({25, 110}), 68);
    EXPECT_THROW(CharacterFactory::Create(0, design), std::out_of_range);
}

TEST_F(ShotTest, ModeAndTimingChooseTheServe) {
    const Character chopper = CharacterWith({&Character::CanChopServe});
    const auto perfect = ServeShotTiming::CreateForPerfect(false);
    const auto early = ServeShotTiming::CreateForEarly(0.5f, false);
    const struct {
        ShotMode Mode;
        ServeShotTiming Timing;
        ShotType Type;
        float Quality;
    } cases[]{
        {ShotMode::Attack, perfect, FastServe, 0.5f},
        {ShotMode::Backspin, perfect, ChopServe, 0.5f},
        {ShotMode::Backspin, early, BackspinServe, 0.1875f},
        {ShotMode::Boost, early, FastServe, 0.8f},
        {ShotMode::Boost, ServeShotTiming::CreateForVeryEarly(false), SmashableServe, 0},
    };
    // Timing can change the type as well as the quality. With Backspin the chopper's perfect toss
    // gives a ChopServe at 0.5, but an early one only a BackspinServe at 0.1875. Boost keeps an
    // early serve at 0.8, yet it cannot save a very early one, which becomes a SmashableServe of
    // quality 0.
    for (const auto& [mode, timing, type, quality] : cases) {
        const ServeShot serve = Serve(mode, timing, chopper);
        SCOPED_TRACE(type.Name());
        EXPECT_EQ(serve.Type, type);
        EXPECT_FLOAT_EQ(serve.Quality, quality);
        EXPECT_EQ(serve.IsSmashable, type == SmashableServe);
        // A legal serve bounces first on the server's half and then on the receiver's. Reading
        // with at() makes a missing bounce fail the test instead of reading past the end.
        EXPECT_TRUE(serve.SimSummary.TableBounces.at(0).BallHitHittersSideOfTable());
        EXPECT_TRUE(serve.SimSummary.TableBounces.at(1).BallHitReceiversSideOfTable);
    }

    // A very late serve goes into the net even though Boost was asked for. It then counts as not
    // boosted, and it has no timing windows because there is nothing to return.
    const ServeShot late = Serve(ShotMode::Boost, ServeShotTiming::CreateForVeryLate(false));
    EXPECT_TRUE(late.SimSummary.HitNet.IsSet);
    EXPECT_FALSE(late.IsBoosted || late.TimingWindows);
}

TEST(ReturnShotSelectorTest, AnswersEachBallByTheRules) {
    using enum ShotMode;
    const Character novice = CharacterWith();
    const Character pro = CharacterWith({&Character::CanChop, &Character::CanFlip, &Character::CanLoop});
    // Has the mega shots and the loop but neither the plain chop nor the flip, so the rows below
    // show what the mega abilities give by themselves.
    const Character master = CharacterWith({&Character::CanLoop, &Character::CanMegaChop, &Character::CanMegaLoop});
    const struct {
        // A reference, so the characters must be declared before the table and outlive it.
        const Character& Player;
        ShotType Incoming;
        ShotMode Mode;
        Timing Hit;
        ReturnShotSpec Expected;
    } cases[]{
        {novice, Drive, Attack, Perfect, {Drive}},
        {novice, Drive, Attack, Timing::VeryEarly, {Drive, {Outcome::Net, Reason::Mistimed}}},
        {novice, Drive, Backspin, Timing::VeryLate, {LongPush}},
        {novice, Push, Attack, Perfect, {ShortDrive}},
        {novice, Chop, Attack, Perfect, {Drive, {Outcome::Net, Reason::AttackedBackspin}}},
        {novice, Loop, Backspin, Perfect, {LongPush, {Outcome::Long, Reason::BackspinnedAttack}}},
        {novice, Flip, Backspin, Perfect, {LongPush}},
        {novice, Smash, Attack, Late, {.ShotType = Lob, .Comment = "attacked smash"}},
        {novice, Smash, Backspin, Perfect, {LongPush, {Outcome::Long, Reason::BackspinnedSmash}}},
        {novice, Lob, Attack, Perfect, {Smash}},
        {novice, Lob, Attack, Late, {Drive}},
        {novice, Lob, Boost, Late, {Smash, {}, true}},
        {novice, Drive, Boost, Timing::VeryEarly, {Drive, {Outcome::Net, Reason::Mistimed}}},
        {novice, Chop, Boost, Perfect, {LongPush}},
        {pro, Drive, Attack, Perfect, {Loop}},
        {pro, Drive, Attack, Late, {Drive}},
        {pro, Drive, Backspin, Perfect, {Chop}},
        {pro, Push, Attack, Perfect, {Flip}},
        {pro, Drive, Boost, Late, {Loop, {}, true}},
        {master, Chop, Attack, Perfect, {Loop, {}, false, true}},
        {master, Loop, Backspin, Late, {LongPush, {Outcome::Long, Reason::Mistimed}}},
        {master, Loop, Boost, Perfect, {Chop, {}, true, true}},
    };
    // Rows that differ in one field show what that field decides. A late attack on a lob drops
    // from Smash to Drive, but a late Boost still smashes. In the same way a pro's late attack on
    // a drive loses the Loop, and a late Boost keeps it.
    for (const auto& c : cases) {
        // Only a push counts as short, which is why the novice's attack on it is a ShortDrive and
        // not a Drive.
        const BallLength length = c.Incoming == Push ? BallLength::Short : BallLength::Long;
        // Select returns a list, and the test compares its first entry only. The pointer
        // difference in the message is the row's index, starting at 0.
        EXPECT_EQ(ReturnShotSelector::Select(c.Mode, c.Player, c.Hit, length, c.Incoming, c.Incoming == Lob).front(), c.Expected)
            << "case " << &c - cases;
    }
}

TEST_F(ShotTest, TimingAndHealthSetAReturnsQuality) {
    const ServeShot serve = Serve(ShotMode::Attack);
    // A perfect attack by this character has quality 0.5, and this late one keeps 0.6 of it, which
    // is 0.3.
    EXPECT_FLOAT_EQ(Return(serve, ShotMode::Attack, Late).Quality, 0.6f * 0.5f);
    // Timing is perfect here, so the fall from 0.5 to 0.35 comes from the low health alone.
    EXPECT_FLOAT_EQ(Return(serve, ShotMode::Attack, Perfect, {0.9f, HealthStatus::Low}).Quality, 0.7f * 0.5f);

    // Critical health worsens the timing itself: Late is played as VeryLate, and the shot becomes
    // smashable. Meta.TimingSrc keeps the timing that was passed in, so both can be told apart
    // afterwards.
    const ReturnShot spent = Return(serve, ShotMode::Attack, Late, {0.2f, HealthStatus::Critical});
    EXPECT_EQ(spent.Timing, Timing::VeryLate);
    EXPECT_EQ(spent.Meta.TimingSrc, Late);
    EXPECT_TRUE(spent.IsSmashable);
}

TEST_F(ShotTest, ARunOfPerfectDrivesRaisesTheStatUpToItsBoostedValue) {
    // Sets the ceiling that the run below climbs to. It must be set before the first Return, which
    // reads the character.
    character.Topspin.Boosted = 0.6f;
    Shot ball = Serve(ShotMode::Attack);
    // Each return is the incoming ball of the next one. The quality rises by 0.05 for each perfect
    // drive after the first, from 0.5 to 0.55 and 0.6, and the fourth drive stays at 0.6 because
    // the boosted value caps it.
    for (const float expected : {0.5f, 0.55f, 0.6f, 0.6f}) {
        ball = Return(ball, ShotMode::Attack, Perfect);
        EXPECT_FLOAT_EQ(ball.Quality, expected);
    }
    // Only the effect on the tracker matters, so the shot is dropped. One late drive takes the
    // count back to 0.
    Return(ball, ShotMode::Attack, Late);
    EXPECT_EQ(runs.CountOf(ShotType::Drive), 0);
}

TEST_F(ShotTest, AReturnLandsOnAForcedTargetUnlessMishit) {
    // The z is negative because a return of the serve flies back to the server's half.
    constexpr QdVector3 Target{0.4f, Consts::TableTopTarget, -1.1f};
    const ServeShot serve = Serve(ShotMode::Attack);
    EXPECT_TRUE(
        Return(serve, ShotMode::Attack, Perfect, {}, Target).SimSummary.TableBounces.at(0).Position.RoughlyEquals(Target, 2));
    // A mistimed attack ignores the forced target and ends in the net, so forcing a target cannot
    // turn a mishit into a good shot.
    EXPECT_TRUE(Return(serve, ShotMode::Attack, Timing::VeryEarly, {}, Target).SimSummary.HitNet.IsSet);
}

TEST_F(ShotTest, AReturnWithoutAValidFlightBecomesALob) {
    // The hit position is given because the default, the apex, would be playable. At a height of
    // 0.3 the ball is far below the 0.78 used for targets on the table, so no attacking flight can
    // reach the other half, and the lob that replaces it strikes the table from below.
    const ReturnShot shot = Return(Serve(ShotMode::Attack), ShotMode::Attack, Perfect, {}, {}, QdVector3{0, 0.3f, 1.38f});
    EXPECT_EQ(shot.Type, Lob);
    EXPECT_TRUE(shot.IsMishit());
    EXPECT_TRUE(shot.SimSummary.UnderTable.IsSet);
}

TEST_F(ShotTest, AFlightIntoTheNetIsAimedDeeperOrSlowedDown) {
    // Aims just behind the net, at z 0.3, so there is room to move the target deeper. The repair
    // does that first and leaves the speed at 6.
    const FlightArgs shortBall({0, 1, -1.4f}, {0, 0.78f, 0.3f}, 6, {});
    EXPECT_EQ(ShotValidityCalculator::IsShotValid(shortBall).error().Reason, InvalidShotReason::NetCollision);
    const FlightArgs deeper = ShotFactory::ValidateFlightArgs(shortBall, 0.03f, 0.03f);
    EXPECT_TRUE(ShotValidityCalculator::IsShotValid(deeper));
    EXPECT_EQ(deeper.Speed, 6);
    EXPECT_THAT(deeper.EndPos.z, testing::AllOf(testing::Gt(0.3f), testing::Lt(1.0f)));

    // The target is already deep, at z 1, and the ball starts low and fast. Here the repair gives
    // up speed instead, ending below 20.
    const FlightArgs slower = ShotFactory::ValidateFlightArgs({{0, 0.8f, -1.4f}, {0, 0.78f, 1}, 20, {}}, 0.03f, 0.03f);
    EXPECT_TRUE(ShotValidityCalculator::IsShotValid(slower));
    EXPECT_LT(slower.Speed, 20);

    // A target on the hitter's own half has no repair, so the call throws rather than returning a
    // flight that was never valid.
    EXPECT_THROW(ShotFactory::ValidateFlightArgs({{0, 1, -1.4f}, {0, 0.78f, -0.5f}, 6, {}}, 0, 0), InvalidShotException);
}

TEST_F(ShotTest, AimedMissesAreLeftAloneAndOtherFaultsCannotBeRepaired) {
    constexpr QdVector3 Start{0, 1, -1.2f};
    // The targets miss on purpose in three ways: x 0.8 is wide, y 0.85 at z 0 is in the net, and z
    // 1.6 is long. They must come back unchanged, or a planned mishit would turn into a good shot.
    for (const QdVector3 target : {QdVector3{0.8f, 0.78f, 1}, {0.5f, 0.85f, 0}, {0.2f, 0.78f, 1.6f}}) {
        const FlightArgs aimed(Start, target, 20, {});
        EXPECT_EQ(ShotFactory::ValidateFlightArgs(aimed, 0.03f, 0.03f), aimed) << target.ToString();
    }

    const struct {
        FlightArgs Flight;
        InvalidShotReason Reason;
    } faults[]{
        {{Start, {0, 0.78f, -1.6f}, 6, {}}, InvalidShotReason::WrongDirection}, // long, but behind the hitter
        {{Start, {0, 0.78f, 1}, 1, {}}, InvalidShotReason::OutOfBounds},        // so slow that it rises through the ceiling
    };
    for (const auto& [flight, reason] : faults) {
        try {
            ShotFactory::ValidateFlightArgs(flight, 0.03f, 0.03f);
            // Reached only when the call above did not throw. Without this line a fault that went
            // unnoticed would pass the test.
            ADD_FAILURE() << "no fault for " << EnumName(reason);
        } catch (const InvalidShotException& error) {
            EXPECT_EQ(error.Reason(), reason);
        }
    }
}

// A shot is launched whole before it is checked, so its flight must never pass one that the check would repair, whatever bounce
// the table gives it; and every valid flight that reaches the table must pass, or each would be flown twice.
TEST_F(ShotTest, AFlightShowsItselfValidExactlyWhenItsFirstContactIsTheFarHalf) {
    // Two kinds of bouncer fly the same paths, so the result is shown not to depend on how the
    // ball leaves the table.
    const AbsoluteReturnBallBouncerFactory absolute(AbsoluteReturnBallBouncer(-4, 2, 0.5f));
    const RelativeReturnBallBouncerFactory relative(RelativeReturnBallBouncer({0.2f, 3}, Consts::GravityVector));
    std::map<bool, int> seen;
    // The last start is at the other end of the table, which checks flights in both directions.
    // The grid has 4 starts, 3 x values, 6 z values, 3 speeds and 3 spins, so 648 flights, each
    // flown with both bouncers.
    for (const QdVector3 start : {QdVector3{0, 1, -1.4f}, {-0.6f, 0.8f, -1.8f}, {0.4f, 0.2f, -1.2f}, {0, 1, 1.4f}}) {
        for (const float x : {-0.9f, 0.0f, 0.5f}) {
            for (const float z : {-1.6f, -0.3f, 0.0f, 0.3f, 1.1f, 1.6f}) {
                for (const float speed : {1.0f, 6.0f, 20.0f}) {
                    for (const QdVector3 spin : {QdVector3{}, {0, -6, 0}, {2, 5, -1}}) {
                        // Mirrors z for the far start, so a positive z lies beyond the net from
                        // either end. From a start at z 1.4, a z of 1.1 becomes a target at -1.1.
                        const FlightArgs flight(start, {x, 0.78f, start.z < 0 ? z : -z}, speed, spin);
                        // Worked out once for both bouncers, because the flight arguments hold no
                        // bouncer.
                        const bool valid = ShotValidityCalculator::IsShotValid(flight).has_value();
                        for (const IBallBouncerFactory* bouncer : {static_cast<const IBallBouncerFactory*>(&absolute),
                                                                   static_cast<const IBallBouncerFactory*>(&relative)}) {
                            const SimulationSummary summary =
                                SimulationSummaryCalculator::Calculate(flight.ToStartArgs(bouncer), 2);
                            const bool bounced = !summary.TableBounces.empty();
                            const bool shows = ShotValidityCalculator::ShowsValid(flight, summary);
                            // A valid flight with no bounce in its summary does not show itself
                            // valid, hence the second condition.
                            EXPECT_EQ(shows, valid && bounced) << start.ToString() << " " << flight.EndPos.ToString();
                            ++seen[shows];
                        }
                    }
                }
            }
        }
    }
    // Both outcomes must be common in the grid. Otherwise a ShowsValid that gave one constant
    // answer could match on almost every flight. An outcome that never occurred reads as 0 here
    // and fails.
    EXPECT_GT(seen[true], 50);
    EXPECT_GT(seen[false], 50);
}

// A lob is flown whole before it is checked, so that one that lands on the far half as aimed flies once; one that does not is
// checked, and launched as the check repairs it or, when it cannot, as aimed and a mishit.
TEST_F(ShotTest, ALobIsCheckedOnlyWhenItsWholeFlightMissesTheFarHalf) {
    const ShotSummary incoming = Serve(ShotMode::Attack).ToSummary();
    const struct {
        float Height, Length;
        bool Checked;
        Outcome Outcome;
        float LaunchedLength;
    } lobs[]{
        {0.8f, 0.3f, false, Outcome::None, 0.3f},   {1.4f, 0.9f, false, Outcome::None, 0.9f},
        {0.8f, 1.2f, false, Outcome::None, 1.2f},   {0.8f, 0.05f, true, Outcome::None, 0.12f}, // off the net, aimed deeper
        {0.2f, 0.9f, true, Outcome::Unknown, 0.9f}, {0.8f, -0.3f, true, Outcome::Short, -0.3f},
    };
    // The last two rows cannot be repaired, so they keep the length they were aimed at and carry a
    // mishit. The one aimed at -0.3, on the hitter's own half, is reported as Short.
    for (const auto& expected : lobs) {
        // Created anew for each lob, so an entry can only come from that lob. The adjuster's log
        // is how the test sees that a check took place, since the shot itself does not tell.
        const Testing::LogCapture log({.Types = {&typeid(ShotValidityAdjuster)}});
        const ReturnShot lob = LobReturnShotFactory::Create({.Ability = character,
                                                             .StartPos = {0.3f, expected.Height, -1.5f},
                                                             .IncomingShot = incoming,
                                                             .Target = {{-0.2f, 0.78f, expected.Length}}});
        const std::string where = std::to_string(expected.Height) + " to " + std::to_string(expected.Length);
        EXPECT_EQ(!log.Entries().empty(), expected.Checked) << where;
        EXPECT_EQ(lob.Mishit.Outcome, expected.Outcome) << where;
        EXPECT_EQ(lob.IsSmashable, !lob.IsMishit()) << where;
        // The tolerance is far smaller than the step from 0.05 to the repaired 0.12, so an
        // unrepaired lob cannot pass for a repaired one.
        EXPECT_NEAR(lob.Meta.TargetPos.z, expected.LaunchedLength, 0.005f) << where;
        EXPECT_EQ(lob.TimingWindows.has_value(), !lob.IsMishit()) << where;
        if (!lob.IsMishit()) {
            EXPECT_TRUE(lob.SimSummary.TableBounces.at(0).BallHitReceiversSideOfTable) << where;
        }
    }
}

TEST_F(ShotTest, SideSpinBendsOnlyFlightsThatCrossTheCentreLine) {
    // The path moves 0.6 sideways over 2 forwards, an angle of atan(0.3), about 0.2915. Twice that
    // over half a turn's half, 1.5708, is 0.3711, and times 10 gives the 3.7109 expected for x.
    EXPECT_TRUE(ReturnShotFactory::GetSpinForce(5, 10, {-0.3f, 1, -1}, {0.3f, 1, 1}).RoughlyEquals({3.7109f, 5, -5}, 3));
    // Both ends have a positive x, so the path never crosses the centre line and only the 5 on the
    // y axis remains.
    EXPECT_EQ(ReturnShotFactory::GetSpinForce(5, 10, {0.1f, 1, -1}, {0.6f, 1, 1}), QdVector3(0, 5, 0));

    // The angle comes from the double-precision arc tangent, rounded, as every angle of the match does; the
    // single-precision one is a step off for this path.
    const float angle = static_cast<float>(std::atan(double{0.303f}));
    // Compares exactly, so the order of the multiplications and the division matters as much as
    // the precision of the angle.
    EXPECT_EQ(ReturnShotFactory::GetSpinForce(5, 10, {-0.303f, 1, -1}, {0.303f, 1, 1}).x, 2 * angle / 1.5707965f * 10);
}

TEST_F(ShotTest, TheMatchTuningReplacesThresholdsAndZones) {
    config.Temp.QualityThreshold_Loop = 0.375f;
    config.Temp.ReturnShot_PlacementProbability_Zone1 = {1, 1};
    // The changed fields take effect only once they are applied, so this must follow both
    // assignments and come before the first shot.
    config.Temp.Apply();
    character = CharacterWith({&Character::CanLoop});

    const ReturnShot loop = Return(Serve(ShotMode::Attack), ShotMode::Attack, Perfect);
    // The quality of 0.5 lies 0.125 above the threshold of 0.375, and the range from there to 1 is
    // 0.625 wide. That gives 0.125 / 0.625 = 0.2.
    EXPECT_FLOAT_EQ(loop.Meta.Quality_Local, 0.2f);
    // The targets are random, so one draw would prove little. With zone 1 certain, all 20 must
    // stay close to the centre line.
    for (int i = 0; i < 20; ++i) {
        EXPECT_LT(std::abs(ReturnShotFactory::GetRandomTarget_Attacking(0, 1, false, {0.5f, 1, -1}, 1, 1, {}).x), 0.221f);
    }
}

// Writes each cue as one character into the same string to which the tests add status names, so a
// single comparison checks the order of cues and statuses together.
struct CueLog final : ITimingCues {
    void LastStepOfEarlyWindow() override { Text += '!'; }
    void PerfectWindowEntered() override { Text += '['; }
    void PerfectWindowExited() override { Text += ']'; }

    std::string Text;
};

TEST_F(ShotTest, TheTimingWindowsFollowOneAnotherAroundTheApex) {
    // Kept as a named object because the windows below are a reference into it.
    const ReturnShot drive = Return(Serve(ShotMode::Attack), ShotMode::Attack, Perfect);
    const ShotTimingWindows& windows = drive.TimingWindows.value();
    EXPECT_EQ(windows.Perfect->Start.StepNumber, drive.SimSummary.Apex.StepNumber - 5);
    EXPECT_EQ(windows.Perfect->End.StepNumber, drive.SimSummary.Apex.StepNumber + 6); // 6.5 goes to the even neighbour

    CueLog log;
    ReturnShotTimingTracker tracker(log);
    tracker.SetTimingWindows(windows, drive.SimSummary.Apex);
    // Runs one step past the end of play, since the change to OutOfPlay shows only there.
    for (int step = 0; step <= windows.InPlay.End.StepNumber + 1; ++step) {
        // A copy, taken before the step changes the tracker's current timing.
        const ReturnShotTimingStatus before = tracker.Current().Status;
        tracker.SimulationStepped(step);
        if (tracker.Current().Status != before) {
            log.Text += " " + std::string(EnumName(tracker.Current().Status));
        }
    }
    // The brackets stand before the names because the tracker gives its cue during the step, and
    // the loop adds the new status afterwards. The exclamation mark falls on the last early step,
    // just before the perfect window opens.
    EXPECT_EQ(log.Text, " Volley VeryEarly Early![ Perfect] Late VeryLate OutOfPlay");
    EXPECT_EQ(tracker.BallHit(), Timing::OutOfPlay);
    // The first hit uses up the timing, so a second one without a new shot finds None.
    EXPECT_EQ(tracker.BallHit(), Timing::None);
}

TEST_F(ShotTest, ASmashIsPerfectAcrossItsStrikeWindowAndAServeNeedsTwoBounces) {
    // A very early serve is smashable, which is what lets a plain attack become a smash.
    const ReturnShot smash =
        Return(Serve(ShotMode::Attack, ServeShotTiming::CreateForVeryEarly(false)), ShotMode::Attack, Perfect);
    // Stops the test here if the shot is not a smash, as the window checks below hold only for
    // one.
    ASSERT_EQ(smash.Type, Smash);
    const ShotTimingWindows& windows = smash.TimingWindows.value();
    EXPECT_EQ(windows.Perfect->Start, windows.Strike.Start);
    EXPECT_EQ(windows.Perfect->End, windows.Strike.End);
    EXPECT_FALSE(windows.Early || windows.Late);

    // The ball has no starting velocity, so it falls straight down and the summary holds a single
    // bounce, too few for a serve.
    const SimulationSummary dropped = SimulationSummaryCalculator::Calculate({{0, 1, -0.5f}, {}, Consts::GravityVector}, 1);
    EXPECT_THAT([&] { TimingWindowCalculator::Calculate(dropped, FastServe, BallLength::Long, 1, {}); },
                testing::ThrowsMessage<QdInvalidOperationException>(testing::HasSubstr("illegal serve: tableBounces=1")));
}

TEST_F(ShotTest, ALoggerThatTakesTheTimingWindowsIsToldTheShotsTypeLengthAndQuality) {
    // Made before the capture starts, so what is logged while this shot is created stays out of
    // it.
    const SimulationSummary flight = Return(Serve(ShotMode::Attack), ShotMode::Attack, Perfect).SimSummary;
    const Testing::LogCapture log({.Types = {&typeid(TimingWindowCalculator)}});
    TimingWindowCalculator::Calculate(flight, Drive, BallLength::Short, 0.75f, {});

    std::vector<std::string> told;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.Severity == LogSeverity::Info && entry.Message == "Calculating Timings for:") {
            for (const Arg& arg : entry.Args) {
                told.push_back(arg.Name + '=' + arg.AsString());
            }
        }
    }
    // Accepts further arguments and any order, so the entry can grow without breaking the test.
    EXPECT_THAT(told, testing::IsSupersetOf({"shotType=Drive", "isPro=False", "ballLength=Short", "quality=0.75"}));
}

TEST_F(ShotTest, AFallingTossIsGradedBandByBandAndCutIntoWindowsThatMeet) {
    constexpr ServeTimings Timings{.Early = 0.3f, .Perfect = 0.3f, .VeryLate = 0.1f};
    constexpr float Hand = Consts::BallServePos.y;
    // The ball rises by speed squared over twice 3.5. A speed of 1.87 gives about 0.5 above the
    // hand, and the 0.4 used for the low toss only about 0.023.
    const auto toss = [](float speed) {
        return ServeTossSimulationSummariser::Calculate({Consts::BallServePos, {0, speed, 0}, QdVector3{0, -3.5f, 0}});
    };
    const ServeTossSimulation high = toss(1.87f);

    CueLog log;
    ServeShotTimingTracker tracker(Timings, log);
    tracker.SimulationStarting();
    std::vector<std::string> grades;
    for (const ServeTossSimulationStep& step : high.Steps) {
        const ServeShotTimingStatus before = tracker.Current().Status;
        // Passes the height as a fraction, 0 at the hand and 1 at the greatest serve height.
        tracker.SimulationStepped(step, (step.Position.y - Hand) / Consts::BallServeMaxHeight);
        const ServeShotTiming& timing = tracker.Current();
        // One grade is stored for each step, so that the loop over the windows can look grades up
        // by step number.
        grades.push_back(EnumName(timing.Status));
        if (timing.Status != before) {
            log.Text += " " + grades.back();
        }
        if (timing.Status == ServeShotTimingStatus::Early) {
            EXPECT_THAT(timing.PerfectDeltaNorm, testing::AllOf(testing::Gt(0.0f), testing::Le(1.0f)));
        }
    }
    EXPECT_EQ(log.Text, " VeryEarly Early[ Perfect] VeryLate");
    // The rising part of the toss is not graded, and grading starts only once the apex is reached.
    EXPECT_EQ(grades.at(high.Apex.StepNumber - 1), "None");
    tracker.SimulationComleted();
    EXPECT_TRUE(tracker.Current().IsNone());

    // The bot's windows agree with the grades, and each begins where the one above it ends.
    const ServeTossTimingWindowCalculator calculator(Timings, {Hand, Hand + Consts::BallServeMaxHeight});
    const ServeTossTimingWindows windows = calculator.Calculate(high);
    // Empty for the first window, which must therefore begin at the apex.
    std::optional<ServeTossTimingWindow> above;
    for (const auto kind : {ServeTossTimingWindowKind::VeryEarly, ServeTossTimingWindowKind::Early,
                            ServeTossTimingWindowKind::Perfect, ServeTossTimingWindowKind::VeryLate}) {
        const ServeTossTimingWindow window = windows.TryGet(kind).value();
        EXPECT_EQ(window.Start, above ? above->End : high.Apex);
        // Starts one step in, because the step where two windows meet belongs to the upper one. A
        // window from step 10 to step 14 would be checked on steps 11 to 14.
        for (int step = window.Start.StepNumber + 1; step <= window.End.StepNumber; ++step) {
            EXPECT_EQ(grades.at(step), EnumName(kind)) << step;
        }
        above = window;
    }
    // With the first window starting at the apex and each next one where the last ended, this
    // shows that the windows cover the whole fall.
    EXPECT_EQ(windows.VeryLate->End, high.Steps.back());
    EXPECT_EQ(windows.GetForPos(high.Steps.at(windows.Perfect->MidStepNum()).Position.y)->Kind,
              ServeTossTimingWindowKind::Perfect);

    // This toss never rises out of the lowest band, so it has a VeryLate window only, starting at
    // its own apex.
    const ServeTossSimulation low = toss(0.4f);
    const ServeTossTimingWindows lowWindows = calculator.Calculate(low);
    EXPECT_FALSE(lowWindows.VeryEarly || lowWindows.Early || lowWindows.Perfect);
    EXPECT_EQ(lowWindows.VeryLate.value().Start, low.Apex);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Game

/*
 * Builds each serve type from a table of ranges, read at the serve's local quality. The target is
 * picked first, then the first bounce on the line towards it, and then the two legs that join
 * these points. Only the first leg is launched directly; the second leg and the second bounce
 * travel inside a bouncer, which applies them when the ball touches the table. The factories at
 * the end differ in table, stat and the arguments they override.
 */
#include "Game/Shots/Serves/ServeShotFactory.h"

#include "Game/Shots/Serves/ServeBallBouncer.h"
#include "Game/Shots/SmashAvailabilityTester.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

namespace Quandrel::Games::Vtx::Game {

namespace {

// The left value holds at quality 0 and the right one at quality 1. Here the second leg speeds up
// from 2.7 to 7, while the end steps of the timing shrink from 9 to 3.
constexpr ServeShotTable FastServe{
    .Bounce1ForceY = {3.5f, -2},
    .Bounce1Length = {-0.5f, -1.2f},
    .Bounce1Speed = {2.7f, 7},
    .Bounce2ForceY = {2, 2},
    .Bounce2Length = {1.2f, 1.1f},
    .Bounce2Time = {0.55f, 0.4f},
    .Bounce3Length = {1, 2},
    .StrikeSpeed = {4, 4},
    .TimingEndSteps = {9, 3},
    .TimingStartSteps = {8, 3},
};

constexpr ServeShotTable BackspinServe{
    .Bounce1ForceY = {7, 6},
    .Bounce1Length = {-1, -0.3f},
    .Bounce1Speed = {2.4f, 1.2f},
    .Bounce2ForceY = {6, 3},
    .Bounce2Length = {0.9f, 0.5f},
    .Bounce2Time = {0.65f, 0.47f},
    .Bounce3Length = {0.6f, 0.44f},
    .StrikeSpeed = {2, 4},
    .TimingEndSteps = {12, 8},
    .TimingStartSteps = {8, 4},
};

constexpr ServeShotTable ChopServe{
    .Bounce1ForceY = {7, 7},
    .Bounce1Length = {-0.79f, -0.5f},
    .Bounce1Speed = {2, 1.9f},
    .Bounce2ForceY = {4, 4.5f},
    .Bounce2Length = {1.3f, 1.0f},
    .Bounce2Time = {0.5f, 0.32f},
    .Bounce3Length = {0.6f, 0.1f},
    .StrikeSpeed = {2.6f, 4},
    .TimingEndSteps = {7, 1},
    .TimingStartSteps = {6, 0},
};

// Both ends of each range are equal, so quality cannot change this flight.
constexpr ServeShotTable SmashableServe{
    .Bounce1ForceY = {5, 5},
    .Bounce1Length = {-1, -1},
    .Bounce1Speed = {2.6f, 2.6f},
    .Bounce2ForceY = {2, 2},
    .Bounce2Length = {1.2f, 1.2f},
    .Bounce2Time = {0.65f, 0.65f},
    .Bounce3Length = {1, 1},
    .StrikeSpeed = {4, 4},
    .TimingEndSteps = {13, 13},
    .TimingStartSteps = {17, 17},
};

} // namespace

QdVector3 ServeShotFactory::GetServeRandomTarget(QdVector3 startPos, float widthMargin, float lengthMin, float lengthMax,
                                                 Mishit mishit) {
    constexpr float OwnSideReach = 0.2f; // serves go mostly across the table
    const float halfWidth = UsableHalfWidth(widthMargin);
    // From negative x the target lies between -0.2 and the positive limit, so it may stay at most
    // 0.2 on the server's own side of the centre line. From elsewhere the range is mirrored.
    const float x = startPos.x < 0 ? QdRandom::Range(-OwnSideReach, halfWidth) : QdRandom::Range(-halfWidth, OwnSideReach);
    return GetTarget(startPos, x, lengthMin, lengthMax, mishit);
}

QdVector3 ServeShotFactory::GetBounce1Pos(QdVector3 startPos, QdVector3 endPos, float length) {
    const QdVector3 path = endPos - startPos;
    // The inner quotient is the slope z per x. From x 0.4, z -1.6 to x -0.4, z 1.2 it is 2.8 /
    // -0.8 = -3.5. For a length of -0.9 the offset is -0.7 / -3.5 = 0.2, which puts the bounce at
    // x 0.2.
    const float offset = Over(startPos.z - length, Over(path.z, path.x));
    return {startPos.x - offset, Consts::TableTopTarget, length};
}

ServeShot ServeShotFactory::CreateServeShot(ShotType type, const ServeShotTable& table, const CharStat& stat,
                                            const ServeShotArgs& args, std::optional<float> globalQualityThreshold) {
    ServeShot shot{{.Type = type,
                    .RequestedMode = args.RequestedMode,
                    .HitTiming = GetShotTiming(args.Timing),
                    .Mishit = args.Mishit,
                    .IsBoosted = args.IsBoosted},
                   args.Timing,
                   args.Meta};

    // Quality is taken after the shot is built because it also writes into the shot's own copy of
    // the meta.
    const ShotQuality quality = GetQuality({.Stat = stat, .GlobalThreshold = globalQualityThreshold, .IsBoosted = args.IsBoosted},
                                           args.Execution, args.HealthMult, shot.Meta);
    const float q = quality.Local;
    // Mirrors the table's z values for the server's half. From negative z a fast serve of quality
    // 1 bounces at -1.2 and aims at 1.1; from positive z it bounces at 1.2 and aims at -1.1.
    const float side = -SignF(args.StartPos.z);

    const float length = Denorm(q, table.Bounce2Length) * side;
    // Equal minimum and maximum fix the length, so chance decides only x. A target given in the
    // arguments is used as it stands, without being moved for a mishit.
    const QdVector3 target = args.Target ? *args.Target : GetServeRandomTarget(args.StartPos, 0.1f, length, length, args.Mishit);
    const QdVector3 firstBounce = GetBounce1Pos(args.StartPos, target, Denorm(q, table.Bounce1Length) * side);

    const FlightArgs firstLeg(args.StartPos, firstBounce, Denorm(q, table.StrikeSpeed), {});
    const FlightArgs secondLeg = ValidateFlightArgs(
        {firstBounce, target, Denorm(q, table.Bounce1Speed), {0, Denorm(q, table.Bounce1ForceY), 0}}, TableMargin, TableMargin);
    // The second leg starts with the velocity and acceleration that validation returned, so a
    // repair there reaches the simulated flight.
    const ServeBallBouncerFactory bouncerFactory(ServeBallBouncer({
        .Bounce1Acceleration = secondLeg.Acceleration,
        .Bounce1Velocity = secondLeg.Velocity,
        .Bounce2Force = {0, Denorm(q, table.Bounce2ForceY), 0},
        .Bounce2Time = Denorm(q, table.Bounce2Time),
        .Bounce3Length = Denorm(q, table.Bounce3Length),
    }));
    // Type and mishit must be set by now, since the launch reads both. The apex used below exists
    // only after it.
    Launch(shot, firstLeg, bouncerFactory, q, {Denorm(q, table.TimingStartSteps), Denorm(q, table.TimingEndSteps)});

    // The global quality is recorded, although the local one shaped the flight. They differ only
    // for a type with a threshold.
    shot.Quality = quality.Global;
    // The speed after the first bounce counts as the serve's speed, not that of the strike.
    shot.Speed = secondLeg.Speed;
    shot.IsSmashable = SmashAvailabilityTester::IsAvailable(shot.SimSummary.Apex.Position);
    shot.Meta.Bounce2Pos = target;
    return shot;
}

ServeShot FastServeShotFactory::Create(const ServeShotArgs& args) {
    return CreateServeShot(ShotType::FastServe, FastServe, args.Stats.SmashPower, args);
}

ServeShot BackspinServeShotFactory::Create(ServeShotArgs args) {
    // The argument is a copy, so clearing the boost does not touch the caller's.
    args.IsBoosted = false;
    return CreateServeShot(ShotType::BackspinServe, BackspinServe, args.Stats.Backspin, args);
}

ServeShot ChopServeShotFactory::Create(const ServeShotArgs& args) {
    return CreateServeShot(ShotType::ChopServe, ChopServe, args.Stats.Backspin, args, GlobalQualityThreshold);
}

ServeShot SmashableServeShotFactory::Create(ServeShotArgs args) {
    // With no execution and no boost the quality is 0. Clearing the mishit keeps the target on the
    // table and gives the receiver timing windows.
    args.Execution = 0;
    args.IsBoosted = false;
    args.Mishit = Mishit::None;
    return CreateServeShot(ShotType::SmashableServe, SmashableServe, args.Stats.SmashPower, args);
}

} // namespace Quandrel::Games::Vtx::Game

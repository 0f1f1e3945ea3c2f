/*
 * Picks where a return should land and turns that aim into a finished shot. The target pickers
 * settle a sideways position and a length, then let the mishit move the result. A shot from
 * `Begin` passes through `CreateFromTable`, which reads spin and speed from the table, to the last
 * `CreateReturnShot`, which launches it. The attack zones are shared static state, so a change to
 * their chances carries over to later shots.
 */
#include "Game/Shots/Returns/ReturnShotFactory.h"

#include "Game/Shots/Returns/ReturnBallBouncers.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

float LimitWidth(float x, float halfWidth) {
    return std::min(std::abs(x), halfWidth) * SignF(x);
}

} // namespace

// The strips adjoin, and their chances sum to 1 at either end of quality: 0.7 + 0.25 + 0.05 at 0,
// and 0 + 0.1 + 0.9 at 1.
constinit ReturnShotFactory::AttackZone ReturnShotFactory::attackZone1{.Probability = {0.7f, 0}, .Width = {0, 0.22083332f}};
constinit ReturnShotFactory::AttackZone ReturnShotFactory::attackZone2{.Probability = {0.25f, 0.1f},
                                                                       .Width = {0.22083332f, 0.44166663f}};
constinit ReturnShotFactory::AttackZone ReturnShotFactory::attackZone3{.Probability = {0.05f, 0.9f},
                                                                       .Width = {0.44166663f, MaxTargetWidth}};

// The new chances have to sum to 1 at a given quality, since `PickZone` gives the outer zone
// whatever the other two leave.
void ReturnShotFactory::TempConfigureProbabilities(FClosedInterval zone1, FClosedInterval zone2, FClosedInterval zone3) {
    attackZone1.Probability = zone1;
    attackZone2.Probability = zone2;
    attackZone3.Probability = zone3;
}

QdVector3 ReturnShotFactory::GetRandomTarget(QdVector3 startPos, float widthMargin, float lengthMin, float lengthMax,
                                             Mishit mishit) {
    const float halfWidth = UsableHalfWidth(widthMargin);
    return GetTarget(startPos, QdRandom::Range(-halfWidth, halfWidth), lengthMin, lengthMax, mishit);
}

QdVector3 ReturnShotFactory::GetRandomTarget_Attacking(float tacticsStat, float quality, bool isBoosted, QdVector3 startPos,
                                                       float lengthMin, float lengthMax, Mishit mishit) {
    // The chance of playing across falls from 1 at tactics 0 to 0.5 at tactics 1.
    const bool playsAcross = QdRandom::Bool(1 - 0.5f * tacticsStat);
    const int side = playsAcross ? -Sign(startPos.x) : Sign(startPos.x);
    return GetRandomTarget_InZone(isBoosted ? attackZone3 : PickZone(quality), startPos, lengthMin, lengthMax, mishit, side);
}

QdVector3 ReturnShotFactory::GetRandomTarget_OpponentAware(std::optional<QdVector3> opponentPos, const CharStat& tacticsStat,
                                                           float quality, bool isBoosted, QdVector3 startPos, float lengthMin,
                                                           float lengthMax, Mishit mishit) {
    constexpr float OffCentre = 0.35f;
    const float tactics = isBoosted ? tacticsStat.Boosted : tacticsStat.Current;
    // With tactics of 0.6, an opponent at x 0.5 is played away from six times in ten, towards
    // negative x; one at 0.3 counts as central and leads to the attacking choice below.
    if (opponentPos && QdRandom::Bool(tactics) && std::abs(opponentPos->x) > OffCentre) {
        return GetRandomTarget_InZone(attackZone3, startPos, lengthMin, lengthMax, mishit, -Sign(opponentPos->x));
    }
    return GetRandomTarget_Attacking(tactics, quality, isBoosted, startPos, lengthMin, lengthMax, mishit);
}

QdVector3 ReturnShotFactory::GetRandomTarget_ConstrainedWidth(QdVector3 startPos, float widthMargin, float widthRange,
                                                              float lengthMin, float lengthMax, Mishit mishit) {
    const float x = startPos.x + QdRandom::Range(-widthRange, widthRange);
    return GetTarget(startPos, LimitWidth(x, UsableHalfWidth(widthMargin)), lengthMin, lengthMax, mishit);
}

QdVector3 ReturnShotFactory::GetRandomTarget_Reflecting(QdVector3 startPos, QdVector3 incomingHitPos, float widthMargin,
                                                        float lengthMin, float lengthMax, Mishit mishit) {
    const QdVector3 path = incomingHitPos - startPos;
    // Drawn before x, because the sideways position on a slanted line depends on how far the ball
    // travels.
    const float length = QdRandom::Range(lengthMin, lengthMax);
    // Extends the line to the target's depth. From x 0.2, z -1.5 through a hit at x 0.5, z -0.5, a
    // length of 1 means 2.5 travelled along z, so x = 0.2 + 2.5 * 0.3 = 0.95 before the limit.
    const float x = startPos.x + Over((std::abs(startPos.z) + length) * SignF(path.z), Over(path.z, path.x));

    const QdVector3 target{LimitWidth(x, Consts::TableWidthDiv2 - widthMargin), Consts::TableTopTarget, length};
    return GetTargetRespectingMishit(target.OppositeZSignFrom(startPos), mishit, startPos);
}

QdVector3 ReturnShotFactory::GetRandomTarget_InZone(const AttackZone& zone, QdVector3 startPos, float lengthMin, float lengthMax,
                                                    Mishit mishit, int sideMult) {
    const float x = QdRandom::Range(zone.Width.Min, zone.Width.Max) * static_cast<float>(sideMult);
    return GetTarget(startPos, x, lengthMin, lengthMax, mishit);
}

const ReturnShotFactory::AttackZone& ReturnShotFactory::PickZone(float quality) {
    // One draw decides among all three zones: with the initial chances at quality 0, below 0.7 is
    // the inner, below 0.95 the middle and the rest the outer.
    const float draw = QdRandom::Range(0.0f, 1.0f);
    const float inner = attackZone1.GetProbabilityFor(quality);
    if (draw < inner) {
        return attackZone1;
    }
    return draw < inner + attackZone2.GetProbabilityFor(quality) ? attackZone2 : attackZone3;
}

QdVector3 ReturnShotFactory::GetSpinForce(float force, float sideForce, QdVector3 startPos, QdVector3 endPos) {
    if (std::abs(sideForce) < 0.00001f || Sign(startPos.x) == Sign(endPos.x)) {
        return {0, force, 0};
    }

    constexpr float RightAngle = 1.5707965f;
    const QdVector3 path = endPos - startPos;
    const float angle = Atan(Over(path.x, path.z));
    // The sideways push grows with the angle of the path and is full from 45 degrees on. A path 1
    // across and 2.5 along has an angle of about 0.38, which gives about 0.48 of the side force.
    const float crossing = std::min(1.0f, 2 * std::abs(angle / RightAngle));
    return {crossing * sideForce * SignF(path.x), force, -0.5f * sideForce};
}

// Quality, hit timing, speed and target position follow later, in the last `CreateReturnShot`.
ReturnShot ReturnShotFactory::Begin(ShotType type, const ReturnShotArgs& args) {
    ReturnShot shot;
    shot.Type = type;
    shot.RequestedMode = args.RequestedMode;
    shot.Mishit = args.Mishit;
    shot.StartPos = args.StartPos;
    shot.Timing = args.Timing;
    shot.IncomingShot = args.IncomingShot;
    shot.Meta = args.Meta;
    return shot;
}

ReturnShot ReturnShotFactory::CreateFromTable(ReturnShot shot, ShotQuality quality, const ReturnShotTable& table,
                                              QdVector3 target) {
    const float q = quality.Local;
    // `shot` is moved from below, so its start position has to be read before that.
    const QdVector3 spinForce = GetSpinForce(Denorm(q, table.Force), Denorm(q, table.SideSpinForce), shot.StartPos, target);
    const FlightArgs aimed(shot.StartPos, target, Denorm(q, table.Speed), spinForce);
    return CreateReturnShot(std::move(shot), quality, table, aimed, FlightRepair{.Margin = TableMargin});
}

ReturnShot ReturnShotFactory::CreateReturnShot(ReturnShot shot, ShotQuality quality, const ReturnShotTable& table,
                                               const FlightArgs& strikeArgs, std::optional<FlightRepair> repair) {
    const float q = quality.Local;
    const AbsoluteReturnBallBouncerFactory bouncerFactory(
        {Denorm(q, table.BounceForce), Denorm(q, table.BounceLength), Denorm(q, table.BounceTime)});
    const PerfectWindowShape perfectWindow{Denorm(q, table.TimingStartSteps), Denorm(q, table.TimingEndSteps),
                                           Denorm(q, table.TimingApexOffset)};
    return CreateReturnShot(std::move(shot), quality, strikeArgs, bouncerFactory, perfectWindow, repair);
}

ReturnShot ReturnShotFactory::CreateReturnShot(ReturnShot shot, ShotQuality quality, const FlightArgs& strikeArgs,
                                               const IBallBouncerFactory& bouncerFactory, PerfectWindowShape perfectWindow,
                                               std::optional<FlightRepair> repair) {
    shot.Quality = quality.Global;
    shot.IsMiniBoosted = quality.IsMiniBoosted;
    shot.HitTiming = GetShotTiming(shot.Timing);
    // A repair may change the speed or the end position, so the shot must record the arguments
    // that come back. Without a repair they stay equal to `strikeArgs`.
    FlightArgs launched = strikeArgs;
    if (repair) {
        launched = LaunchValid(shot, strikeArgs, *repair, bouncerFactory, quality.Local, perfectWindow);
    } else {
        Launch(shot, strikeArgs, bouncerFactory, quality.Local, perfectWindow);
    }
    shot.Speed = launched.Speed;
    shot.Meta.TargetPos = launched.EndPos;
    return shot;
}

} // namespace Quandrel::Games::Vtx::Game

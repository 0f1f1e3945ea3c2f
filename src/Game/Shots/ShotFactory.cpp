/*
 * Supplies the steps that serves and returns share on the way from stats to a finished shot.
 * Quality comes from stat, execution and health, unless a boost overrides them. Targets are placed
 * on the opposite half and then moved if a mishit demands it. A launch simulates the flight, with
 * or without repair, and ends in one completing step that stores the flight and derives ball
 * length and timing windows from it.
 */
#include "Game/Shots/ShotFactory.h"

#include "Game/Physics/SimulationSummaryCalculator.h"
#include "Game/Shots/BallLengthCalculator.h"
#include "Game/Shots/ShotHelpers.h"
#include "Game/Shots/ShotValidityAdjuster.h"
#include "Game/Shots/ShotValidityCalculator.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// A stat of 0.7 counts as 0.84; one of 0.9 would reach 1.08 and is capped at 1.
constexpr float MegaShotStatMult = 1.2f;

// The first matching case wins. A boost ignores execution and health, so an early boosted hit gets
// the full boosted stat, and a mega shot with it gets 1. Without a boost, execution 0.6, full
// health and a stat of 0.8 give 0.48.
ShotQuality GetGlobalQuality(const ShotQualityArgs& args, float execution, float healthMult) {
    if (args.IsBoosted) {
        return ShotQuality::Of(args.IsMegaShot ? 1 : args.Stat.Boosted);
    }
    if (args.IsMegaShot) {
        return ShotQuality::Of(execution * healthMult * std::min(1.0f, args.Stat.Current * MegaShotStatMult));
    }
    if (args.MiniBoostStat) {
        // A mini boost also skips execution and health, but ranks below a boost and a mega shot.
        return {.Global = *args.MiniBoostStat, .Local = *args.MiniBoostStat, .IsMiniBoosted = true};
    }
    return ShotQuality::Of(execution * healthMult * args.Stat.Current);
}

float RandomOvershoot() {
    return QdRandom::Range(0.1f, 0.4f);
}

} // namespace

ShotQuality ShotFactory::GetQuality(const ShotQualityArgs& args, float execution, float healthMult, ShotMeta& meta) {
    meta.Stat = args.Stat;
    ShotQuality quality = GetGlobalQuality(args, execution, healthMult);
    // Without a threshold, local and global quality stay equal and the meta keeps its previous
    // quality fields.
    if (args.GlobalThreshold) {
        quality.Local = GetLocalQuality(quality.Global, *args.GlobalThreshold);
        meta.Quality_Global = quality.Global;
        meta.Quality_Local = quality.Local;
    }
    return quality;
}

float ShotFactory::GetLocalQuality(float global, float threshold) {
    // With a threshold of 0.15, a global quality of 0.575 becomes 0.425 / 0.85 = 0.5. Anything at
    // or below the threshold becomes 0.
    return std::clamp(Over(std::max(global - threshold, 0.0f), 1 - threshold), 0.0f, 1.0f);
}

QdVector3 ShotFactory::GetTargetRespectingMishit(QdVector3 target, Mishit mishit, QdVector3 startPos) {
    switch (mishit.Outcome) {
    case Outcome::Net: return ForceIntoNet(startPos, target);
    case Outcome::Wide: return ForceWide(target);
    case Outcome::Long: return ForceLong(target);
    default: return target;
    }
}

QdVector3 ShotFactory::ForceIntoNet(QdVector3 startPos, QdVector3 target) {
    constexpr float MaxX = 0.68625f;
    const float height = Consts::TableTopTarget + QdRandom::Range(0.03f, 0.1025f);
    // A z limit of 0 puts the point in the plane of the net, on the line to the target, with x
    // held within `MaxX`. The height is then replaced by a random one slightly above the table.
    return ShotHelpers::Vector2DProjection(startPos, target, MaxX, 0).SetY(height);
}

QdVector3 ShotFactory::ForceLong(QdVector3 target) {
    // Keeps the target's half and lands 0.1 to 0.4 beyond the end of the table, so the target must
    // already be on the receiver's side.
    return target.SetZ(SignF(target.z) * (Consts::TableFar + RandomOvershoot()));
}

QdVector3 ShotFactory::ForceWide(QdVector3 target) {
    return target.SetX(SignF(target.x) * (Consts::TableRight + RandomOvershoot()));
}

ShotTiming ShotFactory::GetShotTiming(const ReturnShotTiming& timing) {
    switch (timing.Status) {
    case ReturnShotTimingStatus::VeryEarly: return ShotTiming::VeryEarly;
    case ReturnShotTimingStatus::Early: return ShotTiming::Early;
    case ReturnShotTimingStatus::Perfect: return ShotTiming::Perfect;
    case ReturnShotTimingStatus::Late: return ShotTiming::Late;
    case ReturnShotTimingStatus::VeryLate: return ShotTiming::VeryLate;
    default: return ShotTiming::None;
    }
}

// Serves have no status for merely late, so `Late` is never returned here.
ShotTiming ShotFactory::GetShotTiming(const ServeShotTiming& timing) {
    switch (timing.Status) {
    case ServeShotTimingStatus::VeryEarly: return ShotTiming::VeryEarly;
    case ServeShotTimingStatus::Early: return ShotTiming::Early;
    case ServeShotTimingStatus::Perfect: return ShotTiming::Perfect;
    case ServeShotTimingStatus::VeryLate: return ShotTiming::VeryLate;
    default: return ShotTiming::None;
    }
}

FlightArgs ShotFactory::ValidateFlightArgs(const FlightArgs& flightArgs, float farMargin, float rightMargin) {
    // The margins shrink the permitted area: with 0.03 the flight has to land at least that far
    // inside the lines.
    return ShotValidityAdjuster::Adjust(flightArgs, {Consts::TableRight - rightMargin, Consts::TableFar - farMargin});
}

float ShotFactory::UsableHalfWidth(float widthMargin) {
    // The cap on the margin leaves at least 0.1 on either side of the centre line, however large a
    // margin is asked for.
    return Consts::TableWidthDiv2 - std::min(widthMargin, MaxTargetWidth);
}

QdVector3 ShotFactory::GetTarget(QdVector3 startPos, float x, float lengthMin, float lengthMax, Mishit mishit) {
    const QdVector3 target{x, Consts::TableTopTarget, QdRandom::Range(lengthMin, lengthMax)};
    // The half is chosen before the mishit is applied, because a long ball is pushed outwards by
    // the sign of its z.
    return GetTargetRespectingMishit(target.OppositeZSignFrom(startPos), mishit, startPos);
}

void ShotFactory::Launch(Shot& shot, const FlightArgs& strikeArgs, const IBallBouncerFactory& bouncerFactory, float localQuality,
                         PerfectWindowShape perfectWindow) {
    Complete(shot, strikeArgs, Fly(shot, strikeArgs, bouncerFactory), localQuality, perfectWindow);
}

// Nearly every aimed flight is valid as it is: flying it whole at once spares the check its own flight to the first bounce.
FlightArgs ShotFactory::LaunchValid(Shot& shot, const FlightArgs& aimed, FlightRepair repair,
                                    const IBallBouncerFactory& bouncerFactory, float localQuality,
                                    PerfectWindowShape perfectWindow) {
    SimulationSummary flight = Fly(shot, aimed, bouncerFactory);
    FlightArgs launched = aimed;
    // The simulated flight itself serves as the check, so a valid one is kept and not flown again.
    if (!ShotValidityCalculator::ShowsValid(aimed, flight)) {
        try {
            launched = ValidateFlightArgs(aimed, repair.Margin, repair.Margin);
        } catch (const std::exception&) {
            // Without a handler the fault goes on to the caller, and the shot has not been
            // completed.
            if (!repair.MishitOf) {
                throw;
            }
            // `launched` still equals `aimed` here, so the first flight stands. Setting the mishit
            // before completion keeps the shot from getting timing windows.
            shot.Mishit = repair.MishitOf(std::current_exception());
        }
        // Only a repair that changed something makes the first simulation stale.
        if (!(launched == aimed)) {
            flight = Fly(shot, launched, bouncerFactory);
        }
    }
    Complete(shot, launched, std::move(flight), localQuality, perfectWindow);
    return launched;
}

SimulationSummary ShotFactory::Fly(const Shot& shot, const FlightArgs& strikeArgs, const IBallBouncerFactory& bouncerFactory) {
    // A serve first bounces on the server's own half, so it needs one bounce more to cover the
    // same part of the flight.
    const int maxBounces = shot.Type.IsServe() ? 3 : 2;
    return SimulationSummaryCalculator::Calculate(strikeArgs.ToStartArgs(&bouncerFactory), maxBounces);
}

// The order is binding: ball length is read from the stored flight, and the timing windows need
// both. For a mishit the windows are left as they were, which is empty on a new shot.
void ShotFactory::Complete(Shot& shot, const FlightArgs& strikeArgs, SimulationSummary flight, float localQuality,
                           PerfectWindowShape perfectWindow) {
    shot.StartPos = strikeArgs.StartPos;
    shot.SimSummary = std::move(flight);
    shot.BallLength = BallLengthCalculator::Get(shot.Type, shot.SimSummary);
    if (!shot.IsMishit()) {
        shot.TimingWindows =
            TimingWindowCalculator::Calculate(shot.SimSummary, shot.Type, shot.BallLength, localQuality, perfectWindow);
    }
}

} // namespace Quandrel::Games::Vtx::Game

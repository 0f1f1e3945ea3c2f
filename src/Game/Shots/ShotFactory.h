#pragma once

#include "Game/Physics/BallBouncer.h"
#include "Game/Shots/FlightArgs.h"
#include "Game/Shots/Shot.h"
#include "Game/Shots/Timings/TimingWindowCalculator.h"

#include <exception>
#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// How good a shot is, from 0 to 1. `Local` stretches the range above its type's threshold over 0 to 1 again.
struct ShotQuality {
    float Global = 0;
    float Local = 0;
    bool IsMiniBoosted = false;

    static ShotQuality Of(float quality) { return {quality, quality}; }
};

/// What decides a shot's quality besides the execution and health in its meta.
struct ShotQualityArgs {
    CharStat Stat;
    std::optional<float> GlobalThreshold;
    bool IsBoosted = false;
    bool IsMegaShot = false;
    std::optional<float> MiniBoostStat;
};

/// How a launch repairs a flight that does not land on the far half as aimed.
struct FlightRepair {
    float Margin = 0; ///< Within which `ValidateFlightArgs` repairs it.
    /// Without one, a fault that cannot be repaired is thrown; with one, the shot is launched as aimed and this names its
    /// mishit.
    Mishit (*MishitOf)(const std::exception_ptr& fault) = nullptr;
};

/// The rules that the factories of serves and returns share: quality, aiming a mishit, and completing a shot from its launch.
class ShotFactory {
public:
    /// Records the stat in `meta`, and with a threshold both qualities too.
    static ShotQuality GetQuality(const ShotQualityArgs& args, float execution, float healthMult, ShotMeta& meta);
    static float GetLocalQuality(float global, float threshold);

    static QdVector3 GetTargetRespectingMishit(QdVector3 target, Mishit mishit, QdVector3 startPos);
    static QdVector3 ForceIntoNet(QdVector3 startPos, QdVector3 target);
    static QdVector3 ForceLong(QdVector3 target);
    static QdVector3 ForceWide(QdVector3 target);

    static ShotTiming GetShotTiming(const ReturnShotTiming& timing);
    static ShotTiming GetShotTiming(const ServeShotTiming& timing);

    /// The flight, repaired if need be so that it lands within the margins. Throws `InvalidShotException`.
    static FlightArgs ValidateFlightArgs(const FlightArgs& flightArgs, float farMargin, float rightMargin);

protected:
    static constexpr float TableMargin = 0.03f;
    static constexpr float MaxTargetWidth = Consts::TableWidthDiv2 - 0.1f;

    /// How far from the centre line a target may lie.
    static float UsableHalfWidth(float widthMargin);

    /// A target on the far half at `x` and a random length within the range, moved as the mishit demands.
    static QdVector3 GetTarget(QdVector3 startPos, float x, float lengthMin, float lengthMax, Mishit mishit);

    /// Fills in the flight of a shot whose type and mishit are set, and all that is read off it.
    static void Launch(Shot& shot, const FlightArgs& strikeArgs, const IBallBouncerFactory& bouncerFactory, float localQuality,
                       PerfectWindowShape perfectWindow);

    /// As `Launch`, along `aimed` as `ValidateFlightArgs` repairs it, and gives what it launched along. Throws
    /// `InvalidShotException` unless the repair names the mishit of a fault.
    static FlightArgs LaunchValid(Shot& shot, const FlightArgs& aimed, FlightRepair repair,
                                  const IBallBouncerFactory& bouncerFactory, float localQuality,
                                  PerfectWindowShape perfectWindow);

private:
    static SimulationSummary Fly(const Shot& shot, const FlightArgs& strikeArgs, const IBallBouncerFactory& bouncerFactory);
    static void Complete(Shot& shot, const FlightArgs& strikeArgs, SimulationSummary flight, float localQuality,
                         PerfectWindowShape perfectWindow);
};

} // namespace Quandrel::Games::Vtx::Game

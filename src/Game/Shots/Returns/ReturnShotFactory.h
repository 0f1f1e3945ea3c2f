#pragma once

#include "Game/Shots/ShotFactory.h"
#include "Quandrel.Core/Math/Intervals.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <array>
#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// What a return factory is asked to make. Each factory reads what its shot type has a use for.
struct ReturnShotArgs {
    float Execution = 1;
    float HealthMult = 1;
    const IReturnShotAbility& Ability;
    QdVector3 StartPos;
    ShotMode RequestedMode = ShotMode::None;
    const ShotSummary& IncomingShot;
    ReturnShotMeta Meta;
    bool IsBoosted = false;
    bool IsMegaShot = false;
    std::optional<float> MiniBoostStat; ///< The raised stat of a shot that continues a run.
    ReturnShotTiming Timing;
    std::optional<QdVector3> OpponentPos;
    std::optional<QdVector3> Target; ///< Without one the factory picks its own.
    Game::Mishit Mishit;
};

/// The flight of a return type, each value from quality 0 to quality 1.
struct ReturnShotTable {
    FClosedInterval BounceForce;  ///< Lift from spin after the bounce.
    FClosedInterval BounceLength; ///< Metres covered after the bounce...
    FClosedInterval BounceTime;   ///< ...in this many seconds.
    FClosedInterval Force;        ///< Lift from spin before the bounce.
    FClosedInterval SideSpinForce;
    FClosedInterval Speed;
    FClosedInterval TargetLength; ///< The target's distance from the net.
    IClosedInterval TimingApexOffset;
    IClosedInterval TimingEndSteps;
    IClosedInterval TimingStartSteps;
};

/// What every return is made of: a target, a spin force, a validated flight and the receiver's timing windows.
class ReturnShotFactory : public ShotFactory {
public:
    /// A strip of the table at some distance from the centre line, and the chance by quality of aiming into it.
    struct AttackZone {
        FClosedInterval Probability;
        FClosedInterval Width;

        float GetProbabilityFor(float quality) const { return Denorm(quality, Probability); }
    };

    /// Replaces the chances of the inner, middle and outer zone.
    static void TempConfigureProbabilities(FClosedInterval zone1, FClosedInterval zone2, FClosedInterval zone3);

    // All targets lie on the far half, within the given distances from the net, and are then moved as the mishit demands.

    /// Anywhere across the table.
    static QdVector3 GetRandomTarget(QdVector3 startPos, float widthMargin, float lengthMin, float lengthMax, Mishit mishit);

    /// Wider with better quality; poor tactics always play across the table.
    static QdVector3 GetRandomTarget_Attacking(float tacticsStat, float quality, bool isBoosted, QdVector3 startPos,
                                               float lengthMin, float lengthMax, Mishit mishit);

    /// With good tactics, away from an opponent who has been drawn to one side.
    static QdVector3 GetRandomTarget_OpponentAware(std::optional<QdVector3> opponentPos, const CharStat& tacticsStat,
                                                   float quality, bool isBoosted, QdVector3 startPos, float lengthMin,
                                                   float lengthMax, Mishit mishit);

    /// Roughly straight ahead.
    static QdVector3 GetRandomTarget_ConstrainedWidth(QdVector3 startPos, float widthMargin, float widthRange, float lengthMin,
                                                      float lengthMax, Mishit mishit);

    /// Back along the line on which the ball came.
    static QdVector3 GetRandomTarget_Reflecting(QdVector3 startPos, QdVector3 incomingHitPos, float widthMargin, float lengthMin,
                                                float lengthMax, Mishit mishit);

    static QdVector3 GetRandomTarget_InZone(const AttackZone& zone, QdVector3 startPos, float lengthMin, float lengthMax,
                                            Mishit mishit, int sideMult);

    /// Side spin bends only a flight that crosses the centre line.
    static QdVector3 GetSpinForce(float force, float sideForce, QdVector3 startPos, QdVector3 endPos);

protected:
    /// A return of this type as yet without quality or flight.
    static ReturnShot Begin(ShotType type, const ReturnShotArgs& args);

    /// Flies the shot to the target with the spin, speed and bounce that the table gives at its quality.
    static ReturnShot CreateFromTable(ReturnShot shot, ShotQuality quality, const ReturnShotTable& table, QdVector3 target);

    /// Along `strikeArgs` as they are, or, with a repair, along them as `ValidateFlightArgs` repairs them within its margin.
    static ReturnShot CreateReturnShot(ReturnShot shot, ShotQuality quality, const ReturnShotTable& table,
                                       const FlightArgs& strikeArgs, std::optional<FlightRepair> repair = std::nullopt);
    static ReturnShot CreateReturnShot(ReturnShot shot, ShotQuality quality, const FlightArgs& strikeArgs,
                                       const IBallBouncerFactory& bouncerFactory, PerfectWindowShape perfectWindow,
                                       std::optional<FlightRepair> repair = std::nullopt);

private:
    static const AttackZone& PickZone(float quality);

    static AttackZone attackZone1;
    static AttackZone attackZone2;
    static AttackZone attackZone3;
};

} // namespace Quandrel::Games::Vtx::Game

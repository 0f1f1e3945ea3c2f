/*
 * Builds the return for each shot type. A factory begins the shot, settles its quality, picks a
 * target and has the flight made. The lob and the smash work out their own launch and call
 * CreateReturnShot; the others leave that to CreateFromTable with the table of their type. A
 * target in the args takes the place of the random choice in every factory, and where a factory
 * copies a boost flag it does so before rating the shot.
 */
#include "Game/Shots/Returns/ReturnShotFactories.h"

#include "Game/Shots/Returns/ReturnBallBouncers.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// In these tables a pair runs from the value at quality 0 to the value at quality 1, so the first
// may be the larger: a chop aims at length 1.3 at its worst and at 1.0 at its best.
constexpr ReturnShotTable Chop{
    .BounceForce = {4, 5.5f},
    .BounceLength = {0.6f, 0.1f},
    .BounceTime = {0.5f, 0.33f},
    .Force = {8, 8},
    .SideSpinForce = {3, 3},
    .Speed = {2.7f, 2.7f},
    .TargetLength = {1.3f, 1.0f},
    .TimingEndSteps = {10, 1},
    .TimingStartSteps = {3, 0},
};

constexpr ReturnShotTable Drive{
    .BounceForce = {3.34f, -1},
    .BounceLength = {1.1f, 1.6f},
    .BounceTime = {0.6f, 0.32f},
    .Force = {5, 5},
    .SideSpinForce = {6, 18},
    .Speed = {4, 9},
    .TargetLength = {0.8f, 1.2f},
    .TimingEndSteps = {12, 1},
    .TimingStartSteps = {10, 0},
};

constexpr ReturnShotTable Flip{
    .BounceForce = {0, 3},
    .BounceLength = {1.2f, 0.9f},
    .BounceTime = {0.33f, 0.28f},
    .Force = {2, -5},
    .Speed = {7, 10},
    .TargetLength = {0.9f, 1.3f},
    .TimingEndSteps = {5, 1},
    .TimingStartSteps = {5, 1},
};

// Has no speed or target length, because the lob's factory works out both. Its pairs hold equal
// values, as a lob is always played at quality 0.
constexpr ReturnShotTable Lob{
    .BounceForce = {0, 0},
    .BounceLength = {1, 1},
    .BounceTime = {0.65f, 0.65f},
    .Force = {4, 4},
    .SideSpinForce = {2.5f, 2.5f},
    .TimingEndSteps = {16, 16},
    .TimingStartSteps = {11, 11},
};

constexpr ReturnShotTable LongPush{
    .BounceForce = {5, 3},
    .BounceLength = {0.6f, 0.4f},
    .BounceTime = {0.65f, 0.42f},
    .Force = {5, 7},
    .SideSpinForce = {7, 7},
    .Speed = {3, 3},
    .TargetLength = {0.7f, 0.4f},
    .TimingEndSteps = {18, 9},
    .TimingStartSteps = {11, 5},
};

// Has no target length, because a loop takes its depth from the limits for deep balls below.
constexpr ReturnShotTable Loop{
    .BounceForce = {1, -5},
    .BounceLength = {2, 1.3f},
    .BounceTime = {0.35f, 0.2f},
    .Force = {3, -2},
    .SideSpinForce = {4, 9},
    .Speed = {4.5f, 6.5f},
    .TimingApexOffset = {0, 3},
    .TimingEndSteps = {5, 1},
    .TimingStartSteps = {5, 0},
};

constexpr ReturnShotTable Push{
    .BounceForce = {5, 3},
    .BounceLength = {0.6f, 0.4f},
    .BounceTime = {0.65f, 0.42f},
    .Force = {5, 7},
    .SideSpinForce = {2, 3},
    .Speed = {2.5f, 2.5f},
    .TargetLength = {0.7f, 0.45f},
    .TimingEndSteps = {18, 9},
    .TimingStartSteps = {11, 5},
};

// Equal pairs again, for a short drive is also played at quality 0.
constexpr ReturnShotTable ShortDrive{
    .BounceForce = {5, 5},
    .BounceLength = {1.1f, 1.1f},
    .BounceTime = {0.65f, 0.65f},
    .Force = {5, 5},
    .SideSpinForce = {3, 3},
    .Speed = {3, 3},
    .TimingEndSteps = {12, 12},
    .TimingStartSteps = {10, 10},
};

// The worst smash flies at 6.5 and the best at 20.
constexpr FClosedInterval SmashSpeed{6.5f, 20};
constexpr float SmashBounceVelocityMultH = 1;
// The minus sign turns the ball upwards: one that comes down at 5 leaves at 4.
constexpr float SmashBounceVelocityMultV = -0.8f;

// Loops and smashes always land deep.
constexpr float DeepLengthMin = 1;
constexpr float DeepLengthMax = 1.27f;

constexpr float WidthMargin = 0.1f;

// A mishit is left out, however poor its quality.
bool IsPoorEnoughToSmash(const ReturnShot& shot, ShotQuality quality) {
    return quality.Local < Consts::SmashableQualityThreshold && !shot.IsMishit();
}

/// The quality of a shot that plays with the stat, boosted or mega as the shot says.
ShotQuality Rate(ReturnShot& shot, const ReturnShotArgs& args, const CharStat& stat, std::optional<float> miniBoostStat,
                 std::optional<float> threshold = {}) {
    // The boost flags come from the shot and not from the args, so a factory must set them on the
    // shot before it calls Rate. The execution does come from the args, where a boosted or mega
    // shot already has its full value.
    const ShotQualityArgs qualityArgs{.Stat = stat,
                                      .GlobalThreshold = threshold,
                                      .IsBoosted = shot.IsBoosted,
                                      .IsMegaShot = shot.IsMegaShot,
                                      .MiniBoostStat = miniBoostStat};
    return ShotFactory::GetQuality(qualityArgs, args.Execution, args.HealthMult, shot.Meta);
}

} // namespace

ReturnShot ChopReturnShotFactory::Create(const ReturnShotArgs& args) {
    ReturnShot shot = Begin(ShotType::Chop, args);
    shot.IsBoosted = args.IsBoosted;
    // Of these factories only the chop's and the loop's copy the mega flag.
    shot.IsMegaShot = args.IsMegaShot;

    const ShotQuality quality = Rate(shot, args, args.Ability.Backspin, args.MiniBoostStat, GlobalQualityThreshold);
    const float length = Denorm(quality.Local, Chop.TargetLength);
    // The same length is given as minimum and maximum, so the quality alone sets the depth and
    // chance is left with the width.
    const QdVector3 target =
        args.Target ? *args.Target : GetRandomTarget(args.StartPos, WidthMargin, length, length, args.Mishit);
    return CreateFromTable(std::move(shot), quality, Chop, target);
}

ReturnShot DriveReturnShotFactory::Create(const ReturnShotArgs& args) {
    ReturnShot shot = Begin(ShotType::Drive, args);
    shot.IsBoosted = args.IsBoosted;

    const ShotQuality quality = Rate(shot, args, args.Ability.Topspin, args.MiniBoostStat);
    // Needs the quality, and must come before the shot is moved into CreateFromTable.
    shot.IsSmashable = IsPoorEnoughToSmash(shot, quality);

    const float length = Denorm(quality.Local, Drive.TargetLength);
    const QdVector3 target = args.Target ? *args.Target
                                         : GetRandomTarget_Attacking(args.Ability.Tactics.Current, quality.Local, args.IsBoosted,
                                                                     args.StartPos, length, length, args.Mishit);
    return CreateFromTable(std::move(shot), quality, Drive, target);
}

ReturnShot FlipReturnShotFactory::Create(const ReturnShotArgs& args) {
    ReturnShot shot = Begin(ShotType::Flip, args);
    shot.IsBoosted = args.IsBoosted;

    // No mini boost is passed, because flips have no runs.
    const ShotQuality quality = Rate(shot, args, args.Ability.Topspin, std::nullopt, GlobalQualityThreshold);
    const float length = Denorm(quality.Local, Flip.TargetLength);
    const QdVector3 target = args.Target
                                 ? *args.Target
                                 : GetRandomTarget_OpponentAware(args.OpponentPos, args.Ability.Tactics, quality.Local,
                                                                 args.IsBoosted, args.StartPos, length, length, args.Mishit);
    return CreateFromTable(std::move(shot), quality, Flip, target);
}

ReturnShot LobReturnShotFactory::Create(const ReturnShotArgs& args) {
    constexpr float Margin = 0.2f;

    ReturnShot shot = Begin(ShotType::Lob, args);
    // The timing of a lob is kept only when it answers a smash.
    if (!args.IncomingShot.IsSmash()) {
        shot.Timing = ReturnShotTiming::None;
    }

    const QdVector3 target = args.Target ? *args.Target : GetRandomTarget(args.StartPos, WidthMargin, 0.9f, 1.17f, args.Mishit);
    // The speed grows with the distance, but more slowly: a target 5 away gets 4.5 and takes about
    // 1.1 seconds, one 2 away gets 2.4 and takes about 0.8.
    const float speed = 1 + 3.5f * (target - args.StartPos).Magnitude() / 5;
    const FlightArgs aimed(args.StartPos, target, speed,
                           GetSpinForce(Lob.Force.Min, Lob.SideSpinForce.Min, args.StartPos, target));
    // The lob is what the calculator falls back on, so it brings MishitOf to turn a flight that
    // stays invalid into a mishit.
    ReturnShot lob = CreateReturnShot(std::move(shot), ShotQuality::Of(0), Lob, aimed,
                                      FlightRepair{.Margin = Margin, .MishitOf = &GetMishitFromFault});
    // Set only now, because the mishit may come from making the flight and not from the args.
    lob.IsSmashable = !lob.IsMishit();
    return lob;
}

// Throws the fault again to learn its type, which an exception_ptr does not tell. The pointer must
// not be null.
Mishit LobReturnShotFactory::GetMishitFromFault(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const InvalidShotException& error) {
        return GetMishitFromException(error);
    } catch (const std::exception&) {
        QdLog::Error("Error validating the lob.", fault);
        return {.Outcome = Outcome::Unknown};
    }
}

Mishit LobReturnShotFactory::GetMishitFromException(const InvalidShotException& error) {
    QdLog::Warning("The lob could not be made valid.",
                   {Arg::Enum("reason", error.Reason()), Arg::Exception(std::make_exception_ptr(error))});
    // Sets only the outcome. The reason stays None, so such a mishit is neither mistimed nor in
    // the wrong mode.
    switch (error.Reason()) {
    case InvalidShotReason::BouncedWrongSideOfTable: return {.Outcome = Outcome::Short};
    case InvalidShotReason::NetCollision: return {.Outcome = Outcome::Net};
    case InvalidShotReason::OutOfBounds: return {.Outcome = Outcome::Long};
    case InvalidShotReason::UnderTable: return {.Outcome = Outcome::Under};
    // Takes in Default, Unresolved, WrongDirection and NoValidPath, none of which says where the
    // ball went.
    default: return {.Outcome = Outcome::Unknown};
    }
}

ReturnShot LoopReturnShotFactory::Create(const ReturnShotArgs& args) {
    ReturnShot shot = Begin(ShotType::Loop, args);
    shot.IsBoosted = args.IsBoosted;
    shot.IsMegaShot = args.IsMegaShot;

    const ShotQuality quality = Rate(shot, args, args.Ability.Topspin, args.MiniBoostStat, GlobalQualityThreshold);
    // The limits differ here, so the depth is not tied to the quality as it is for a drive; the
    // quality goes into the choice of target instead.
    const QdVector3 target =
        args.Target ? *args.Target
                    : GetRandomTarget_OpponentAware(args.OpponentPos, args.Ability.Tactics, quality.Local, args.IsBoosted,
                                                    args.StartPos, DeepLengthMin, DeepLengthMax, args.Mishit);
    return CreateFromTable(std::move(shot), quality, Loop, target);
}

// The part that both pushes share. The caller settles the quality and picks the table, and a poor
// push of either kind can be smashed.
ReturnShot PushReturnShotFactory_Common::CreatePush(ReturnShot shot, ShotQuality quality, const ReturnShotTable& table,
                                                    const ReturnShotArgs& args) {
    constexpr float WidthRange = 0.3f;
    shot.IsSmashable = IsPoorEnoughToSmash(shot, quality);

    const float length = Denorm(quality.Local, table.TargetLength);
    const QdVector3 target =
        args.Target ? *args.Target
                    : GetRandomTarget_ConstrainedWidth(args.StartPos, WidthMargin, WidthRange, length, length, args.Mishit);
    return CreateFromTable(std::move(shot), quality, table, target);
}

ReturnShot LongPushReturnShotFactory::Create(const ReturnShotArgs& args) {
    ReturnShot shot = Begin(ShotType::LongPush, args);
    // Heavy spin met inside the strike window gives the base quality, whatever the backspin stat,
    // execution and health. Otherwise the push is rated like other shots.
    const bool absorbsHeavySpin = args.IncomingShot.IsHeavySpin() && args.Timing.IsInStrikeWindow();
    const ShotQuality quality =
        absorbsHeavySpin ? ShotQuality::Of(BaseQuality) : Rate(shot, args, args.Ability.Backspin, std::nullopt);
    return CreatePush(std::move(shot), quality, LongPush, args);
}

ReturnShot PushReturnShotFactory::Create(const ReturnShotArgs& args) {
    // The quality is fixed, so neither stats nor timing move a push along its table.
    return CreatePush(Begin(ShotType::Push, args), ShotQuality::Of(BaseQuality), Push, args);
}

ReturnShot ShortDriveReturnShotFactory::Create(const ReturnShotArgs& args) {
    const QdVector3 target =
        args.Target ? *args.Target
                    : GetRandomTarget_Reflecting(args.StartPos, args.IncomingShot.HitPos, 0.15f, 0.85f, 1.05f, args.Mishit);
    // Quality 0 picks the first value of each pair, such as a speed of 3.
    return CreateFromTable(Begin(ShotType::ShortDrive, args), ShotQuality::Of(0), ShortDrive, target);
}

ReturnShot SmashReturnShotFactory::Create(const ReturnShotArgs& args) {
    // A boosted smash is aimed like a plain one; the boost acts through the quality, and so
    // through the speed.
    constexpr bool AimsAsBoosted = false;

    ReturnShot shot = Begin(ShotType::Smash, args);
    shot.IsBoosted = args.IsBoosted;

    const ShotQuality quality = Rate(shot, args, args.Ability.SmashPower, args.MiniBoostStat);
    const QdVector3 target =
        args.Target ? *args.Target
                    : GetRandomTarget_OpponentAware(args.OpponentPos, args.Ability.Tactics, quality.Local, AimsAsBoosted,
                                                    args.StartPos, DeepLengthMin, DeepLengthMax, args.Mishit);
    // No spin force is given, so gravity alone bends the flight.
    const FlightArgs aimed(args.StartPos, target, Denorm(quality.Local, SmashSpeed), {});
    // The bounce depends on how the ball arrives: it keeps its horizontal speed and 0.8 of its
    // vertical speed, so a faster smash also leaves the table faster.
    const RelativeReturnBallBouncerFactory bouncerFactory(
        {{SmashBounceVelocityMultH, SmashBounceVelocityMultV}, Consts::GravityVector});
    return CreateReturnShot(std::move(shot), quality, aimed, bouncerFactory, {}, FlightRepair{.Margin = TableMargin});
}

} // namespace Quandrel::Games::Vtx::Game

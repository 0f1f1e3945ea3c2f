/*
 * Turns a serve request into a finished serve by way of execution, health multiplier and a choice
 * of factory. Timing counts twice: it scales the quality through the execution, and it helps to
 * choose the serve type. The arguments are gathered once and handed by value to the choice, which
 * may add the boost before a factory builds the flight. The result is logged and returned.
 */
#include "Game/Shots/Serves/ServeShotCalculator.h"

#include "Game/Shots/Serves/ServeShotFactory.h"
#include "Quandrel.Core/Logging/LogContext.h"

namespace Quandrel::Games::Vtx::Game {

namespace {

using Status = ServeShotTimingStatus;

float GetExecution(const ServeShotTiming& timing) {
    switch (timing.Status) {
    case Status::Perfect: return 1;
    // The closer to perfect, the more is kept: a `PerfectDeltaNorm` of 0.2 gives 0.8 * 0.75 = 0.6.
    case Status::Early: return (1 - timing.PerfectDeltaNorm) * ShotCalculator::ImperfectExecution;
    default: return 0;
    }
}

// The order of the checks matters: a very early hit overrides the requested mode, and a boost is
// tried before the ordinary modes.
ServeShot CreateFittingServe(ServeShotArgs args, const IServeShotAbility& ability) {
    const Status status = args.Timing.Status;
    if (status == Status::VeryEarly) {
        return SmashableServeShotFactory::Create(args);
    }

    // A very late boost request falls through to the last choice and becomes an unboosted backspin
    // serve.
    if (args.RequestedMode == ShotMode::Boost && (status == Status::Early || status == Status::Perfect)) {
        args.IsBoosted = true;
        const bool isBetterAtChopping = ability.CanChopServe.Max && ability.Backspin.Boosted > ability.SmashPower.Boosted;
        return isBetterAtChopping ? ChopServeShotFactory::Create(args) : FastServeShotFactory::Create(args);
    }

    if (args.RequestedMode == ShotMode::Attack) {
        return FastServeShotFactory::Create(args);
    }
    // An ordinary chop needs perfect timing; a boosted one above also accepts an early hit.
    const bool chops = ability.CanChopServe.Current && status == Status::Perfect;
    return chops ? ChopServeShotFactory::Create(args) : BackspinServeShotFactory::Create(args);
}

} // namespace

ServeShot ServeShotCalculator::Create(const ServeShotRequest& request) {
    const float execution = GetExecution(request.Timing);
    const float healthMult = GetHealthMultiplier(request.Health.Value);
    const ServeShotArgs args{
        .Execution = execution,
        .HealthMult = healthMult,
        .Stats = request.Ability,
        .StartPos = request.HitPos,
        .RequestedMode = request.RequestedMode,
        .Timing = request.Timing,
        .Meta = {{.Execution = execution, .HealthMult = healthMult, .Health = request.Health}, {}},
        .Mishit = request.Timing.Status == Status::VeryLate ? Mishit{Outcome::Net, Reason::Mistimed} : Mishit::None,
    };
    ServeShot shot = CreateFittingServe(args, request.Ability);

    logger->Info("Shot created:", [&] {
        return Args{Arg::Of("hitPos", request.HitPos),
                    Arg::Float("execution", execution),
                    Arg::Explode("health", PropertiesOf(request.Health)),
                    Arg::Enum("requestedMode", request.RequestedMode),
                    Arg::Explode("shot", PropertiesOf<Shot>(shot)),
                    Arg::Explode("timing(src)", PropertiesOf(request.Timing))};
    });
    return shot;
}

} // namespace Quandrel::Games::Vtx::Game

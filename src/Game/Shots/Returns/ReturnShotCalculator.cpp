/*
 * Plays a return from request to finished shot. The timing, first adjusted for health, gives the
 * execution; the selector then offers candidates for the requested mode, one is picked at random,
 * and the factory of its type builds the flight. The pick also updates the player's runs, which
 * may raise the stat that the shot plays with. If selection or building throws, the fault is
 * logged and a lob is built instead.
 */
#include "Game/Shots/Returns/ReturnShotCalculator.h"

#include "Game/Shots/Returns/ReturnShotFactories.h"
#include "Game/Shots/Returns/ReturnShotSelector.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/LogContext.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Quandrel::Games::Vtx::Game {

namespace {

using Status = ReturnShotTimingStatus;

/// A critically tired player gets away with nothing less than perfect timing.
ReturnShotTiming AdjustForHealth(const ReturnShotTiming& timing, const Health& health) {
    if (health.Status != HealthStatus::Critical) {
        return timing;
    }
    // Only these two are made worse; any other status keeps its timing.
    switch (timing.Status) {
    case Status::Early: return ReturnShotTiming::VeryEarly;
    case Status::Late: return ReturnShotTiming::VeryLate;
    default: return timing;
    }
}

// Perfect timing gives 1 and a hit outside the strike window 0. Between them, a normalised offset
// of 0.25, early or late, gives 0.75 of ImperfectExecution.
float GetExecution(const ReturnShotTiming& timing) {
    if (timing.IsPerfect()) {
        return 1;
    }
    return timing.IsInStrikeWindow() ? (1 - std::abs(timing.PerfectDeltaNorm)) * ShotCalculator::ImperfectExecution : 0;
}

ReturnShot CreateOfType(ShotType type, const ReturnShotArgs& args) {
    switch (type) {
    case ShotType::Chop: return ChopReturnShotFactory::Create(args);
    case ShotType::Drive: return DriveReturnShotFactory::Create(args);
    case ShotType::Flip: return FlipReturnShotFactory::Create(args);
    case ShotType::Lob: return LobReturnShotFactory::Create(args);
    case ShotType::LongPush: return LongPushReturnShotFactory::Create(args);
    case ShotType::Loop: return LoopReturnShotFactory::Create(args);
    case ShotType::Push: return PushReturnShotFactory::Create(args);
    case ShotType::ShortDrive: return ShortDriveReturnShotFactory::Create(args);
    case ShotType::Smash: return SmashReturnShotFactory::Create(args);
    // The throw ends in CreateOrFallBack, so a type without a factory is logged as an error and
    // played as a lob.
    default: throw std::out_of_range("ShotType");
    }
}

} // namespace

ReturnShot ReturnShotCalculator::Create(const ReturnShotRequest& request) {
    const ReturnShotTiming timing = AdjustForHealth(request.Timing, request.Health);
    const float execution = GetExecution(timing);
    const float healthMult = GetHealthMultiplier(request.Health.Value);
    const ReturnShotArgs args{
        .Execution = execution,
        .HealthMult = healthMult,
        .Ability = request.Ability,
        .StartPos = request.HitPos,
        .RequestedMode = request.RequestedMode,
        .IncomingShot = request.IncomingShot,
        .Meta = {{.Execution = execution, .HealthMult = healthMult, .Health = request.Health}, request.Timing, timing, {}},
        .Timing = timing,
        .OpponentPos = request.OpponentPos,
    };
    ReturnShot shot = CreateOrFallBack(request, args);

    // The execution logged is the one that the timing earned, even if a boosted or mega shot
    // replaced it.
    logger->Info("Shot created:", [&] {
        return Args{Arg::Of("hitPos", request.HitPos),
                    Arg::Float("execution", execution),
                    Arg::Float("quality", shot.Quality),
                    Arg::Float("quality ca adj", shot.Meta.Quality_CounterAttackAdjustment),
                    Arg::Float("healthMult", healthMult),
                    Arg::Explode("health", PropertiesOf(request.Health)),
                    Arg::Of("opponentPos", request.OpponentPos),
                    Arg::Enum("requestedMode", request.RequestedMode),
                    Arg::Explode("shot", PropertiesOf<Shot>(shot)),
                    Arg::Explode("ability", PropertiesOf(request.Ability)),
                    Arg::Explode("timing(src)", PropertiesOf(request.Timing)),
                    Arg::Enum("timing(adj)", timing.Status)};
    });
    return shot;
}

// Reports an invalid shot as a warning, since some requests have no valid flight, and any other
// exception as an error.
ReturnShot ReturnShotCalculator::CreateOrFallBack(const ReturnShotRequest& request, const ReturnShotArgs& args) const {
    try {
        return CreateSelected(request, args);
    } catch (const InvalidShotException& error) {
        logger->Warning(
            fmt::format("Invalid {0}: {1}. Falling back on Lob.", EnumName(request.RequestedMode), EnumName(error.Reason())),
            {Arg::Exception(std::current_exception())});
    } catch (const std::exception&) {
        logger->Error("Unable to create shot.", std::current_exception());
    }
    // This runs outside the try, so whatever it throws reaches the caller. It gets the args as
    // Create made them, without the boost, target or mishit of the shot that failed.
    return LobReturnShotFactory::Create(args);
}

// Takes the args by value, because it writes the picked spec into them and the caller still needs
// its own for the lob.
ReturnShot ReturnShotCalculator::CreateSelected(const ReturnShotRequest& request, ReturnShotArgs args) const {
    const ShotSummary& incoming = request.IncomingShot;
    const auto candidates = ReturnShotSelector::Select(request.RequestedMode, request.Ability, args.Timing, incoming.BallLength,
                                                       incoming.Type, incoming.IsSmashable);
    const ReturnShotSpec spec = PickRandom(candidates);
    // Must come before GetMiniBoostStat, so that the count includes this shot: the second smash in
    // a row reads 2 and earns one increment. The run is judged by the timing as hit, whereas the
    // selector above gets the one adjusted for health.
    request.MiniBoostTracker.ShotSelected(request.Timing, spec.ShotType, incoming.Type);

    // Boosted and mega shots play at full execution whatever the timing earned. args.Meta was
    // filled earlier and still holds the earned value.
    if (spec.IsBoosted) {
        args.Execution = BoostedExecution;
    } else if (spec.IsMegaShot) {
        args.Execution = MegaShotExecution;
    }
    args.IsBoosted = spec.IsBoosted;
    args.IsMegaShot = spec.IsMegaShot;
    args.MiniBoostStat = GetMiniBoostStat(spec.ShotType, request.Ability, request.MiniBoostTracker);
    // A mishit drops the forced target, so that the factory chooses one with the mishit in mind.
    args.Target = spec.IsMishit() ? std::nullopt : request.ForcedTarget;
    args.Mishit = spec.Mishit;
    return CreateOfType(spec.ShotType, args);
}

std::optional<float> ReturnShotCalculator::GetMiniBoostStat(ShotType type, const IShotStats& stats,
                                                            const MiniBoostTracker& runs) const {
    return miniBoostStatsAdjuster.Adjust(type, stats, runs.CountOf(type));
}

} // namespace Quandrel::Games::Vtx::Game

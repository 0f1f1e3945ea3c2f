/*
 * Takes a flight that fails its validity test and searches for a similar one that passes. Adjust()
 * returns shots aimed off the table and valid ones unchanged, then tries the target projected to
 * the given bounds. If that flight passes, AdjustEndPos() bisects back towards the wanted target;
 * otherwise AdjustSpeed() slows the shot in steps. Each trial is a clone judged by
 * ShotValidityCalculator, and a search without result ends in InvalidShotException.
 */
#include "Game/Shots/ShotValidityAdjuster.h"

#include "Game/Shots/ShotHelpers.h"
#include "Game/Shots/ShotValidityCalculator.h"
#include "Quandrel.Core/Logging/LogContext.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// Each bisection halves the movement of the target, so MinTargetMovement ends the search first
// unless the range is over about 51: 51.2 / 1024 = 0.05.
constexpr int MaxBisections = 10;
constexpr float MinTargetMovement = 0.05f;
constexpr int SpeedSteps = 10;
constexpr float MaxFlightTime = 3.0f;

Ref<IQdLogger> Log() {
    return QdLog::GetForType<ShotValidityAdjuster>();
}

Arg FlightArg(const FlightArgs& flightArgs) {
    return Arg::Explode("flightArgs", PropertiesOf(flightArgs));
}

/// Every shot is checked, and its arguments cost more to make than the check that nobody takes them.
template <std::invocable MakeArgs>
void Debug(std::string_view message, MakeArgs&& makeArgs) {
    Log()->Log(LogSeverity::Debug, message, std::forward<MakeArgs>(makeArgs));
}

} // namespace

FlightArgs ShotValidityAdjuster::Adjust(const FlightArgs& flightArgs, QdVectorXZ maxDimensions) {
    // This has to come before the validity test, which would have a shot aimed wide or long
    // repaired or rejected.
    if (IsShotIntentionallyInvalid(flightArgs)) {
        return flightArgs;
    }

    const auto initial = ShotValidityCalculator::IsShotValid(flightArgs);
    if (initial) {
        Debug("The initial FlightArgs are valid.", [&] { return Args{FlightArg(flightArgs)}; });
        return flightArgs;
    }

    const auto& [reason, collision] = initial.error();
    // Only these two reasons lead to a search. Any other, such as WrongDirection, is thrown
    // together with its collision, if it has one.
    if (reason != InvalidShotReason::NetCollision && reason != InvalidShotReason::UnderTable) {
        Log()->Error("The shot was invalid and could not be adjusted.",
                     {Arg::Enum("reason", reason), Arg::String("collision", collision ? collision->Position.ToString() : ""),
                      FlightArg(flightArgs)});
        throw InvalidShotException(initial.error());
    }

    const FlightArgs projected = flightArgs.CloneWithNewEndPos(
        ShotHelpers::Vector2DProjection(flightArgs.StartPos, flightArgs.EndPos, maxDimensions.x, maxDimensions.z));
    Debug(fmt::format("The initial {0} were invalid. {1}. Trying with the projected shot.", "FlightArgs", EnumName(reason)),
          [&] { return Args{FlightArg(flightArgs), Arg::Of("projectedEndPos", projected.EndPos)}; });

    const auto deepest = ShotValidityCalculator::IsShotValid(projected);
    if (deepest) {
        Log()->Debug("The projected shot is valid. Adjusting to find shortest end pos.");
        return AdjustEndPos(projected, flightArgs.EndPos);
    }
    // A net hit at the projected target keeps that target for the speed search. Any other failure
    // goes back to the target first asked for.
    if (deepest.error().Reason == InvalidShotReason::NetCollision) {
        Log()->Debug("The projected shot will continue to hit the net. Adjusting speed.",
                     {Arg::Enum("reason", deepest.error().Reason)});
        return AdjustSpeed(projected);
    }
    Log()->Debug("The projected shot is invalid. Adjusting speed.", {Arg::Enum("reason", deepest.error().Reason)});
    return AdjustSpeed(flightArgs);
}

bool ShotValidityAdjuster::IsShotIntentionallyInvalid(const FlightArgs& flightArgs) {
    const auto accept = [&](const char* message) {
        Debug(message, [&] { return Args{FlightArg(flightArgs)}; });
        return true;
    };

    const QdVector3& target = flightArgs.EndPos;
    if (std::abs(target.x) > Consts::TableRight) {
        return accept("The shot is intentionally wide. Considering it valid.");
    }
    // The signs must differ, so a target beyond the hitter's own end of the table does not count
    // as long.
    if (Sign(target.z) != Sign(flightArgs.StartPos.z) && std::abs(target.z) > Consts::TableFar) {
        return accept("The shot is intentionally long. Considering it valid.");
    }
    // The net stands at z = 0; the tolerance allows for rounding, and both height limits still
    // count as the net.
    if (std::abs(target.z) < 0.00001f && target.y >= Consts::NetBottom && target.y <= Consts::NetTop) {
        return accept("The shot is intentionally targeting the net. Considering it valid.");
    }
    return false;
}

// Bisects between the aimed target, which fails, and the projected one, which works.
FlightArgs ShotValidityAdjuster::AdjustEndPos(const FlightArgs& projectedArgs, QdVector3 initialEndPos) {
    // Dropping the height difference keeps each candidate at the height of the initial target.
    const QdVector3 range = (projectedArgs.EndPos - initialEndPos).SetY(0);
    FlightArgs best = projectedArgs;
    QdVector3 previous = initialEndPos;
    // The share of the way from the initial target (0) to the projected one (1). A valid trial
    // moves it back and an invalid one moves it on: 0.5 valid gives 0.25, and that invalid gives
    // 0.375.
    float mult = 0.5f;
    float stride = 0.5f;

    for (int step = 0; step < MaxBisections; ++step) {
        const QdVector3 candidate = initialEndPos + range * mult;
        // With a range of 0.6 the candidates move by 0.3, 0.15 and 0.075, and the fourth, at
        // 0.0375, ends the search. A range below 0.1 ends it at once, and the projected flight is
        // returned.
        if ((candidate - previous).HorizontalMagnitude() <= MinTargetMovement) {
            break;
        }

        stride *= 0.5f;
        const FlightArgs trial = projectedArgs.CloneWithNewEndPos(candidate);
        if (ShotValidityCalculator::IsShotValid(trial)) {
            Debug("Valid endPos.",
                  [&] { return Args{Arg::Int("step", step), Arg::Of("validEndPos", candidate), Arg::Float("mult", mult)}; });
            // Only a flight that passed is stored, so failing trials at the end do not spoil the
            // result.
            best = trial;
            mult -= stride;
        } else {
            Debug("Invalid endPos.",
                  [&] { return Args{Arg::Int("step", step), Arg::Of("invalidEndPos", candidate), Arg::Float("mult", mult)}; });
            mult += stride;
        }
        previous = candidate;
    }
    return best;
}

FlightArgs ShotValidityAdjuster::AdjustSpeed(const FlightArgs& flightArgs) {
    FlightArgs current = flightArgs;
    // Tries 90% down to 10% of the speed. The time test looks at the previous flight, so one of
    // MaxFlightTime or longer stops the search, and arguments that are already that slow get no
    // trial.
    for (int step = 1; step < SpeedSteps && current.Speed > 0 && current.Time < MaxFlightTime; ++step) {
        const float mult = 1 - static_cast<float>(step) / SpeedSteps;
        // Scaling the given speed, not the current one, keeps the steps even: 0.9, 0.8, 0.7
        // instead of 0.9, 0.72 and so on.
        current = flightArgs.CloneWithNewSpeed(flightArgs.Speed * mult);
        if (ShotValidityCalculator::IsShotValid(current)) {
            Debug("Valid speed.",
                  [&] { return Args{Arg::Int("step", step), Arg::Float("speed", current.Speed), Arg::Float("mult", mult)}; });
            return current;
        }
    }

    Debug("Speed reduction failed. No valid path to the endPos.", [&] { return Args{FlightArg(current)}; });
    throw InvalidShotException({.Reason = InvalidShotReason::NoValidPath});
}

} // namespace Quandrel::Games::Vtx::Game

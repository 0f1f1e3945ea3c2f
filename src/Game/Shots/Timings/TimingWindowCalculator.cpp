/*
 * Cuts a flight into the step ranges by which the receiver's hit is judged. `Calculate` builds one
 * `FlightCutter`, whose constructor finds the receiver's bounce and the first and last returnable
 * steps. The perfect window is laid around the apex first, the early and late windows grow outward
 * from its edges, and together they form the strike. What remains between the bounce and the last
 * returnable step becomes the very early and very late windows.
 */
#include "Game/Shots/Timings/TimingWindowCalculator.h"

#include "Game/Shots/Timings/StepSearch.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

using Kind = ShotTimingWindowKind;
using Calculator = TimingWindowCalculator;

constexpr int Precision = 5;

Ref<IQdLogger> Logger() {
    return QdLog::GetForType<TimingWindowCalculator>();
}

// The limit can change from one step to the next, as the ball enters or leaves the space over the
// table.
float MinHeight(const SimulationStep& step) {
    return step.BallInTableSpace() ? Calculator::MinHitHeightOverTable : Calculator::MinHitHeight;
}

bool IsHighEnough(const SimulationStep& step) {
    return gt_eq(step.Position.y, MinHeight(step), Precision);
}

/// The window rules, applied to one flight.
class FlightCutter {
public:
    // The order of the assignments matters: `FindFirstReturnable` searches from `firstBounce` up
    // to `lastReturnable`, so both must be set before it runs.
    FlightCutter(const SimulationSummary& summary, bool isServe) : summary(summary) {
        // A serve's first bounce is on the server's own half.
        const std::size_t receiversBounce = isServe ? 1 : 0;
        const auto& bounces = summary.TableBounces;
        // A serve needs two bounces and a return one: a serve with a single bounce gives 1 <= 1
        // and throws.
        if (bounces.size() <= receiversBounce) {
            throw QdInvalidOperationException(
                fmt::format("We should not be in the {0} when the simulation shows an illegal {2}: tableBounces={1}",
                            "TimingWindowCalculator", bounces.size(), isServe ? "serve" : "return"));
        }

        firstBounce = bounces[receiversBounce].StepNumber;
        // The step before the next bounce is the last returnable one. A serve bouncing at steps
        // 40, 90 and 130 gets `firstBounce` 90 and `lastReturnable` 129; without the third bounce
        // the flight's last step counts.
        const bool bouncesAgain = bounces.size() > receiversBounce + 1;
        lastReturnable = bouncesAgain ? bounces[receiversBounce + 1].StepNumber - 1 : summary.Steps.back().StepNumber;
        firstReturnable = FindFirstReturnable();
    }

    ShotTimingWindow InPlay() const { return {Kind::InPlay, summary.CrossedNet, At(lastReturnable)}; }
    ShotTimingWindow Volley() const { return {Kind::Volley, summary.CrossedNet, At(firstBounce - 1)}; }
    ShotTimingWindow Legal() const { return Window(Kind::Legal, firstBounce, lastReturnable); }

    // With the apex at step 110, an offset of 2, `StartLen` 5 and `EndLen` 4, the window runs from
    // 107 to 116, unless the returnable range cuts it shorter.
    ShotTimingWindow CreatePerfectWindow(PerfectWindowShape shape) const {
        // An apex before the net or past the last returnable step is replaced by the last
        // returnable step.
        const int apex = InPlay().Contains(summary.Apex.StepNumber) ? summary.Apex.StepNumber : lastReturnable;
        const int start = std::max(apex + shape.ApexOffset - shape.StartLen, firstReturnable);
        const int end = std::min(apex + shape.ApexOffset + shape.EndLen, lastReturnable);
        try {
            return Window(Kind::Perfect, start, end);
        } catch (const std::out_of_range&) {
            // An edge lay outside the flight's steps, so the whole returnable range serves as the
            // perfect window.
            Logger()->Warning("Unable to create perfect window.",
                              {Arg::Int("startLen", shape.StartLen), Arg::Int("endLen", shape.EndLen),
                               Arg::Int("apexOffset", shape.ApexOffset), Arg::Int("apexStepNum", apex),
                               Arg::Int("steps.Length", static_cast<int>(summary.Steps.size())),
                               Arg::Int("firstReturnableStep", firstReturnable), Arg::Int("lastReturnableStep", lastReturnable),
                               Arg::Exception(std::current_exception())});
            return Window(Kind::Perfect, firstReturnable, lastReturnable);
        }
    }

    // Walks back from the step before the perfect window while the ball is high enough, at most to
    // `firstReturnable`. There is no early window when the perfect one already starts there.
    std::optional<ShotTimingWindow> CreateEarlyWindow(const ShotTimingWindow& perfect) const {
        const int end = perfect.Start.StepNumber - 1;
        if (end < firstReturnable) {
            return std::nullopt;
        }
        return Window(Kind::Early, DownFrom(end).TryFindLast(IsHighEnough).value_or(firstReturnable), end);
    }

    std::optional<ShotTimingWindow> CreateLateWindow(const ShotTimingWindow& perfect) const {
        const int start = perfect.End.StepNumber + 1;
        if (start > lastReturnable) {
            return std::nullopt;
        }
        const auto isWithinReach = [&](const SimulationStep& step) {
            // Distance is measured to the step before the tested one, so the step that crosses the
            // length still belongs to the window. With steps 0.06 apart, the fourth step after
            // `start` is accepted on 0.18 and the fifth refused on 0.24.
            const float travelled = (At(step.StepNumber - 1).Position - At(start).Position).HorizontalMagnitude();
            return IsHighEnough(step) && lt_eq(travelled, Calculator::WindowLength, Precision);
        };
        return Window(Kind::Late, start, UpFrom(start).TryFindLast(isWithinReach).value_or(lastReturnable));
    }

    std::optional<ShotTimingWindow> CreateVeryEarlyWindow(const ShotTimingWindow& next) const {
        return WindowIfAny(Kind::VeryEarly, firstBounce, next.Start.StepNumber - 1);
    }

    std::optional<ShotTimingWindow> CreateVeryLateWindow(const ShotTimingWindow& previous) const {
        return WindowIfAny(Kind::VeryLate, previous.End.StepNumber + 1, lastReturnable);
    }

private:
    // Step numbers serve as indices, so a step's number must equal its place in `Steps`. A number
    // outside the vector throws, which `CreatePerfectWindow` relies on.
    const SimulationStep& At(int stepNum) const { return summary.Steps.at(stepNum); }
    ShotTimingWindow Window(Kind kind, int start, int end) const { return {kind, At(start), At(end)}; }

    std::optional<ShotTimingWindow> WindowIfAny(Kind kind, int start, int end) const {
        return start <= end ? std::optional(Window(kind, start, end)) : std::nullopt;
    }

    // The height must exceed the limit here, while `IsHighEnough` also accepts an equal one. If no
    // step up to `lastReturnable` does, the step after the bounce is used.
    int FindFirstReturnable() const {
        const auto isReturnable = [](const SimulationStep& step) { return step.Position.y > MinHeight(step); };
        if (const auto stepNum = UpFrom(firstBounce).TryFindFirst(isReturnable)) {
            return *stepNum;
        }
        Logger()->Warning("**** Could not find FirstReturnable.",
                          {Arg::Of("StartPos", summary.StartPos), Arg::Of("StartVel", summary.StartVel)});
        return firstBounce + 1;
    }

    StepSearch UpFrom(int stepNum) const { return {summary.Steps, stepNum, lastReturnable}; }
    StepSearch DownFrom(int stepNum) const { return {summary.Steps, stepNum, firstReturnable, StepSearch::Order::Descending}; }

    // Held by reference, so the cutter must not outlive the summary it was built from.
    const SimulationSummary& summary;
    int firstBounce;
    int firstReturnable;
    int lastReturnable;
};

} // namespace

ShotTimingWindows TimingWindowCalculator::Calculate(const SimulationSummary& simSummary, ShotType shotType, BallLength ballLength,
                                                    float quality, PerfectWindowShape perfect) {
    Logger()->Info("Calculating Timings for:", [&] {
        return Args{Arg::Of("shotType", shotType), Arg::Bool("isPro", shotType.IsPro()), Arg::Enum("ballLength", ballLength),
                    Arg::Float("quality", quality)};
    });

    const FlightCutter cutter(simSummary, shotType.IsServe());
    const ShotTimingWindow perfectWindow = cutter.CreatePerfectWindow(perfect);
    const auto early = cutter.CreateEarlyWindow(perfectWindow);
    const auto late = cutter.CreateLateWindow(perfectWindow);
    // Without an early or late window the perfect one supplies that edge. With the bounce at 90,
    // the last returnable step at 129, early 100 to 106, perfect 107 to 116 and late 117 to 122,
    // the strike is 100 to 122, leaving 90 to 99 very early and 123 to 129 very late.
    const ShotTimingWindow strike{Kind::Strike, early.value_or(perfectWindow).Start, late.value_or(perfectWindow).End};

    ShotTimingWindows windows{
        .InPlay = cutter.InPlay(),
        .Volley = cutter.Volley(),
        .Legal = cutter.Legal(),
        .Strike = strike,
        .VeryEarly = cutter.CreateVeryEarlyWindow(strike),
        .Early = early,
        .Perfect = perfectWindow,
        .Late = late,
        .VeryLate = cutter.CreateVeryLateWindow(strike),
    };

    // Reaching a smash at all is as good as it gets.
    if (shotType.IsSmash()) {
        // The very early and very late windows were cut around the strike, so they still adjoin
        // the perfect window once it fills the strike.
        windows.Perfect = ShotTimingWindow{Kind::Perfect, strike.Start, strike.End};
        windows.Early.reset();
        windows.Late.reset();
    }
    return windows;
}

void TimingWindowCalculator::Log(const std::string& name, const SimulationStep& step) {
    Logger()->Info("Step: " + name, {Arg::Int("stepNum", step.StepNumber), Arg::Of("position", step.Position),
                                     Arg::Of("velocity", step.Velocity)});
}

void TimingWindowCalculator::Log(const std::optional<ShotTimingWindow>& window) {
    // A window with a `StepCount` of 12 is logged as 120 ms.
    constexpr int MillisecondsPerStep = 10;

    if (!window) {
        return;
    }
    Logger()->Info(fmt::format("Window: {0}", EnumName(window->Kind)),
                   {Arg::Int("startStepNum", window->Start.StepNumber), Arg::Int("endStepNum", window->End.StepNumber),
                    Arg::Int("stepCount", window->StepCount()), Arg::Int("simTimeMs", window->StepCount() * MillisecondsPerStep),
                    Arg::Of("startPos", window->Start.Position), Arg::Of("endPos", window->End.Position),
                    Arg::Float("displacement", window->Displacement().Magnitude()),
                    Arg::Float("displacementH", window->Displacement().HorizontalMagnitude())});
}

} // namespace Quandrel::Games::Vtx::Game

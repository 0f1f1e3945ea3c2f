#pragma once

#include "Game/Physics/SimulationStep.h"
#include "Game/Shots/Timings/TimingWindow.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>

namespace Quandrel::Games::Vtx::Game {

BOOST_DEFINE_ENUM_CLASS(ShotTimingWindowKind, None, InPlay, Volley, Legal, VeryEarly, Early, Perfect, Late, VeryLate, Strike)

using ShotTimingWindow = TimingWindow<ShotTimingWindowKind, SimulationStep>;

/// A flight cut into the windows by which its receiver's hit is judged.
struct ShotTimingWindows {
    ShotTimingWindow InPlay; ///< From the net to the last returnable step.
    ShotTimingWindow Volley; ///< From the net until the bounce on the receiver's half.
    ShotTimingWindow Legal;  ///< From that bounce to the last returnable step.
    ShotTimingWindow Strike; ///< Early, perfect and late together.

    std::optional<ShotTimingWindow> VeryEarly;
    std::optional<ShotTimingWindow> Early;
    std::optional<ShotTimingWindow> Perfect;
    std::optional<ShotTimingWindow> Late;
    std::optional<ShotTimingWindow> VeryLate;

    std::optional<ShotTimingWindow> TryGet(ShotTimingWindowKind kind) const;

    /// The first window, from the volley to the very late one, that contains the step.
    std::optional<ShotTimingWindow> TryGetForStep(int stepNum) const;

    bool operator==(const ShotTimingWindows&) const = default;
};
BOOST_DESCRIBE_STRUCT(ShotTimingWindows, (), (InPlay, Volley, Legal, Strike, VeryEarly, Early, Perfect, Late, VeryLate))

} // namespace Quandrel::Games::Vtx::Game

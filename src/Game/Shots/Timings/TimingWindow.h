#pragma once

#include "Quandrel.Core/Math/QdVector.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

/// A closed range of the steps of a flight or a toss. A window of kind `None` contains no step.
template <typename WindowKind, typename Step>
struct TimingWindow {
    WindowKind Kind = WindowKind::None;
    Step Start;
    Step End;

    bool Contains(int stepNum) const {
        return Kind != WindowKind::None && Start.StepNumber <= stepNum && stepNum <= End.StepNumber;
    }
    int StepCount() const { return (End - Start).StepCount; }
    int MidStepNum() const { return Start.StepNumber + StepCount() / 2; }
    QdVector3 Displacement() const { return (End - Start).Displacement; }

    bool operator==(const TimingWindow&) const = default;

    BOOST_DESCRIBE_CLASS(TimingWindow, (), (Kind, Start, End, Displacement, StepCount), (), ())
};

} // namespace Quandrel::Games::Vtx::Game

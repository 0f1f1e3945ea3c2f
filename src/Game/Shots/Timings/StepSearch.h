#pragma once

#include "Game/Physics/SimulationStep.h"

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// A walk over a flight's steps, by step number, as far as and including `Limit`.
struct StepSearch {
    enum class Order { Ascending = 1, Descending = -1 };

    const std::vector<SimulationStep>& Steps;
    int From = 0;
    int Limit = 0;
    Order Direction = Order::Ascending;
    bool IncludesFrom = true;

    std::optional<int> TryFindFirst(std::predicate<const SimulationStep&> auto holds) const {
        for (int stepNum = IncludesFrom ? From : From + Stride(); (Limit - stepNum) * Stride() >= 0; stepNum += Stride()) {
            if (holds(Steps.at(stepNum))) {
                return stepNum;
            }
        }
        return std::nullopt;
    }

    /// The step before the first that fails, or `Limit` when none does. Nothing when `From` itself is tested and fails.
    std::optional<int> TryFindLast(std::predicate<const SimulationStep&> auto holds) const {
        const auto failing = TryFindFirst([&](const SimulationStep& step) { return !holds(step); });
        if (!failing) {
            return Limit;
        }
        return *failing == From ? std::nullopt : std::optional(*failing - Stride());
    }

    int Stride() const { return std::to_underlying(Direction); }
};

} // namespace Quandrel::Games::Vtx::Game

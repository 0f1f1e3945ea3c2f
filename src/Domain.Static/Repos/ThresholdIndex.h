#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Finds the last row of a table whose threshold is at or below a count, or else the first row, by the rows' thresholds
/// alone, kept side by side. A row holds much more than its threshold (a level holds its rewards), so a search over the
/// rows themselves reads a line of memory or more for each row it passes, and the frame that ends a match asks for the
/// player's level a hundred times.
template <class Row>
class ThresholdIndex {
public:
    template <class Field>
    ThresholdIndex(std::span<const Row> rows, Field threshold) : rows(rows) {
        thresholds.reserve(rows.size());
        for (const Row& row : rows) {
            thresholds.push_back(std::invoke(threshold, row));
        }
        rising = std::ranges::is_sorted(thresholds);
    }

    const Row& RowFor(int count) const {
        const std::size_t reached = rising ? ReachedInRising(count) : Reached(count);
        return reached == 0 ? rows.front() : rows[reached - 1];
    }

private:
    /// The rows up to the last one reached, found by halving: the game's tables rise, and a player low in the levels table
    /// would otherwise be looked for from its top, two hundred rows, at each ask.
    std::size_t ReachedInRising(int count) const {
        return static_cast<std::size_t>(std::ranges::upper_bound(thresholds, count) - thresholds.begin());
    }

    std::size_t Reached(int count) const {
        const auto last = std::find_if(thresholds.rbegin(), thresholds.rend(), [count](int at) { return at <= count; });
        return static_cast<std::size_t>(thresholds.rend() - last);
    }

    std::span<const Row> rows;
    std::vector<int> thresholds;
    bool rising = false;
};

} // namespace Quandrel::Games::Vtx

/*
 * Keeps a running count of adverts and their total revenue, both changed only through
 * RecordRevenue.
 */
#pragma once

#include "Domain/ModelBase.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

struct AdRevenueState {
    int Count = 0;
    double TotalRevenueInUsd = 0;

    bool operator==(const AdRevenueState&) const = default;
};

/// How many adverts the player has seen and what they earned.
class AdRevenueHistory : public ModelBase {
public:
    explicit AdRevenueHistory(AdRevenueState state) : state(state) {}

    const AdRevenueState& State() const { return state; }

    void RecordRevenue(double revenueInUsd) {
        // Zero still counts as an advert, while a negative amount or NaN changes nothing and skips
        // Dirty().
        if (revenueInUsd >= 0) {
            Dirty();
            // The count stays at its maximum instead of overflowing.
            state.Count = SaturatingAdd(state.Count, 1);
            state.TotalRevenueInUsd += revenueInUsd;
        }
    }

private:
    AdRevenueState state;
};

} // namespace Quandrel::Games::Vtx

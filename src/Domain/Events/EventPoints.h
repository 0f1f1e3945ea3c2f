#pragma once

#include "Core/UpdatedField.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

/// What a won match did for an event that counts points towards a target.
template <class TStatus>
struct ReceiveEventPointsSummary {
    UpdatedField<int> PointsCount;
    DateTime StartTime;
    UpdatedField<TStatus> Status;
};

/// Adds points to a skin event or welcome party, which becomes ready to collect on reaching its target.
template <class ActiveEvent>
auto AddEventPoints(ActiveEvent& event, int reward) {
    using Status = decltype(event.Status);
    const Status oldStatus = event.Status;
    const int oldPoints = std::max(0, std::min(event.PointsCount, event.Target));

    const int remaining = event.Target - oldPoints;
    event.PointsCount = remaining > 0 && reward < remaining ? std::max(0, oldPoints + reward) : event.Target;
    if (event.PointsCount == event.Target && event.Status == Status::InProgress) {
        event.Status = Status::ReadyToCollect;
    }

    return ReceiveEventPointsSummary<Status>{
        .PointsCount = {oldPoints, event.PointsCount},
        .StartTime = event.StartTime,
        .Status = {oldStatus, event.Status},
    };
}

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Presentation/Models/ProgressFraction.h"

namespace Quandrel::Games::Vtx {

/// The points collected in a timed event, and the points that its prize takes.
struct EventProgress {
    int Count = 0;
    int Target = 0;

    bool IsChallengeComplete() const { return Count >= Target; }
    float ProgressPct() const { return IsChallengeComplete() ? 1 : ProgressFraction(static_cast<float>(Count), Target); }
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx {

/// Takes the signals from which a player's likelihood to spend is judged.
class IUserSpendProfiler : public virtual Object {
public:
    virtual void MatchCompleted() = 0;
    virtual void NegativeAction() = 0;
    virtual void PositiveAction() = 0;
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games {

/// What the entry point runs once everything is set up.
class IRunMode : public virtual Object {
public:
    virtual Task<> Restart() = 0;
    virtual Task<> Start(TimeSpan delay) = 0;
};

} // namespace Quandrel::Games

#pragma once

namespace Quandrel::Games::Vtx::Game {

/// The moments at which a view hints to a player that it is time to hit.
class ITimingCues {
public:
    virtual ~ITimingCues() = default;

    virtual void LastStepOfEarlyWindow() = 0;
    virtual void PerfectWindowEntered() = 0;
    virtual void PerfectWindowExited() = 0;
};

} // namespace Quandrel::Games::Vtx::Game

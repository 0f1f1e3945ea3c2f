#pragma once

#include "Game/Rules/Score.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx::Game {

/// How the umpire drives a match. It awaits none of these, but waits for the message that answers each.
class IUmpireCallbacks {
public:
    virtual ~IUmpireCallbacks() = default;

    virtual Task<> MatchCompleteAsync(MatchComplete matchComplete) = 0;

    /// Answered with `ReadyToPlayNextPoint`.
    virtual Task<> PointCompleteAsync(PointComplete pointComplete) = 0;

    /// Answered with `ServeBegun`.
    virtual Task<> PrepareToStartPointAsync(Player server, bool isNewServer) = 0;

    /// Answered with `PlayersReady`.
    virtual Task<> StartTheMatchAsync(Player server, int firstTo) = 0;
};

/// The clock on the server. Its running out reaches the umpire as `ServeTimerExpired`.
class IUmpireServeTimer : public virtual Object {
public:
    /// Starts again from zero.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Quandrel::Games::Vtx::Game

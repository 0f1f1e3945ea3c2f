#pragma once

#include "Application/Services/GameService/IGameService.h"
#include "Application/StarLeague/Leaderboards.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quandrel::Games::Vtx {

class LocalStarLeague;

class ILoadLocalStarLeague : public virtual Object {
public:
    /// The stored league, or a new one when nothing is stored.
    virtual Ref<LocalStarLeague> Execute() = 0;
};

/// Fresh boards, with the positions remembered from the fetch before.
struct CombinedLeaderboards {
    /// Shared with the store that keeps them, so read-only.
    std::shared_ptr<const HistoricLeaderboards> Historics;
    /// Shared with the writer that remembers their positions, so read-only.
    std::shared_ptr<const LeaderboardSnapshots> Snapshots;
};

class ILeaderboardStorage : public virtual Object {
public:
    /// Shared and read-only, as the boards may be kept for the next call.
    virtual Task<Result<std::shared_ptr<const CombinedLeaderboards>>> Load(GetLeaderboardsRequest request) = 0;
};

class IHistoricLeaderboardsStorage : public virtual Object {
public:
    virtual void Save(HistoricLeaderboards historic) = 0;
    /// As Save, with the boards made where the store writes: for a store that writes in the background, off the calling
    /// thread, so `make` holds only values of its own.
    virtual void SaveFrom(std::function<HistoricLeaderboards()> make) = 0;
    /// What it keeps, shared and read-only rather than copied for each look; null when nothing can be read.
    virtual std::shared_ptr<const HistoricLeaderboards> TryLoad() = 0;
    /// Lets a store whose reads are slow start, off the calling thread, on what the next TryLoad reads.
    virtual void ReadAhead() {}
};

} // namespace Quandrel::Games::Vtx

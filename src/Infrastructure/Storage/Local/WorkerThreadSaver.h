#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Writes profiles on a thread of its own, so that a save costs the game no frame. Only the newest waiting record is written,
/// and a failed write is tried again after a delay on the game's clock until it succeeds or is superseded: the main thread
/// asks for the next attempt as the delay ends, so that a run on a clock of its own retries at the same moment of the game
/// however long the write took. The main thread makes all the calls.
class WorkerThreadSaver {
public:
    /// Throws when it fails.
    using Write = std::function<void(const UserProfileDto&)>;

    WorkerThreadSaver(Write write, Ref<IQdLogger> logger, TimeSpan retryDelay = TimeSpan::FromSeconds(5));
    ~WorkerThreadSaver() { Stop(); }

    /// Returns at once; after Stop it writes on the calling thread. While a frame runs, the write begins as it ends, so that
    /// making the record's text does not run beside the frame.
    void Save(Ref<UserProfileDto> dto);

    /// Waits until the newest record has had one more attempt, if it needs one, and gives it back if it is still unwritten.
    Ref<UserProfileDto> Flush();

    /// Drops the waiting record, and waits for a write that is under way.
    void Discard();

    /// Flushes and ends the thread.
    void Stop();

private:
    void Worker(const std::stop_token& stop);
    bool Save_OnWorkerThread(const UserProfileDto& dto) const;
    /// Under the lock.
    void RequestAttempt();
    /// The attempt that waits for the frame's end, requested now.
    void HandOverAttempt();
    /// Whether an attempt waited for the frame's end; it no longer does.
    bool WithdrawHeldAttempt();
    /// Outside the lock: the next attempt, should this one fail, once the delay has passed.
    void ScheduleRetry();
    void Retry();

    Write write;
    Ref<IQdLogger> logger;
    TimeSpan retryDelay;
    CompleteToken retry;        ///< Withdraws the next attempt; on the main thread.
    bool isAttemptHeld = false; ///< Until the frame's end, on the main thread, with the token that withdraws it.
    CompleteToken heldAttempt;

    std::mutex mutex;
    std::condition_variable_any changed;
    Ref<UserProfileDto> pendingDto; ///< Stays here until it has been written.
    bool isAttemptDue = false;
    std::optional<OutstandingWork> busy; ///< From when an attempt is due until the thread has none left to make.

    std::jthread thread;
};

} // namespace Quandrel::Games::Vtx::Infrastructure

#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/CompleteToken.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Quandrel {

/// Runs jobs out of the posting thread's way, one at a time and in the order they were posted, so that writing to the disk
/// costs the posting thread no frame. A job that throws is logged and the next one runs. The jobs run on a kept thread
/// while there are any, rather than on one of the writer's own: the game makes a writer for each of its stores as it
/// starts, and starting a thread for each cost those frames more than the rest of their work.
class OrderedWriter {
public:
    explicit OrderedWriter(std::string name);
    OrderedWriter(const OrderedWriter&) = delete;
    OrderedWriter& operator=(const OrderedWriter&) = delete;

    /// Runs every job that was posted, and waits for the kept thread to let go of the writer.
    ~OrderedWriter();

    /// Returns at once. The jobs put off to the frame's end begin first.
    void Post(std::function<void()> job);

    /// Returns at once. Posted from the main thread while a frame runs, the job waits to begin until the frame's own work has
    /// ended, so that the thread does not take the heap's locks and the caches from the frame: for work that nobody waits
    /// for within the frame, but by Flush, HandOver or a later Post.
    void PostAfterFrame(std::function<void()> job);

    /// Lets the jobs put off to the frame's end begin now.
    void HandOver();

    /// Waits until every job posted before has run.
    void Flush();

private:
    /// Runs the jobs that may begin, until there are none.
    void Work();
    /// Under the lock.
    void Push(std::function<void()> job);
    /// Under the lock: whether jobs may begin that no kept thread is running, which the caller hands to one outside it.
    bool TakesUpWork();
    void HandToKeptThread();

    std::string name;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::size_t held = 0;                ///< Of the last jobs, those that wait for the frame's end.
    std::optional<OutstandingWork> busy; ///< While a job waits or runs.
    bool isWorking = false;              ///< While a kept thread runs the jobs.
    bool isHandOverDue = false;          ///< On the main thread, with the token that withdraws it.
    CompleteToken handOver;
};

} // namespace Quandrel

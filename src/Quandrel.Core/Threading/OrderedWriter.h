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
#include <thread>

namespace Quandrel {

/// Runs jobs on a thread of its own, one at a time and in the order they were posted, so that writing to the disk costs the
/// posting thread no frame. A job that throws is logged and the next one runs.
class OrderedWriter {
public:
    explicit OrderedWriter(const std::string& threadName);
    OrderedWriter(const OrderedWriter&) = delete;
    OrderedWriter& operator=(const OrderedWriter&) = delete;

    /// Runs every job that was posted, then ends the thread.
    ~OrderedWriter();

    /// Returns at once. The jobs put off to the frame's end begin first.
    void Post(std::function<void()> job);

    /// Returns at once. Posted from the main thread while a frame runs, the job waits to begin until the frame's own work has
    /// ended, so that the thread does not take the heap's locks and the caches from the frame: for work that nobody waits
    /// for within the frame, but by Flush, HandOver or a later Post.
    void PostAfterFrame(std::function<void()> job);

    /// Lets the jobs put off to the frame's end begin now.
    void HandOver();

    /// On the main thread: whether jobs wait for this frame's end, which wakes the thread once for them all, so that work
    /// that could also wait for a later frame can join them rather than wake it again then.
    bool IsHandOverDue() const { return isHandOverDue; }

    /// Waits until every job posted before has run.
    void Flush();

private:
    void Work(const std::stop_token& stop);
    /// Under the lock.
    void Push(std::function<void()> job);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    std::size_t held = 0;                ///< Of the last jobs, those that wait for the frame's end.
    std::optional<OutstandingWork> busy; ///< While a job waits or runs.
    bool isHandOverDue = false;          ///< On the main thread, with the token that withdraws it.
    CompleteToken handOver;
    std::jthread thread;
};

} // namespace Quandrel

#pragma once

#include "Quandrel.Core/Async/MainThread.h"

#include <condition_variable>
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

    /// Returns at once.
    void Post(std::function<void()> job);

    /// Waits until every job posted before has run.
    void Flush();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    std::optional<OutstandingWork> busy; ///< While a job waits or runs.
    std::jthread thread;
};

} // namespace Quandrel

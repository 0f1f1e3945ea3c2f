#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Quandrel {

/// A named thread that runs one job at a time, out of the main thread's way, and sleeps until it is given the next.
/// Stopping it, or its going away, waits for the job that is running; a job that has not begun by then never runs.
class JobThread {
public:
    using Job = std::move_only_function<void()>;

    explicit JobThread(std::string name);
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;
    ~JobThread() { Stop(); }

    /// From any thread, once it has taken up the job before, if any. The thread lets go of a job before it waits for the
    /// next, so what the job holds goes away there. A job must not throw.
    void Run(Job next);
    bool IsRunning() const { return isRunning; }
    void Stop();

private:
    void Work(const std::stop_token& stop);
    Job AwaitJob(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    Job job;
    std::atomic<bool> isRunning = true;
    std::jthread thread; ///< Last, so that it starts once the rest is ready.
};

} // namespace Quandrel

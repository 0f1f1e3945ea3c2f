#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Quandrel {

/// Work for a worker thread.
class IThreadPoolTask : public virtual Object {
public:
    virtual void Run() = 0;
};

/// A named thread that runs one task at a time. Disposing it waits for the task that is running.
class ThreadPoolThread final : public QdBase {
public:
    /// Called on the thread after each task, with whether it ran without throwing.
    using Completion = Callback<void(ThreadPoolThread&, const Ref<IThreadPoolTask>&, bool succeeded)>;

    ThreadPoolThread(const Ref<IScope>& parent, std::string name, Completion onComplete);

    void Run(Ref<IThreadPoolTask> next);
    void Stop();

private:
    void OnDispose() override { Stop(); }
    void Work(const std::stop_token& stop);
    Ref<IThreadPoolTask> AwaitTask(const std::stop_token& stop);

    Completion onComplete;
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    Ref<IThreadPoolTask> task;
    std::atomic<bool> isRunning = true;
    std::jthread thread;
};

/// Runs the step; an error is logged with the message and the class of the task, and answers false.
bool GuardTaskStep(const Action& step, std::string_view failure, const Object& task);

} // namespace Quandrel

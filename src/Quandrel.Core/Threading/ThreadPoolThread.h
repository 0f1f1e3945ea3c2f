#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Threading/JobThread.h"

#include <string>
#include <string_view>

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

    Completion onComplete;
    JobThread thread;
};

/// Runs the step; an error is logged with the message and the class of the task, and answers false.
bool GuardTaskStep(const Action& step, std::string_view failure, const Object& task);

} // namespace Quandrel

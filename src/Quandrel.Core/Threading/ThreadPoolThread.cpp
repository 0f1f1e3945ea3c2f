/*
 * Wraps each task in a job for the underlying thread: run the task, then report to the completion
 * callback whether it succeeded. Both steps go through GuardTaskStep, so an error in either is
 * logged and does not leave the job.
 */
#include "Quandrel.Core/Threading/ThreadPoolThread.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel {

bool GuardTaskStep(const Action& step, std::string_view failure, const Object& task) {
    try {
        step();
        return true;
    } catch (...) {
        // The typeid of a reference to a polymorphic object gives its actual class, so the log
        // names the concrete task.
        QdLog::Error(std::string(failure) + ShortNameOf(typeid(task)), std::current_exception());
        return false;
    }
}

ThreadPoolThread::ThreadPoolThread(const Ref<IScope>& parent, std::string name, Completion onComplete)
    : QdBase(parent), onComplete(std::move(onComplete)), thread(std::move(name)) {}

void ThreadPoolThread::Run(Ref<IThreadPoolTask> next) {
    if (QdDebug::TryAssert(thread.IsRunning(), "Attempting to run a task on a stopped ThreadPoolThread.")) {
        return;
    }
    if (!next) {
        QdLog::Debug("Unexpected null ThreadPoolTask.");
        return;
    }

    thread.Run([this, current = std::move(next)] {
        const bool succeeded =
            GuardTaskStep({current, &IThreadPoolTask::Run}, "Error running ThreadPoolTask of type: ", *current);
        // Guarded apart from the task, so the callback runs after a failed task too; without it
        // the pool would not get its thread back.
        GuardTaskStep([&] { onComplete(*this, current, succeeded); }, "Error completing ThreadPoolTask of type: ", *current);
    });
}

void ThreadPoolThread::Stop() {
    thread.Stop();
}

} // namespace Quandrel

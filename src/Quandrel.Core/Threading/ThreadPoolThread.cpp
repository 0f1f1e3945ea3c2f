#include "Quandrel.Core/Threading/ThreadPoolThread.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Threading/WorkerThread.h"

#include <utility>

namespace Quandrel {

bool GuardTaskStep(const Action& step, std::string_view failure, const Object& task) {
    try {
        step();
        return true;
    } catch (...) {
        QdLog::Error(std::string(failure) + ShortNameOf(typeid(task)), std::current_exception());
        return false;
    }
}

ThreadPoolThread::ThreadPoolThread(const Ref<IScope>& parent, std::string name, Completion onComplete)
    : QdBase(parent), onComplete(std::move(onComplete)), thread([this, name = std::move(name)](const std::stop_token& stop) {
          WorkerThread::Begin(name);
          Work(stop);
      }) {}

void ThreadPoolThread::Run(Ref<IThreadPoolTask> next) {
    if (QdDebug::TryAssert(isRunning, "Attempting to run a task on a stopped ThreadPoolThread.")) {
        return;
    }
    if (!next) {
        QdLog::Debug("Unexpected null ThreadPoolTask.");
        return;
    }

    const std::lock_guard lock(mutex);
    task = std::move(next);
    wakeUp.notify_one();
}

void ThreadPoolThread::Stop() {
    if (isRunning.exchange(false)) {
        thread.request_stop();
        thread.join();
    }
}

void ThreadPoolThread::Work(const std::stop_token& stop) {
    while (const Ref<IThreadPoolTask> current = AwaitTask(stop)) {
        const bool succeeded =
            GuardTaskStep({current, &IThreadPoolTask::Run}, "Error running ThreadPoolTask of type: ", *current);
        GuardTaskStep([&] { onComplete(*this, current, succeeded); }, "Error completing ThreadPoolTask of type: ", *current);
    }
}

Ref<IThreadPoolTask> ThreadPoolThread::AwaitTask(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    wakeUp.wait(lock, stop, [this] { return static_cast<bool>(task); });
    return stop.stop_requested() ? nullptr : std::exchange(task, nullptr);
}

} // namespace Quandrel

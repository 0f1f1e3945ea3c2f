#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Threading/IThreadMarshaller.h"
#include "Quandrel.Core/Threading/ThreadPoolThread.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Quandrel {

/// A fixed set of worker threads that run tasks in order and hand the finished ones to a marshaller's thread.
/// Tasks that still wait when it is disposed never run.
class ThreadPool final : public QdBase {
public:
    ThreadPool(const Ref<IScope>& parent, int numThreads, const std::string& name, const Ref<IThreadMarshaller>& marshaller);
    ~ThreadPool() override;

    /// From any thread.
    void Run(const Ref<IThreadPoolTask>& task);

private:
    void OnTaskCompleted(ThreadPoolThread& worker, const Ref<IThreadPoolTask>& task, bool succeeded);
    void ReturnToService(ThreadPoolThread& worker, const Ref<IThreadMarshallable>& finished);
    void MarshallCompletedTasks();

    std::mutex syncLock;
    std::vector<ThreadPoolThread*> availableThreads; // the one that became idle last takes the next task
    std::deque<Ref<IThreadPoolTask>> pendingTasks;
    std::vector<Ref<IThreadMarshallable>> marshallableTasks;
    std::vector<Ref<ThreadPoolThread>> threads;
};

using IThreadPool = ThreadPool;

} // namespace Quandrel

/*
 * Gives each task to an idle thread, or queues it when there is none. A thread that finishes puts
 * a marshallable task on a list and takes the next queued one itself. The marshaller calls
 * MarshallCompletedTasks, which runs what the list has gathered. One lock guards the idle threads,
 * the queue and the list, and is released before a task is handed over or marshalled.
 */
#include "Quandrel.Core/Threading/ThreadPool.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Quandrel {

ThreadPool::ThreadPool(const Ref<IScope>& parent, int numThreads, const std::string& name,
                       const Ref<IThreadMarshaller>& marshaller)
    : QdBase(parent) {
    for (int index = 0; index < numThreads; ++index) {
        // Bare `this`, so that the last reference to the pool can never be dropped by one of its own threads.
        threads.push_back(Make<ThreadPoolThread>(this, fmt::format("ThreadPool_{0}.{1:02}", name, index),
                                                 std::bind_front(&ThreadPool::OnTaskCompleted, this)));
        availableThreads.push_back(threads.back().Get());
    }

    const Action marshall(this, &ThreadPool::MarshallCompletedTasks);
    marshaller->AddMarshall(marshall);
    Join([marshaller, marshall] { marshaller->RemoveMarshall(marshall); });
}

// Stop waits for a running task, whose completion still uses the lock and the lists, so it comes
// before the members go.
ThreadPool::~ThreadPool() {
    for (const Ref<ThreadPoolThread>& thread : threads) {
        thread->Stop();
    }
}

void ThreadPool::Run(const Ref<IThreadPoolTask>& task) {
    if (!task) {
        throw std::invalid_argument("A thread pool cannot run a null task.");
    }

    std::unique_lock lock(syncLock);
    if (availableThreads.empty()) {
        pendingTasks.push_back(task);
        return;
    }

    // Once off the idle list, the worker belongs to this call alone, so the lock can go before the
    // task is handed over.
    ThreadPoolThread& worker = *availableThreads.back();
    availableThreads.pop_back();
    lock.unlock();
    worker.Run(task);
}

// A failed task is passed on as null: it is not marshalled, but its worker still returns to
// service.
void ThreadPool::OnTaskCompleted(ThreadPoolThread& worker, const Ref<IThreadPoolTask>& task, bool succeeded) {
    GuardTaskStep([&] { ReturnToService(worker, succeeded ? task.As<IThreadMarshallable>() : nullptr); },
                  "Error handling completed ThreadPoolTask of type: ", *task);
}

void ThreadPool::ReturnToService(ThreadPoolThread& worker, const Ref<IThreadMarshallable>& finished) {
    std::unique_lock lock(syncLock);
    if (finished) {
        marshallableTasks.push_back(finished);
    }
    // Until disposal, tasks wait only while no thread is idle, as a finishing thread looks here
    // before it counts as idle.
    if (pendingTasks.empty() || IsDisposed()) {
        availableThreads.push_back(&worker);
        return;
    }

    const Ref<IThreadPoolTask> next = std::move(pendingTasks.front());
    pendingTasks.pop_front();
    lock.unlock();
    worker.Run(next);
}

void ThreadPool::MarshallCompletedTasks() {
    std::unique_lock lock(syncLock);
    // The list is taken whole, so that tasks are marshalled without the lock and may call Run on
    // this pool, which locks it again.
    const auto finished = std::exchange(marshallableTasks, {});
    lock.unlock();

    for (const Ref<IThreadMarshallable>& task : finished) {
        // Guarded one by one, so that an error in one task does not keep the rest from being
        // marshalled.
        GuardTaskStep({task, &IThreadMarshallable::Marshall}, "Error when marshalling task of type: ", *task);
    }
}

} // namespace Quandrel

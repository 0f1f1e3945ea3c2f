/*
 * Queues jobs under one mutex and runs them from the front on one thread. The last `held` jobs in
 * the queue may not begin yet; Post, HandOver and Flush set that count to zero and wake the
 * thread. `busy` is set by the first push and cleared once the queue runs empty, which is what
 * Flush waits for.
 */
#include "Quandrel.Core/Threading/OrderedWriter.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Threading/WorkerThread.h"

#include <exception>
#include <utility>

namespace Quandrel {

OrderedWriter::OrderedWriter(const std::string& threadName)
    : thread([this, name = threadName](const std::stop_token& stop) {
          WorkerThread::Begin(name);
          Work(stop);
      }) {}

OrderedWriter::~OrderedWriter() {
    // Flushing first releases the held jobs and empties the queue; only then is the frame-end
    // callback, which uses this object, withdrawn and the thread stopped.
    Flush();
    if (isHandOverDue) {
        handOver.Complete();
    }
    thread.request_stop();
    thread.join();
}

void OrderedWriter::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    Push(std::move(job));
    // Held jobs stand ahead of this one, so they must be released for it to run in order.
    held = 0;
    changed.notify_all();
}

void OrderedWriter::PostAfterFrame(std::function<void()> job) {
    if (!MainThread::IsCurrent()) {
        Post(std::move(job));
        return;
    }
    {
        const std::lock_guard lock(mutex);
        Push(std::move(job));
        // Queue and count grow together, so nothing new is runnable and no wake is needed.
        ++held;
    }
    // Outside the lock: outside a frame, the job is handed over at once.
    if (!std::exchange(isHandOverDue, true)) {
        // The flag is raised before this call because a callback that runs at once clears it;
        // raised afterwards, it would stay set and later jobs would get no hand-over.
        handOver = MainThread::AtFrameEnd([this] {
            isHandOverDue = false;
            HandOver();
        });
    }
}

void OrderedWriter::HandOver() {
    const std::lock_guard lock(mutex);
    if (std::exchange(held, 0) > 0) {
        changed.notify_all();
    }
}

void OrderedWriter::Flush() {
    std::unique_lock lock(mutex);
    if (std::exchange(held, 0) > 0) {
        changed.notify_all();
    }
    changed.wait(lock, [this] { return !busy; });
}

void OrderedWriter::Push(std::function<void()> job) {
    jobs.push_back(std::move(job));
    if (!busy) {
        busy.emplace();
    }
}

void OrderedWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait returns whether a job is runnable, so the loop ends only when
    // none is.
    while (changed.wait(lock, stop, [this] { return jobs.size() > held; })) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {
            QdLog::Error("Unable to finish a job of the ordered writer.", std::current_exception());
        }
        job = nullptr; // what it holds goes outside the lock, and before the writer counts as idle
        lock.lock();
        if (jobs.empty()) {
            busy.reset();
            changed.notify_all();
        }
    }
}

} // namespace Quandrel

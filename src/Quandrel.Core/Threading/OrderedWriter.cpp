#include "Quandrel.Core/Threading/OrderedWriter.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/CryptoThreadState.h"
#include "Quandrel.Core/Threading/KeptThreads.h"

#include <exception>
#include <utility>

namespace Quandrel {

OrderedWriter::OrderedWriter(std::string name) : name(std::move(name)) {}

OrderedWriter::~OrderedWriter() {
    Flush();
    if (isHandOverDue) {
        handOver.Complete();
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !isWorking; });
}

void OrderedWriter::Post(std::function<void()> job) {
    std::unique_lock lock(mutex);
    Push(std::move(job));
    held = 0;
    if (TakesUpWork()) {
        lock.unlock();
        HandToKeptThread();
    }
}

void OrderedWriter::PostAfterFrame(std::function<void()> job) {
    if (!MainThread::IsCurrent()) {
        Post(std::move(job));
        return;
    }
    {
        const std::lock_guard lock(mutex);
        Push(std::move(job));
        ++held;
    }
    // Outside the lock: outside a frame, the job is handed over at once.
    if (!std::exchange(isHandOverDue, true)) {
        handOver = MainThread::AtFrameEnd([this] {
            isHandOverDue = false;
            HandOver();
        });
    }
}

void OrderedWriter::HandOver() {
    std::unique_lock lock(mutex);
    held = 0;
    if (TakesUpWork()) {
        lock.unlock();
        HandToKeptThread();
    }
}

void OrderedWriter::Flush() {
    std::unique_lock lock(mutex);
    held = 0;
    if (TakesUpWork()) {
        lock.unlock();
        HandToKeptThread();
        lock.lock();
    }
    changed.wait(lock, [this] { return !busy; });
}

void OrderedWriter::Push(std::function<void()> job) {
    jobs.push_back(std::move(job));
    if (!busy) {
        busy.emplace();
    }
}

bool OrderedWriter::TakesUpWork() {
    return jobs.size() > held && !std::exchange(isWorking, true);
}

void OrderedWriter::HandToKeptThread() {
    KeptThreads::Run([this] {
        Work();
        // Jobs such as a store's encrypt, on a thread that outlives them; the writer may be gone by now.
        ReleaseCryptoThreadState();
    });
}

void OrderedWriter::Work() {
    std::unique_lock lock(mutex);
    while (jobs.size() > held) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {
            QdLog::Error("Unable to finish a job of the ordered writer " + name + ".", std::current_exception());
        }
        job = nullptr; // what it holds goes outside the lock, and before the writer counts as idle
        lock.lock();
        if (jobs.empty()) {
            busy.reset();
            changed.notify_all();
        }
    }
    // The last that the kept thread does with the writer, which may go as soon as the lock is let go.
    isWorking = false;
    changed.notify_all();
}

} // namespace Quandrel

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
    Flush();
    thread.request_stop();
    thread.join();
}

void OrderedWriter::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (!busy) {
        busy.emplace();
    }
    changed.notify_all();
}

void OrderedWriter::Flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !busy; });
}

void OrderedWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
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

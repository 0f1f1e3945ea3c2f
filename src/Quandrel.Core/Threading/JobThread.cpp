/*
 * Hands jobs to a single thread through one slot guarded by a mutex. Run fills the slot and wakes
 * the thread; Work empties it through AwaitJob and calls the job outside the lock.
 */
#include "Quandrel.Core/Threading/JobThread.h"

#include "Quandrel.Core/Threading/WorkerThread.h"

#include <utility>

namespace Quandrel {

JobThread::JobThread(std::string name)
    : thread([this, name = std::move(name)](const std::stop_token& stop) {
          WorkerThread::Begin(name);
          Work(stop);
      }) {}

void JobThread::Run(Job next) {
    const std::lock_guard lock(mutex);
    job = std::move(next);
    wakeUp.notify_one();
}

void JobThread::Stop() {
    // Only the first call joins, so the destructor may follow an explicit Stop.
    if (isRunning.exchange(false)) {
        thread.request_stop();
        thread.join();
    }
}

void JobThread::Work(const std::stop_token& stop) {
    while (Job current = AwaitJob(stop)) {
        current();
    }
}

JobThread::Job JobThread::AwaitJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    wakeUp.wait(lock, stop, [this] { return static_cast<bool>(job); });
    // A null job ends the loop in Work.
    return stop.stop_requested() ? nullptr : std::exchange(job, nullptr);
}

} // namespace Quandrel

#include "Quandrel.Core/Threading/KeptThreads.h"

#include <fmt/core.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Quandrel::KeptThreads {
namespace {

class Threads {
public:
    Threads() = default;
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    ~Threads() {
        std::unique_lock lock(mutex);
        const std::vector<std::unique_ptr<JobThread>> ending = std::exchange(threads, {});
        lock.unlock();
        // Without the lock, which a thread takes as it ends a job, to go back to the idle ones.
        for (const std::unique_ptr<JobThread>& thread : ending) {
            thread->Stop();
        }
    }

    void Run(JobThread::Job job) {
        std::unique_lock lock(mutex);
        JobThread& thread = idle.empty() ? MakeThread() : TakeIdle();
        lock.unlock();
        // The job goes when the thread lets go of this one, after the thread is idle again.
        thread.Run([this, &thread, job = std::move(job)]() mutable {
            job();
            const std::lock_guard idling(mutex);
            idle.push_back(&thread);
        });
    }

private:
    JobThread& TakeIdle() {
        JobThread& thread = *idle.back();
        idle.pop_back();
        return thread;
    }

    JobThread& MakeThread() {
        threads.push_back(std::make_unique<JobThread>(fmt::format("Meanwhile.{:02}", threads.size())));
        return *threads.back();
    }

    std::mutex mutex;
    std::vector<std::unique_ptr<JobThread>> threads;
    std::vector<JobThread*> idle; ///< The one that became idle last takes the next job.
};

Threads& TheThreads() {
    static Threads threads;
    return threads;
}

} // namespace

void Run(JobThread::Job job) {
    TheThreads().Run(std::move(job));
}

} // namespace Quandrel::KeptThreads

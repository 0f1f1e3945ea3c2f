#include "Quandrel.Core/Async/MainThread.h"

#include "Quandrel.Core/Async/AwaitedTasks.h"
#include "Quandrel.Core/Async/RunningTime.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Quandrel {

namespace {

/// Set on the thread that makes the queue, which is the main thread: asked of every object retired, it spares reading
/// the thread's id.
constinit thread_local bool isMainThread = false;

struct Queue {
    /// The due time, then the order of posting.
    using TimerKey = std::pair<TimeSpan, std::uint64_t>;

    Queue() { isMainThread = true; }

    const std::thread::id Thread = std::this_thread::get_id();

    std::mutex Mutex;
    std::vector<Action> Posted;
    /// What other threads have posted since they were last taken in, in the order it came, with its work's turn.
    std::vector<std::pair<MainThread::Turn, Action>> Arrived;
    /// Whether the frame of the next pass has taken in what other threads posted.
    bool IsFrameBegun = false;
    std::map<TimerKey, Action> Timers;
    std::uint64_t TimerCount = 0;

    /// Between the beginning and the end of a frame, on the main thread alone.
    bool IsFrameRunning = false;
    /// What waits for the frame's end, in the order given, by the number of its token.
    std::map<std::uint64_t, Action> AtFrameEnd;
    std::uint64_t AtFrameEndCount = 0;
};

/// Never destroyed, so that a late thread can still post.
Queue& TheQueue() {
    static auto* const queue = new Queue;
    return *queue;
}

// The thread that initialises the statics is the main thread.
[[maybe_unused]] const Queue& queueOfMainThread = TheQueue();

constinit std::atomic<int> outstandingWork = 0;
constinit std::atomic<MainThread::Turn> lastTurn = 0;

/// After those of every turn.
constexpr MainThread::Turn NoTurn = std::numeric_limits<MainThread::Turn>::max();

/// Under the lock.
void TakeInArrived(Queue& queue) {
    std::ranges::stable_sort(queue.Arrived, {}, &std::pair<MainThread::Turn, Action>::first);
    for (auto& arrived : queue.Arrived) {
        queue.Posted.push_back(std::move(arrived.second));
    }
    queue.Arrived.clear();
}

/// Empty when the timer has been withdrawn.
Action TakeTimer(const Queue::TimerKey& key) {
    const std::lock_guard lock(TheQueue().Mutex);
    auto timer = TheQueue().Timers.extract(key);
    return timer ? std::move(timer.mapped()) : nullptr;
}

void Run(const Action& action) {
    try {
        action();
    } catch (...) {
        QdLog::Error("Unhandled error in an action posted to the main thread.", std::current_exception());
    }
}

/// On the main thread. An action that puts off another while they run has it run with them.
void RunAtFrameEnd(Queue& queue) {
    queue.IsFrameRunning = false;
    while (!queue.AtFrameEnd.empty()) {
        Run(queue.AtFrameEnd.extract(queue.AtFrameEnd.begin()).mapped());
    }
}

} // namespace

bool MainThread::IsCurrent() {
    return isMainThread || std::this_thread::get_id() == TheQueue().Thread;
}

MainThread::Turn MainThread::TakeTurn() {
    return ++lastTurn;
}

void MainThread::Post(Action action) {
    Post(std::move(action), NoTurn);
}

void MainThread::Post(Action action, Turn turn) {
    const bool isFromMainThread = IsCurrent();
    const std::lock_guard lock(TheQueue().Mutex);
    if (isFromMainThread) {
        TheQueue().Posted.push_back(std::move(action));
    } else {
        TheQueue().Arrived.emplace_back(turn, std::move(action));
    }
}

CompleteToken MainThread::PostAfter(TimeSpan delay, Action action) {
    const TimeSpan due = Clock::Current().Monotonic() + delay;

    const std::lock_guard lock(TheQueue().Mutex);
    const Queue::TimerKey key(due, TheQueue().TimerCount++);
    TheQueue().Timers.emplace(key, std::move(action));
    return CompleteToken([key] { TakeTimer(key); });
}

void MainThread::BeginFrame() {
    RunAtFrameEnd(TheQueue());
    TheQueue().IsFrameRunning = true;
    const std::lock_guard lock(TheQueue().Mutex);
    TakeInArrived(TheQueue());
    TheQueue().IsFrameBegun = true;
}

CompleteToken MainThread::AtFrameEnd(Action handOver) {
    Queue& queue = TheQueue();
    if (!IsCurrent() || !queue.IsFrameRunning) {
        handOver();
        return {};
    }
    const std::uint64_t number = queue.AtFrameEndCount++;
    queue.AtFrameEnd.emplace(number, std::move(handOver));
    return CompleteToken([number] { TheQueue().AtFrameEnd.erase(number); });
}

void MainThread::EndFrame() {
    RunAtFrameEnd(TheQueue());
}

void MainThread::RunPending() {
    const TimeSpan now = Clock::Current().Monotonic();

    std::unique_lock lock(TheQueue().Mutex);
    if (!std::exchange(TheQueue().IsFrameBegun, false)) {
        TakeInArrived(TheQueue());
    }
    std::vector<Action> posted = std::exchange(TheQueue().Posted, {});
    std::vector<Queue::TimerKey> due;
    for (auto timer = TheQueue().Timers.begin(); timer != TheQueue().Timers.end() && timer->first.first <= now; ++timer) {
        due.push_back(timer->first);
    }
    lock.unlock();

    for (Action& action : posted) {
        Run(std::exchange(action, nullptr));
    }
    for (const Queue::TimerKey& key : due) {
        Run(TakeTimer(key));
    }
}

void MainThread::Clear() {
    // Work put off to a frame's end is handed over rather than dropped: it would otherwise stay outstanding.
    RunAtFrameEnd(TheQueue());
    Detail::AwaitedTasks::AbandonAll();
    RunningTime::SetSuspended(false);

    std::unique_lock lock(TheQueue().Mutex);
    const auto posted = std::exchange(TheQueue().Posted, {});
    const auto arrived = std::exchange(TheQueue().Arrived, {});
    TheQueue().IsFrameBegun = false;
    const auto timers = std::exchange(TheQueue().Timers, {});
    lock.unlock(); // they are freed outside the lock
}

OutstandingWork::OutstandingWork() {
    ++outstandingWork;
}

OutstandingWork::~OutstandingWork() {
    --outstandingWork;
}

bool OutstandingWork::Any() {
    return outstandingWork > 0;
}

} // namespace Quandrel

#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Time/Clock.h"

#include <cstdint>
#include <thread>

namespace Quandrel::Testing {

/// A frame loop without an engine, on a clock of its own. It leaves nothing queued or parked behind.
class MainLoop {
public:
    MainLoop() {
        Settle();
        liveAtStart = Object::LiveCount();
    }

    ~MainLoop() { Settle(); }

    /// One frame: time passes, posted work and due delays run, disposed objects are drained.
    void Frame(TimeSpan elapsed = {}) {
        Clock.Advance(elapsed);
        MainThread::RunPending();
        Object::Drain();
    }

    /// Frames of 10 ms.
    void Run(TimeSpan duration) {
        constexpr TimeSpan Step = QdTime::Ms(10);
        for (TimeSpan elapsed; elapsed < duration; elapsed += Step) {
            Frame(Step);
        }
    }

    /// Frames of 10 ms, each after the work outside the clock that is under way, such as a file write, has ended: as the
    /// driver runs the game.
    void RunAfterWork(TimeSpan duration) {
        constexpr TimeSpan Step = QdTime::Ms(10);
        for (TimeSpan elapsed; elapsed < duration; elapsed += Step) {
            while (OutstandingWork::Any()) {
                std::this_thread::yield();
            }
            Frame(Step);
        }
    }

    /// Ends the frame and counts the objects made since this loop was that are still alive.
    std::int64_t NewObjectsAlive() const {
        Object::Drain();
        return Object::LiveCount() - liveAtStart;
    }

    ManualClock Clock;

private:
    static void Settle() {
        MainThread::Clear();
        Object::Drain();
    }

    std::int64_t liveAtStart = 0;
};

} // namespace Quandrel::Testing

#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace Quandrel {

/// Runs work that would hold up a frame, such as reading a long reply, off the main thread: one piece after another, each
/// on a thread of its own. A piece's task ends in a later pass of the main thread, with its value or its error. Until then
/// the piece counts as outstanding work, so a virtual clock waits for it. The work must touch nothing of the main thread's.
/// Going away waits for the piece that is running.
class SerialWorker {
public:
    SerialWorker() = default;
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    template <class T>
    Task<T> Run(std::move_only_function<T()> work) {
        const TaskCompletionSource<T> done;
        latest = std::jthread([done, work = std::move(work), previous = std::move(latest), busy = OutstandingWork()]() mutable {
            previous = {};
            try {
                // The posted action is copied, so it shares the value rather than holding it.
                const auto value = std::make_shared<T>(work());
                MainThread::Post([done, value] { done.SetResult(std::move(*value)); });
            } catch (...) {
                MainThread::Post([done, error = std::current_exception()] { done.SetException(error); });
            }
        });
        return done.Task();
    }

private:
    std::jthread latest;
};

} // namespace Quandrel

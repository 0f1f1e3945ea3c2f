#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Threading/OrderedWriter.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Quandrel {

/// Runs work that would hold up a frame, such as reading a long reply, off the main thread: one piece after another, on
/// an ordered thread. A piece's task ends in a later pass of the main thread, with its value or its error. Until then the
/// piece counts as outstanding work, so a virtual clock waits for it. The work must touch nothing of the main thread's.
/// Going away waits for the pieces given.
class SerialWorker {
public:
    /// When the worker's thread starts: as the worker is made, or with the first piece given, for a worker that is made in
    /// a busy frame and first given work in a later one, or never. Starting a thread costs the calling one a system call and
    /// a mapping of its stack.
    enum class Start { AtOnce, WithFirstPiece };

    explicit SerialWorker(Start start = Start::AtOnce) {
        if (start == Start::AtOnce) {
            writer.emplace(ThreadName);
        }
    }
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    template <class T>
    Task<T> Run(std::move_only_function<T()> work) {
        return Give<T>(std::move(work), &OrderedWriter::Post);
    }

    /// As Run, but a piece given while a frame runs begins once the frame has done its own work, so that it does not take
    /// the heap's locks and the caches from the frame: for pieces that only their tasks wait for.
    template <class T>
    Task<T> RunAfterFrame(std::move_only_function<T()> work) {
        return Give<T>(std::move(work), &OrderedWriter::PostAfterFrame);
    }

    /// Waits until every piece given has run; their tasks still end in a later pass of the main thread.
    void Flush() {
        if (writer) {
            writer->Flush();
        }
    }

private:
    template <class T>
    Task<T> Give(std::move_only_function<T()> work, void (OrderedWriter::*post)(std::function<void()>)) {
        const TaskCompletionSource<T> done;
        // The writer's jobs are copied, so the work is shared rather than held.
        if (!writer) {
            writer.emplace(ThreadName);
        }
        ((*writer).*post)([done, work = std::make_shared<std::move_only_function<T()>>(std::move(work)), busy = OutstandingWork(),
                           turn = MainThread::TakeTurn()] {
            try {
                // The posted action is copied, so it shares the value rather than holding it.
                const auto value = std::make_shared<T>((*work)());
                MainThread::Post([done, value] { done.SetResult(std::move(*value)); }, turn);
            } catch (...) {
                MainThread::Post([done, error = std::current_exception()] { done.SetException(error); }, turn);
            }
        });
        return done.SoleTask();
    }

    static constexpr const char* ThreadName = "SerialWorker";

    std::optional<OrderedWriter> writer;
};

} // namespace Quandrel

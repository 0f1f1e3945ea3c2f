#pragma once

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Errors/Exceptions.h"

namespace Quandrel {

/// Queues an action for one particular thread; any thread may call it.
using TaskScheduler = void (*)(Action);

namespace QdTask {

/// The way back to the calling thread. Throws on any but the main thread, which alone has a queue.
inline TaskScheduler ReturnOnThisThread() {
    if (!MainThread::IsCurrent()) {
        throw QdInvalidOperationException("Only the main thread can be returned to.");
    }
    return &MainThread::Post;
}

} // namespace QdTask

} // namespace Quandrel

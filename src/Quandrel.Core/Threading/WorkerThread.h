#pragma once

#include <string>

/// How a thread that works beside the main one keeps out of the main thread's frames.
namespace Quandrel::WorkerThread {

/// Called first on a worker thread: names it, for logs and debuggers, and keeps it out of the main thread's way. A thread
/// names itself, as naming another goes through a file of the system's, which costs the caller more than making the thread.
/// A worker that the main thread wakes, by posting a job or a pulse to it, would otherwise take the main thread's core at
/// once, in the middle of its frame, and hand it back with cold caches: tens of microseconds, and in the match the frames
/// that wake workers are the costliest ones. From here on the worker waits for a core to come free, or for the running
/// thread's turn to end, rather than taking it as it wakes.
void Begin(std::string name);

} // namespace Quandrel::WorkerThread

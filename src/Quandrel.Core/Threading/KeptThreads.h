#pragma once

#include "Quandrel.Core/Threading/JobThread.h"

/// Threads that are kept once made, for work that must not wait for a thread to come free.
namespace Quandrel::KeptThreads {

/// Runs the job on the thread that has been idle the shortest, or, when none is, on a new one that is kept after it, so a
/// job never waits for another to end first and jobs that wait for each other all end. Starting a thread costs the calling
/// one a system call and a mapping of its stack; waking a kept one costs a fraction of that. Kept threads sleep until
/// their next job, run out of the main thread's way, and end at exit, after the job that they run. A thread is idle again
/// before it lets go of its job, so that once what the job holds has gone, the next job finds the thread free.
void Run(JobThread::Job job);

} // namespace Quandrel::KeptThreads

#pragma once

#include <functional>

/// The one thread beside the main one on which sounds are opened and decoded, and short ones handed to the mixer, so that no
/// frame waits for it. Its jobs run one at a time, in the order they were posted; while one waits or runs it counts as
/// outstanding work, so a virtual clock waits for it. A job touches nothing of the main thread's.
namespace Quandrel::Engine::DecodingThread {

/// Returns at once. The job is also destroyed on that thread, so what it holds is let go there.
void Post(std::function<void()> job);

/// As Post, but a job posted while a frame runs begins as the frame's own work ends, so that opening, decoding and letting
/// go of a sound do not run beside the frame: for jobs that nobody waits for within the frame, but after HandOver.
void PostAfterFrame(std::function<void()> job);

/// Lets the jobs put off to the frame's end begin now.
void HandOver();

/// On the main thread: whether jobs posted in this frame wait for its end, when the thread is woken once for all of them.
bool IsHandOverDue();

} // namespace Quandrel::Engine::DecodingThread

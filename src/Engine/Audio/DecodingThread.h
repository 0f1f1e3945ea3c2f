#pragma once

#include <functional>

/// The one thread beside the main one on which sounds are opened and decoded, and short ones handed to the mixer, so that no
/// frame waits for it. Its jobs run one at a time, in the order they were posted; while one waits or runs it counts as
/// outstanding work, so a virtual clock waits for it. A job touches nothing of the main thread's.
namespace Quandrel::Engine::DecodingThread {

/// Returns at once. The job is also destroyed on that thread, so what it holds is let go there.
void Post(std::function<void()> job);

} // namespace Quandrel::Engine::DecodingThread

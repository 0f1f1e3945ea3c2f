#pragma once

#include <thread>

namespace Quandrel {

/// Waits for another thread's work without going to sleep, giving the processor up only to a thread that waits for it: what
/// the waiting thread does next would otherwise begin with its caches cold, and up to several times as long.
template <class Ended>
void AwaitAwake(const Ended& ended) {
    while (!ended()) {
        std::this_thread::yield();
    }
}

} // namespace Quandrel

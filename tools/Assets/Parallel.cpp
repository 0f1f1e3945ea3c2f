/*
 * Spreads numbered jobs over threads that draw their indices from one shared counter.
 */
#include "Assets/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Quandrel::Assets {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        try {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        } catch (...) {
            // Puts the counter at its end so that the other workers stop after their current call.
            next = count;
            throw;
        }
    };

    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, cores)) {
        workers.push_back(std::async(std::launch::async, drain));
    }
    // If this throws, the remaining futures wait for their threads as they are destroyed, so no
    // worker outlives the counter.
    for (auto& worker : workers) {
        worker.get();
    }
}

} // namespace Quandrel::Assets

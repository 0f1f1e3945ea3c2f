#pragma once

#include <cstddef>
#include <functional>

namespace Quandrel::Assets {

/// Calls the function for every index below the count, on all cores. The first exception ends the work and is thrown again.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace Quandrel::Assets

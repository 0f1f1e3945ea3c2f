#pragma once

#include <sys/resource.h>

namespace Quandrel::Engine {

/// The pages that this thread has so far had to bring in as it touched them: a fresh page faults on its first touch.
inline long MinorFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace Quandrel::Engine

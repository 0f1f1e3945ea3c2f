#pragma once

#include <sys/resource.h>

namespace Quandrel::Engine {

/// The pages that this thread has so far had to bring in as it touched them: a fresh page faults on its first touch.
inline long MinorFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// Whether a thread's faults are its own touches: the sanitizers bring in pages of their own shadow memory beside them.
constexpr bool FaultsAreTouchesAlone = !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);

} // namespace Quandrel::Engine

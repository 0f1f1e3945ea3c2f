/*
 * Rounds a byte span out to whole pages and asks the kernel, through one helper, to bring them in
 * for writing or for reading.
 */
#include "Engine/Platform/Pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace Quandrel::Engine {

namespace {

void Populate(PageSpan span, int advice) noexcept {
    if (span.From >= span.To) {
        return;
    }
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, bytes [5000, 9000) become [4096, 12288).
    const std::uintptr_t first = span.From / pageBytes * pageBytes;
    const std::uintptr_t end = (span.To + pageBytes - 1) / pageBytes * pageBytes;
    madvise(reinterpret_cast<void*>(first), end - first, advice);
}

} // namespace

void BringInPages(PageSpan span) noexcept {
    Populate(span, MADV_POPULATE_WRITE);
}

void ReadInPages(PageSpan span) noexcept {
    Populate(span, MADV_POPULATE_READ);
}

} // namespace Quandrel::Engine

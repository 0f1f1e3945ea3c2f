#pragma once

#include <cstddef>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace Quandrel::Testing {

/// The bytes that the heap has handed out and not had back.
inline std::size_t AllocatedBytes() {
    // Under a sanitizer the memory comes from its own allocator, which the C library's figures do not see.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace Quandrel::Testing

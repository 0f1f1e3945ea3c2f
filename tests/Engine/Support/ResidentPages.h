#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Quandrel::Engine {

/// How many of the pages that lie wholly within the bytes are in the process's memory, by its page map.
inline int ResidentPagesWithin(std::span<const std::byte> bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page;
    std::vector<std::uint64_t> entries(end > begin ? end - begin : 0);
    const int map = open("/proc/self/pagemap", O_RDONLY);
    const auto bytesRead =
        pread(map, entries.data(), entries.size() * sizeof(std::uint64_t), static_cast<off_t>(begin * sizeof(std::uint64_t)));
    close(map);
    EXPECT_EQ(bytesRead, static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t)));
    return static_cast<int>(std::ranges::count_if(entries, [](std::uint64_t entry) { return (entry >> 63) != 0; }));
}

} // namespace Quandrel::Engine

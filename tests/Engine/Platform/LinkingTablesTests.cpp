#include "Engine/Platform/LinkingTables.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// How many of the pages that lie wholly within the bytes are in the process's memory, by its page map.
int ResidentPagesWithin(std::span<const std::byte> bytes) {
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

TEST(LinkingTablesTest, ReleasedTablesLeaveMemoryAndReadBackAsTheyWere) {
    const std::vector<std::span<const std::byte>> tables = LinkingTables::Loaded();
    // This program's own vtables make its table of relocations many pages long.
    const auto longest = std::ranges::max(tables, {}, &std::span<const std::byte>::size);
    ASSERT_GT(longest.size(), std::size_t{16 * 4096});
    // Reading the table brings its pages back, whatever ran before in this process.
    const std::vector<std::byte> before(longest.begin(), longest.end());
    ASSERT_GT(ResidentPagesWithin(longest), 0);

    EXPECT_GE(LinkingTables::Release(), longest.size() - 2 * 4096);
    EXPECT_EQ(ResidentPagesWithin(longest), 0);
    // A function called for the first time since has its name looked up, which brings a page of names back.
    int resident = 0;
    for (const std::span<const std::byte> table : tables) {
        resident += ResidentPagesWithin(table);
    }
    EXPECT_LE(resident, 2);
    EXPECT_TRUE(std::ranges::equal(longest, before));
}

} // namespace

} // namespace Quandrel::Engine

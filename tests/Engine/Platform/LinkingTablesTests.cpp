#include "Engine/Platform/LinkingTables.h"
#include "Engine/Support/ResidentPages.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// The sizes of this program's sections of these names, from its file.
std::vector<std::size_t> SectionSizes(std::initializer_list<std::string_view> names) {
    const int file = open("/proc/self/exe", O_RDONLY);
    const auto read = [file]<class T>(T& into, std::size_t count, std::size_t offset) {
        EXPECT_EQ(pread(file, &into, count * sizeof(T), static_cast<off_t>(offset)), static_cast<ssize_t>(count * sizeof(T)));
    };
    ElfW(Ehdr) header{};
    read(header, 1, 0);
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    read(sections.front(), sections.size(), header.e_shoff);
    std::string sectionNames(sections.at(header.e_shstrndx).sh_size, '\0');
    read(sectionNames.front(), sectionNames.size(), sections.at(header.e_shstrndx).sh_offset);
    close(file);

    std::vector<std::size_t> sizes;
    for (const std::string_view name : names) {
        const auto section = std::ranges::find_if(sections, [&](const ElfW(Shdr) & candidate) {
            return std::string_view(sectionNames.c_str() + candidate.sh_name) == name;
        });
        sizes.push_back(section == sections.end() ? 0 : section->sh_size);
    }
    return sizes;
}

TEST(LinkingTablesTest, TheProgramsTablesAreFoundWhole) {
    std::vector<std::size_t> found;
    for (const std::span<const std::byte> table : LinkingTables::Loaded()) {
        found.push_back(table.size());
    }
    // The symbols' table is measured through the hash table, which this program has in its newer form only.
    EXPECT_EQ(SectionSizes({".hash"}), std::vector<std::size_t>{0});
    for (const std::size_t size : SectionSizes({".rela.dyn", ".dynstr", ".dynsym"})) {
        EXPECT_GT(size, 0U);
        EXPECT_THAT(found, testing::Contains(size));
    }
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

#include "Engine/Platform/LoadedCode.h"
#include "Engine/Support/ResidentPages.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// The page that holds the first byte of a function.
std::span<const std::byte> PageOf(const void* function) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return {reinterpret_cast<const std::byte*>(reinterpret_cast<std::uintptr_t>(function) / page * page), page};
}

/// A function of a library that this program is linked with, and so loaded before anything it runs.
const void* LibraryFunction() {
    return reinterpret_cast<const void*>(static_cast<std::string (*)(fmt::string_view, fmt::format_args)>(&fmt::vformat));
}

std::string ObjectOf(const void* function) {
    Dl_info found{};
    EXPECT_NE(dladdr(function, &found), 0);
    return found.dli_fname != nullptr ? found.dli_fname : "";
}

TEST(LoadedCodeTest, TheProgramComesFirstAndItsLibrariesByTheirPaths) {
    const std::vector<std::string> objects = LoadedCode::Objects();
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects.front(), "");
    EXPECT_THAT(objects, testing::Contains(ObjectOf(LibraryFunction())));
}

TEST(LoadedCodeTest, CodeOfObjectsLoadedSinceLeavesMemoryAndRunsAsBefore) {
    const std::string library = ObjectOf(LibraryFunction());
    ASSERT_THAT(library, testing::HasSubstr("fmt"));
    ASSERT_EQ(fmt::format("{:>4}", 42), "  42");
    const std::span<const std::byte> libraryPage = PageOf(LibraryFunction());
    const std::span<const std::byte> ownPage = PageOf(reinterpret_cast<const void*>(&LoadedCode::Objects));
    ASSERT_EQ(ResidentPagesWithin(libraryPage), 1);
    ASSERT_EQ(ResidentPagesWithin(ownPage), 1);

    // Nothing has been loaded since all that is loaded now.
    EXPECT_EQ(LoadedCode::ReleaseLoadedSince(LoadedCode::Objects()), 0U);
    EXPECT_EQ(ResidentPagesWithin(libraryPage), 1);

    // As if the library had been loaded after the rest.
    std::vector<std::string> before = LoadedCode::Objects();
    std::erase(before, library);
    EXPECT_GT(LoadedCode::ReleaseLoadedSince(before), std::size_t{16 * 4096});
    EXPECT_EQ(ResidentPagesWithin(libraryPage), 0);
    EXPECT_EQ(ResidentPagesWithin(ownPage), 1);

    EXPECT_EQ(fmt::format("{:>4}", 42), "  42");
    EXPECT_EQ(ResidentPagesWithin(libraryPage), 1);
}

} // namespace

} // namespace Quandrel::Engine

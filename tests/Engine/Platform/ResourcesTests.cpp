/*
 * Checks mapped resource files against reading them, how much of a mapping is in memory under each
 * way of paging, and how a resource's path is put together from the root folder. Files come from a
 * TemporaryResources that lives as long as the test, and memory is measured by looking up a
 * mapping's start address in the system's list.
 */
#include "Engine/Platform/Resources.h"
#include "Engine/Support/TemporaryResources.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>

namespace Quandrel::Engine {

namespace {

/// How much of the mapping that begins at `start` is in the process's memory, by the system's account; -1 if there is none.
long ResidentKilobytes(const void* start) {
    std::ifstream smaps("/proc/self/smaps");
    bool isIt = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0;
        // A mapping's entry begins with its address range in hexadecimal, as in "7f00-7f10". The
        // dash tells it from the lines of figures below it: "AnonHugePages:" also begins with a
        // hexadecimal digit, but an "n" follows.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), from, 16);
        if (error == std::errc() && end != line.data() + line.size() && *end == '-') {
            isIt = from == reinterpret_cast<std::uintptr_t>(start);
        } else if (isIt && line.starts_with("Rss:")) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

TEST(ResourcesTest, AMappedFileHoldsWhatReadingItGives) {
    const TemporaryResources resources;
    // The length is given because a string made from the bare literal would end at the null byte.
    resources.Add("Sound.ogg", std::string("a\0b", 3) + std::string(10'000, 'x'));
    resources.Add("Empty.ogg", "");

    const auto mapped = Resources::Map("Sound.ogg");
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->Bytes(), Resources::Read("Sound.ogg").value());
    EXPECT_EQ(Resources::Map("Empty.ogg")->Bytes(), "");
    EXPECT_EQ(Resources::Map("Absent.ogg"), nullptr);
    EXPECT_EQ(Resources::Map("Shaders"), nullptr);
}

TEST(ResourcesTest, AFileMappedWholeIsInMemoryBeforeItIsRead) {
    const TemporaryResources resources;
    resources.Add("Music.ogg", std::string(256 * 1024, 'x'));

    const auto asTouched = Resources::Map("Music.ogg");
    const auto whole = Resources::Map("Music.ogg", Resources::Paging::Whole);
    ASSERT_NE(asTouched, nullptr);
    ASSERT_NE(whole, nullptr);
    // Both figures are taken before the contents are compared, since that comparison reads every
    // byte and so brings in the pages of the untouched mapping too.
    EXPECT_EQ(ResidentKilobytes(asTouched->Bytes().data()), 0);
    EXPECT_EQ(ResidentKilobytes(whole->Bytes().data()), 256);
    EXPECT_EQ(whole->Bytes(), asTouched->Bytes());
}

TEST(ResourcesTest, AResourcesPathIsItsPathInTheFolderWhateverTheFolderEndsWith) {
    // The root is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const std::filesystem::path original = Resources::Root();
    for (const std::string folder : {"/games/spinzy/resources", "/games/spinzy/resources/", "resources", "/"}) {
        Resources::SetRoot(folder);
        for (const std::string_view name : {"Audio/Sfx/Tap.ogg", "Icon.png", ""}) {
            // The native strings are compared because equality of paths overlooks doubled
            // separators. An empty name leaves a separator at the end: "resources" gives
            // "resources/".
            EXPECT_EQ(Resources::PathOf(name).native(), (std::filesystem::path(folder) / name).native())
                << folder << " + " << name;
        }
    }
    Resources::SetRoot(original);
}

} // namespace

} // namespace Quandrel::Engine

/*
 * Puts a script named xdg-open in a temporary folder and asks System::HasBrowser under various
 * search paths. SearchPath swaps the process's PATH for one scope at a time, so each question is
 * asked while one is alive.
 */
#include "Engine/Platform/System.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Quandrel::Engine {

namespace {

/// Sets the search path for as long as it lives.
class SearchPath {
public:
    explicit SearchPath(const std::string& value) {
        // The value is copied, as setenv may invalidate the string that getenv returned. No value
        // at all is kept apart from an empty one, so that the destructor can unset the variable
        // again.
        if (const char* const current = std::getenv("PATH")) {
            original = current;
        }
        setenv("PATH", value.c_str(), 1);
    }
    ~SearchPath() {
        if (original) {
            setenv("PATH", original->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }

private:
    std::optional<std::string> original;
};

} // namespace

TEST(System, ABrowserIsThereOnlyWhenTheLinkOpenerCanBeRunFromTheSearchPath) {
    // The process's number keeps test programs that run at the same time out of each other's
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("spinzy-path-" + std::to_string(getpid()));
    const std::filesystem::path empty = folder / "empty";
    const std::filesystem::path opener = folder / "bin" / "xdg-open";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(opener.parent_path());
    std::ofstream(opener) << "#!/bin/sh\n";

    {
        // Without any execute bit the file can't be run, even by root.
        chmod(opener.c_str(), 0644);
        const SearchPath path(empty.string() + ":" + opener.parent_path().string());
        EXPECT_FALSE(System::HasBrowser()) << "a file that cannot be run opens nothing";
    }
    chmod(opener.c_str(), 0755);
    // An empty entry, in the middle or at the end, must not keep the opener's folder from being
    // found.
    for (const std::string& value :
         {empty.string() + "::" + opener.parent_path().string(), opener.parent_path().string() + ":"}) {
        const SearchPath path(value);
        EXPECT_TRUE(System::HasBrowser()) << value;
    }
    for (const std::string& value : {std::string(), empty.string(), std::string(":")}) {
        const SearchPath path(value);
        EXPECT_FALSE(System::HasBrowser()) << value;
    }
    std::filesystem::remove_all(folder);
}

} // namespace Quandrel::Engine

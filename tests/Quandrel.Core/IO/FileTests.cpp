/*
 * Puts a folder, a device and a pipe in the reader's way and expects an error for each, then reads
 * a regular file through a link.
 */
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Quandrel {
namespace {

namespace fs = std::filesystem;

TEST(Files, OnlyARegularFileIsReadAndNothingElseMakesTheReaderWait) {
    const Testing::TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe";
    // Opening a pipe to read normally blocks until someone opens it to write, so a reader that did
    // so would hang this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_symlink("/dev/null", folder.Path() / "device");
    fs::create_directory(folder.Path() / "folder");

    for (const char* name : {"folder", "device", "pipe"}) {
        EXPECT_THROW(QdFile::ReadAllBytes(folder.Path() / name), fs::filesystem_error) << name;
    }

    QdFile::WriteAllText(folder.Path() / "file", "rally");
    fs::create_symlink(folder.Path() / "file", folder.Path() / "link");
    EXPECT_EQ(QdFile::ReadAllText(folder.Path() / "link"), "rally");
}

} // namespace
} // namespace Quandrel

/*
 * Checks, on real files in a temporary folder, that logs are trimmed to their last run, zipped
 * under their relative paths and cleared while other files stay. One test takes a single folder
 * through the whole sequence, so each step works on what the step before left behind.
 */
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Games.Core/Diagnostics/LogFileManager.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace Quandrel::Games {
namespace {

std::vector<std::string> EntriesOf(const Bytes& archive) {
    // The 0 leaves the bytes in the caller's hands: libzip neither copies nor frees them, so the
    // archive must outlive the zip handle. ZIP_CHECKCONS refuses an archive whose headers
    // disagree.
    zip_t* zip =
        zip_open_from_source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), ZIP_CHECKCONS, nullptr);
    EXPECT_NE(zip, nullptr);

    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        names.emplace_back(zip_get_name(zip, index, 0));
    }
    zip_discard(zip);
    return names;
}

TEST(LogFileManagerTest, ZipsTrimsAndClearsOnlyTheLogs) {
    const Testing::TemporaryFolder folder;
    const std::string banner = "************\nInitialising\n************\n\n";
    std::filesystem::create_directory(folder.Path() / "sub");
    QdFile::WriteAllText(folder.Path() / "a.log", banner + "only run\n");
    // Each banner starts a run, so trimming must drop everything before the second one.
    QdFile::WriteAllText(folder.Path() / "sub/b.log", banner + "old run\n" + banner + "new run\n");
    QdFile::WriteAllText(folder.Path() / "notes.txt", "kept");
    QdFile::WriteAllText(folder.Path() / "old.zip", "stale");

    LogFileManager::Initialise(folder.Path());
    const LogFileManager& manager = LogFileManager::Instance().value();
    manager.TrimAllToCurrentRun();

    EXPECT_FALSE(exists(folder.Path() / "old.zip"));
    EXPECT_EQ(QdFile::ReadAllText(folder.Path() / "a.log"), banner + "only run\n");
    EXPECT_EQ(QdFile::ReadAllText(folder.Path() / "sub/b.log"), banner + "new run\n");
    EXPECT_THAT(EntriesOf(manager.GetAllZipped()), testing::ElementsAre("a.log", "sub/b.log"));

    std::filesystem::remove(folder.Path() / "sub/b.log");
    manager.Clear();
    EXPECT_THAT(EntriesOf(manager.GetAllZipped()), testing::IsEmpty());
    EXPECT_TRUE(exists(folder.Path() / "notes.txt"));
}

} // namespace
} // namespace Quandrel::Games

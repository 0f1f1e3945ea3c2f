/*
 * Runs headless games one after another on a temporary data folder and checks what each makes of
 * the profile the run before it left there. A run lasts until its HeadlessGame leaves scope, so
 * runs that must end before the next begins sit in blocks of their own. Between runs, the tests
 * damage, remove or block the stored files directly, and the next run is judged by the name it
 * reports or the file it saves.
 */
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Drive/Script.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/BlockedWrites.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Text/Strings.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

namespace fs = std::filesystem;

/// Runs of the game, one after another, on one data folder.
class StoredProfiles : public testing::Test {
protected:
    GameOptions Options() const { return {.Launch = {.DataDir = folder.Path()}}; }
    fs::path DeviceIdFile() const { return folder.Path() / "device-id"; }

    // Reads the device id from disk at each call, so a run must have left one there first, and a
    // test that rewrites the id file gets a ProfileFile for the new id.
    Infrastructure::ProfileFile File() const {
        return Infrastructure::ProfileFile(
            {folder.Path(), Trim(QdFile::ReadAllText(DeviceIdFile())), Infrastructure::RuntimeSettings().PasswordSuffix});
    }

    /// A run that names the player, and one more that saves the name again, so that the previous copy holds it too.
    void PlayAs(const std::string& name) const {
        {
            // A failed ASSERT here returns from PlayAs alone; the calling test carries on.
            HeadlessGame game(Options());
            ASSERT_TRUE(Runs(game, "profile"));
            ASSERT_TRUE(game.Resolve<IUseCaseFactory>()->Get<UserRequestsNameChange>()->Execute(name));
        }
        HeadlessGame game(Options());
        ASSERT_TRUE(Runs(game, "expect /CustomName " + name + "; wait 1"));
    }

    // Members of the patch replace those of the record whole, with no merging below the top level:
    // {"Wallet": null} leaves no wallet at all. The path is relative, so the tests depend on the
    // working directory.
    static Ref<Infrastructure::UserProfileDto> Sample(const char* patch) {
        Json record = Json::Parse(QdFile::ReadAllText("tests/Journeys/Profiles/onboarded.json"));
        for (const auto& [name, value] : Json::Parse(patch).Members()) {
            record.Set(name, value);
        }
        return Infrastructure::UserProfileDto_v16::FromJson(record);
    }

    Testing::TemporaryFolder folder;
};

TEST_F(StoredProfiles, AProfileTheGameCannotUseIsSetAsideAndTheStartGoesOn) {
    PlayAs("TOPSPIN");
    // The name marks the record: had the run accepted it, CustomName would read REFUSED instead of
    // TOPSPIN.
    const auto refused = Sample(R"({"Wallet": null, "CustomName": "REFUSED"})");
    File().Write(*refused);
    {
        HeadlessGame game(Options());
        EXPECT_TRUE(Runs(game, "await TutorialMatchScreen; expect /CustomName TOPSPIN"));
    }

    // With nothing else kept, the player starts anew.
    const Testing::TemporaryFolder another;
    const GameOptions elsewhere{.Launch = {.DataDir = another.Path()}};
    {
        HeadlessGame game(elsewhere);
        ASSERT_TRUE(Runs(game, "profile"));
    }
    // File() is bound to the fixture's folder, so the file for the other folder is put together
    // here, from the id its own first run left.
    Infrastructure::ProfileFile({another.Path(), Trim(QdFile::ReadAllText(another.Path() / "device-id")),
                                 Infrastructure::RuntimeSettings().PasswordSuffix})
        .Write(*refused);
    HeadlessGame game(elsewhere);
    EXPECT_TRUE(Runs(game, "await TutorialMatchScreen; expect /CustomName null"));
    EXPECT_THAT(game.Findings().Take()["screens"].Dump(), testing::Not(testing::HasSubstr("MessageBoxScreen")));
}

TEST_F(StoredProfiles, AMissingProfileGoesOnFromItsPreviousCopy) {
    PlayAs("TOPSPIN");
    fs::remove(File().Path());

    {
        HeadlessGame game(Options());
        ASSERT_TRUE(Runs(game, "expect /CustomName TOPSPIN; wait 1"));
        // The second half of the check: after going on from the copy, the run must also be able to
        // save, which the third run proves by reading LATER.
        ASSERT_TRUE(game.Resolve<IUseCaseFactory>()->Get<UserRequestsNameChange>()->Execute("LATER"));
    }
    HeadlessGame game(Options());
    EXPECT_TRUE(Runs(game, "expect /CustomName LATER"));
}

TEST_F(StoredProfiles, APlayerWhoseDeviceIdChangedAndCameBackGoesOn) {
    PlayAs("TOPSPIN");
    const std::string deviceId = QdFile::ReadAllText(DeviceIdFile());

    QdFile::WriteAllText(DeviceIdFile(), "");
    {
        HeadlessGame game(Options());
        ASSERT_TRUE(Runs(game, "await TutorialMatchScreen; expect /CustomName null"));
    }

    QdFile::WriteAllText(DeviceIdFile(), deviceId);
    HeadlessGame game(Options());
    EXPECT_TRUE(Runs(game, "expect /CustomName TOPSPIN"));
}

TEST_F(StoredProfiles, ASaveThatFailedIsTriedAgainFiveSecondsOfTheGameLater) {
    PlayAs("TOPSPIN");
    HeadlessGame game(Options());
    ASSERT_TRUE(Runs(game, "profile"));
    const fs::path obstacle = Testing::BlockWrites(File().Path());
    ASSERT_TRUE(game.Resolve<IUseCaseFactory>()->Get<UserRequestsNameChange>()->Execute("LOB"));
    game.Step();
    ASSERT_EQ(game.SavedProfile()["CustomName"].AsString(), "TOPSPIN");

    // However long a write takes on this machine, the next attempt comes at the same moment of the game.
    fs::remove_all(obstacle);
    // The obstacle is already gone, yet the old name must still stand at 4.9 seconds. The next 0.2
    // take the game to 5.1, past the five-second mark, where the new name must be saved.
    game.RunFor(4.9);
    EXPECT_EQ(game.SavedProfile()["CustomName"].AsString(), "TOPSPIN");
    game.RunFor(0.2);
    EXPECT_EQ(game.SavedProfile()["CustomName"].AsString(), "LOB");
}

TEST_F(StoredProfiles, ADeletedAccountLeavesNoCopyBehind) {
    PlayAs("TOPSPIN");
    HeadlessGame game(Options());
    ASSERT_TRUE(Runs(game, "profile; reinstall; await TutorialMatchScreen; wait 2"));
    // Looks for the folder itself, so even an empty one left behind fails the test.
    EXPECT_FALSE(fs::exists(folder.Path() / "recovery"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

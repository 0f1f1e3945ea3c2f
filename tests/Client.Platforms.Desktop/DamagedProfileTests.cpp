/*
 * Starts the game over a data folder whose profile file has been spoiled, and checks that the name
 * "Ada" survives. The fixture saves the profile twice; each test then damages or blocks the file
 * and starts the same phone again.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Client.Platforms.Desktop/Support/PhoneTest.h"
#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Quandrel.Core/IO/QdFile.h"

namespace Quandrel::Games::Vtx::Desktop {
namespace {

namespace fs = std::filesystem;

/// The whole start of the game, which wipes the data folder when it takes the player for a new one.
struct DamagedProfileTest : PhoneTest {
    void SetUp() override {
        phone.Profile()->UpdateName("Ada");
        // Two saves, so that the save before the damaged one holds the name as well.
        for (int save = 0; save < 2; ++save) {
            phone.Profile()->Save(true);
            phone.Resolve<IMessageBus>()->Broadcast(AppPaused{});
        }
    }

    Phone phone = Start("phone");
    // Declared after phone, because its initialiser reads the phone's settings.
    Infrastructure::ProfileFile file{{folder.Path() / "phone", "phone", phone.Settings->Runtime().PasswordSuffix}};
};

TEST_F(DamagedProfileTest, ThePlayerGoesOnFromTheSaveBefore) {
    QdFile::WriteAllText(file.Path(), "damaged");

    phone.StartApp();
    EXPECT_EQ(phone.Profile()->Name(), "Ada");
}

TEST_F(DamagedProfileTest, ADiskErrorFailsTheStartAndWipesNothing) {
    const fs::path aside = file.Path().parent_path() / "aside";
    fs::rename(file.Path(), aside);
    // A directory under the file's name makes reading it a disk error, which must not pass for a
    // new player.
    fs::create_directory(file.Path());
    EXPECT_THROW(phone.StartApp(), fs::filesystem_error);

    fs::remove(file.Path());
    fs::rename(aside, file.Path());
    phone.StartApp();
    EXPECT_EQ(phone.Profile()->Name(), "Ada");
}

} // namespace
} // namespace Quandrel::Games::Vtx::Desktop

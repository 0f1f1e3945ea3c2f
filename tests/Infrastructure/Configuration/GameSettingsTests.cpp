/*
 * Checks how settings are read from a file and from single assignments, which values are refused,
 * and that a data folder belongs to one running game. Assignments have the form name=value, and a
 * later one replaces an earlier one. Bad ones throw a SettingException that names the setting. The
 * folder tests use real temporary folders, because both the lock and the device id have to work on
 * disk.
 */
#include "Infrastructure/Configuration/DataFolder.h"
#include "Infrastructure/Configuration/GameSettings.h"
#include "Infrastructure/Configuration/SettingTable.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(GameSettings, TheCommandLineWinsOverTheFileAndTheFileOverTheDefaults) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "spinzy.conf";
    // Holds a comment, a CRLF, a blank line and spaces around an equals sign, all of which the
    // reader must cope with. Only the first equals sign splits a line, so service.key becomes a=b.
    QdFile::WriteAllText(file, "# mine\r\n\nremote.tokens_max = 20\nstandin.store=fail\nservice.key=a=b\n");

    const auto settings = Make<GameSettings>();
    settings->ReadFile(file);
    settings->Assign("standin.store=silent");

    EXPECT_EQ(settings->Outcome("standin.store"), StandInOutcome::Silent);
    EXPECT_EQ(settings->Runtime().ServiceKey, "a=b");
    EXPECT_EQ(settings->Runtime().PasswordSuffix, RuntimeSettings().PasswordSuffix);
    // Only remote values that were assigned are listed, without their remote. prefix and still as
    // text.
    EXPECT_THAT(settings->RemoteValues(), testing::ElementsAre(testing::Pair("tokens_max", "20")));
}

TEST(GameSettings, ABadAssignmentIsRefusedByName) {
    for (const std::string assignment :
         {"servise.url=x", "service.url=example.org", "service.key", "standin.store=maybe", "remote.nothing=1",
          "remote.tokens_max=1.5", "remote.skinEvent_live=2", "remote.skinEvent_discountPct=half",
          "remote.offers_global_end=soon", "support.url=ftp://example.org/help", "ads.privacyPolicyUrl=privacy.html",
          "remote.skinEvent_discountPct=1e300", "remote.skinEvent_duration=2000000000",
          // Below zero, and names that the game does not know: what the remote configuration would refuse.
          "remote.tokens_max=-5", "remote.skinEvent_discountPct=-0.5", "remote.token_timer_duration=-2",
          "remote.matchmaking_botRating_pro_min=-1e-9", "remote.skinEvent_id=circus", "remote.skinEvent_id=9",
          "remote.skinShop_hiddenEvents=Winter|circus", "remote.skinShop_hiddenEvents=Winter| School",
          "remote.offers_global_special_pack_id=SP05"}) {
        // Each assignment gets fresh settings, so none depends on the one before. Where there is
        // no equals sign, find returns npos and substr keeps the whole text, so service.key is
        // expected in full.
        EXPECT_THAT([&] { Make<GameSettings>()->Assign(assignment); },
                    ThrowsMessage<SettingException>(HasSubstr(assignment.substr(0, assignment.find('=')))));
    }
}

TEST(GameSettings, TheGamesNamesAreAcceptedInAnyCaseOrByNumber) {
    const auto settings = Make<GameSettings>();
    for (const std::string assignment :
         {"remote.skinEvent_id=WINTER", "remote.skinEvent_id=2", "remote.skinShop_hiddenEvents=halloween|Winter",
          "remote.skinShop_hiddenEvents= ", "remote.offers_global_special_pack_id=sp01", "remote.tokens_max=0",
          "remote.skinEvent_discountPct=-0"}) {
        // A negative zero passes because it does not compare as less than zero.
        EXPECT_NO_THROW(settings->Assign(assignment)) << assignment;
    }
}

TEST(GameSettings, ALinkToAPageMayBeLeftToTheGamesOwn) {
    const auto settings = Make<GameSettings>();
    settings->Assign("support.url=https://example.org/help");
    EXPECT_EQ(settings->Text("support.url"), "https://example.org/help");
    // An empty link clears the earlier one and is not refused as a malformed address.
    settings->Assign("support.url=");
    EXPECT_EQ(settings->Text("support.url"), "");
}

TEST(GameSettings, EveryDefaultIsAValidValue) {
    // Runs over the whole table, so a new setting whose default fails its own check is reported
    // here by name.
    for (const SettingDefinition& setting : SettingTable()) {
        EXPECT_TRUE(setting.Accepts(setting.Default)) << setting.Name;
    }
}

TEST(DataFolder, ServesOneGameAtATimeAndKeepsItsDeviceId) {
    const Testing::TemporaryFolder parent;
    const auto path = parent.Path() / "new";

    std::string id;
    {
        // The first folder stays open to the end of this block, and a second one on the same path
        // must fail meanwhile, even within one process.
        const DataFolder first(path);
        id = first.DeviceId();
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<QdException>(HasSubstr("already running")));
    }

    // Opening the path again works once the first has gone, and the id must come from the disk.
    EXPECT_EQ(DataFolder(path).DeviceId(), id);
    EXPECT_NE(DataFolder(parent.Path() / "other").DeviceId(), id);
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

/*
 * Follows a profile through a whole running game: a change to the live profile asks for a save,
 * the end of the frame hands it to the store, and a load brings it back from the file. Launching
 * again over the same folder stands for quitting and restarting. Some tests skip the disk and map
 * a patched sample record straight to a live profile, to see which stored values are corrected,
 * dropped or refused. The rest put damaged, missing or blocked files in the way, or restore and
 * delete while a save still waits.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/RunningService.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"
#include "Infrastructure/Support/StorageWorld.h"
#include "Infrastructure/Support/StoredProfiles.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Saving : public testing::Test {
protected:
    Saving() { Launch(); }

    void Launch() {
        // Replacing the game destroys the old one first, which writes what still waits, and only
        // then builds the new one over the same folder. References taken from the old game do not
        // belong to the new one.
        game.emplace(folder.Path());
        game->Resolve<IUserProfileStorageService>()->Start(game->Lifetime);
    }

    void Rename(const std::string& name) {
        // Changes the live profile and asks for a save; nothing reaches the disk until the frame
        // ends, or the game pauses or quits.
        game->Profile->UpdateName(name);
        game->Profile->Save();
    }

    void EndFrame() {
        // The tick hands the frame's requests to the store, whose writes run on another thread.
        // The flush waits for them, so a test can read the file as soon as this returns.
        game->Bus->Broadcast(LateFrameTick());
        game->Resolve<FsUserProfileDtoStore>()->Flush();
    }

    // The loaded profile also becomes the one that Rename changes. It is null when no copy can be
    // used, so check it before renaming.
    Ref<UserProfile> Load() { return game->Profile = game->Resolve<ILoadUserProfile>()->Execute(); }

    // Reads the file directly, past anything that the game still holds in memory. A readable file
    // must exist, as the result is used unchecked.
    std::optional<std::string> NameOnDisk() const { return file.Read()->Sections().CustomName; }

    // Changes only the fields that the patch names and maps the record without touching the disk,
    // so a failure comes from the mapping or the patch alone.
    Ref<UserProfile> MapSample(const char* patch) const {
        const auto dto = UserProfileDto_v16::FromJson(Patched(SampleProfile("v16"), Json::Parse(patch)));
        return game->Resolve<UserProfileMapper>()->ToUserProfile(*dto);
    }

    Testing::TemporaryFolder folder;
    ProfileFile file{StorageWorld::LocationIn(folder.Path())};
    // Declared last so that it is destroyed first: its closing writes still need the folder.
    std::optional<StorageWorld> game;
};

TEST_F(Saving, EveryStoredFieldSurvivesTheLiveProfile) {
    // Goes from record to live profile and back. A field that the mapper forgets in either
    // direction is missing from the text or differs in it.
    const auto dto = game->Resolve<UserProfileMapper>()->ToDto(*MapSample("{}"));
    EXPECT_EQ(dto->ToJson(UserProfileDto::Dates::WholeSeconds).Dump(2), SampleProfile("v16").Dump(2));
}

TEST_F(Saving, AProfileLoadsWithoutItsExtras) {
    const Testing::LogCapture log;
    const UserProfileState state =
        MapSample(R"({"Achievements": ["gone", "d"], "Inventory": {"Avatars": null, "SelectedAvatar": null},
        "Offers": null, "PurchaseHistory": null, "SkinEvent": null, "WelcomeParty": null, "WinStreakEvent": {"Active": {"Shield": null}}})")
            ->State();

    // The unknown "gone" is dropped and "d" stays, so one bad key does not cost the player the
    // other achievements.
    EXPECT_EQ(state.Achievements->size(), 1U);
    // Missing avatars become a list with the default one, not an empty list.
    EXPECT_THAT(state.Inventory.Avatars, ElementsAre(AvatarId{}));
    // A missing welcome party counts as completed, so the player is not led through it again.
    EXPECT_TRUE(state.WelcomeParty.HasCompleted);
    // One missing part, the shield, resets the whole event rather than leaving it half filled.
    EXPECT_EQ(state.WinStreakEvent, WinStreakEventState());
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to find Achievement with Key 'gone'.",
                                            "Unable to UserProfileMapper.ToUserProfile.MapWelcomeParty.",
                                            "Unable to UserProfileMapper.ToUserProfile.MapWinStreakEvent."));
}

TEST_F(Saving, ANameLoadsAsWhatAPlayerCouldHaveTypedOfIt) {
    // U+0301 is a combining accent: forty of them pile up on the one letter instead of standing
    // beside it.
    std::string tower = "A";
    for (int mark = 0; mark < 40; ++mark) {
        tower += R"(\u0301)";
    }
    // As JSON strings hold them.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann ", "Ann "},
        {R"(Ace Smash Pro \u00dcber)" + std::string(100'000, 'W'), "Ace Smash Pro berW"},
        {std::string(17, 'W') + "\u5353\u7403", std::string(17, 'W')},
        {R"(Line\nBreak\t\tand   blanks)", "Line Break and bla"},
        {tower, "A"},
        {R"(\u202eLIVE\u202c\u200b)", "LIVE"},
        {R"(Bad\ufffd\ufffd(\ufffdBytes)", "BadBytes"},
        {"  Lead", "Lead"},
    };
    for (const auto& [stored, shown] : cases) {
        // Each text is tried as the custom name and then as the base name, and both follow the
        // same rules. Characters that a name cannot hold are dropped, runs of blanks become one
        // space, leading blanks go, and the rest is cut to 18 characters. "Line Break and blanks"
        // thus ends as "Line Break and bla", and in the case with the 100,000 letters the dropped
        // letter leaves room for one W.
        EXPECT_EQ(MapSample(("{\"CustomName\": \"" + stored + "\"}").c_str())->Name(), shown) << stored;
        EXPECT_EQ(MapSample(("{\"BaseName\": \"" + stored + "\", \"CustomName\": null}").c_str())->Name(), shown) << stored;
    }

    // Of a custom name with nothing that a name can hold, the base name is shown.
    for (const char* stored : {"", "   ", R"(\u200b\u200b)", R"(\ud83d\ude00\ud83d\ude00)", R"(\n\n)"}) {
        const Ref<UserProfile> profile =
            MapSample((R"({"BaseName": "Lucky Lobber", "CustomName": ")" + std::string(stored) + "\"}").c_str());
        EXPECT_EQ(profile->Name(), "Lucky Lobber") << stored;
        // The custom name is cleared rather than kept as an empty text, which would otherwise hide
        // the base name.
        EXPECT_EQ(profile->State().CustomName, std::nullopt) << stored;
    }
}

TEST_F(Saving, AProfileTheGameCannotUseIsSetAsideAndAKeptCopyTakesItsPlace) {
    for (const char* patch :
         {R"({"Wallet": null})", R"({"Stats": null})", R"({"Inventory": null})", R"({"Season": null})", R"({"History": null})",
          R"({"Challenges": null})", R"({"SpendProfiler": null})", R"({"Season": {"Number": 999}})",
          R"({"Inventory": {"SelectedCharacter": 9}})",
          R"({"Inventory": {"Characters": [{"Id": 99, "PowerLevel": 1, "SkinIds": []}]}})",
          R"({"Inventory": {"Characters": [{"Id": 0, "PowerLevel": 99, "SkinIds": []}], "SelectedCharacter": 0}})",
          R"({"SpendProfiler": {"SP": 7}})"}) {
        Rename("Kept");
        EndFrame();
        // This record decrypts and parses, so its fault shows only when it is mapped. Writing it
        // makes the "Kept" file the previous one, which is what the load has to fall back on.
        file.Write(*UserProfileDto_v16::FromJson(Patched(SampleProfile("v16"), Json::Parse(patch))));
        const Bytes refused = QdFile::ReadAllBytes(file.Path());

        // Stops at a null profile, as the next round renames the one loaded here.
        ASSERT_TRUE(Load()) << patch;
        EXPECT_EQ(game->Profile->Name(), "Kept") << patch;
        EXPECT_THAT(KeptCopies(file), Contains(refused)) << patch;
    }
}

TEST_F(Saving, WhenNoCopyCanBeUsedThePlayerStartsAnewAndEveryCopyIsKept) {
    // An old-version record with 10,000 Firm, an amount by which the checks below recognise it.
    file.Write(*UserProfileDtoDeserialiser::Deserialise(SampleProfile("v01").Dump()));
    ASSERT_EQ(Load()->Wallet().Firm(), FirmCcy(10'000));

    std::vector<Bytes> refused;
    for (const char* patch : {R"({"Wallet": null})", R"({"Inventory": {"SelectedCharacter": 9}})"}) {
        file.Write(*UserProfileDto_v16::FromJson(Patched(SampleProfile("v16"), Json::Parse(patch))));
        refused.push_back(QdFile::ReadAllBytes(file.Path()));
    }
    // The two bad records now fill the current and the previous place, so the load has to go back
    // further, to the copy kept when the old version was converted.
    EXPECT_EQ(Load()->Wallet().Firm(), FirmCcy(10'000)) << "the original of the conversion";

    fs::remove(file.Path());
    // Removes the kept copies as well, so from here on the refused contents are all that a load
    // can find.
    fs::remove_all(file.PreviousPath().parent_path());
    for (const Bytes& content : refused) {
        fs::create_directories(file.Path().parent_path());
        QdFile::WriteAllBytes(file.Path(), content);
        // In the second round the first refused record is among the kept copies, and it must not
        // be picked either.
        EXPECT_FALSE(Load());
        EXPECT_THAT(KeptCopies(file), Contains(content));
        EXPECT_FALSE(fs::exists(file.Path()));
    }
}

TEST_F(Saving, AMissingProfileGoesOnFromTheNewestKeptCopy) {
    Rename("Older");
    EndFrame();
    Rename("Newer");
    EndFrame();
    Rename("Gone");
    EndFrame();
    // "Gone" was the current file and "Newer" the one before it, so a load that took the oldest
    // copy would return "Older".
    fs::remove(file.Path());

    const Testing::LogCapture log({.Tags = {ProfileFile::LogTag}});
    Launch();
    EXPECT_EQ(Load()->Name(), "Newer");
    EXPECT_THAT(log.Messages(), Contains(testing::HasSubstr("Using a kept copy")));

    // Once a kept copy is in use, saving must go on as usual: the next start has to find "Latest",
    // not the copy again.
    Rename("Later");
    EndFrame();
    Rename("Latest");
    EndFrame();
    Launch();
    EXPECT_EQ(Load()->Name(), "Latest");
}

/// A daily challenge as stored, with one field replaced.
std::string ChallengeWith(const char* field) {
    // The given field comes last, so for a key that is already there, such as "Count": 1 followed
    // by "Count": -1, the later value has to win. Doubled braces are literal ones for Format.
    return Format(
        R"({{"Challenges": {{"Actives": [{{"Count": 1, "Id": "play_match", "RewardTokenCount": 30, "Slot": 1, "Status": 1,
                   "TargetCount": 3, "Type": 0, {0}}}]}}}})",
        field);
}

/// A character as stored, with one field replaced.
std::string CharacterWith(const char* field) {
    // The list holds this one character, so its fields are found under index 0 in the saved
    // record.
    return Format(R"({{"Inventory": {{"Characters": [{{"Id": 2, "PowerLevel": 3, "SkinIds": [0], {0}}}]}}}})", field);
}

// Counts and balances below zero become 0, but a challenge's target becomes 1, its lowest value. A
// share of 1.5 becomes 1.0, and one that is not a number 0.0. A start in the year 9999 is brought
// back to 2030-01-07T12:00:00Z, while the next reset may lie 15 hours after that. -2147483648 has
// no positive counterpart in 32 bits, so a correction must compare and not negate.
TEST_F(Saving, ANumberTheGameCannotHaveWrittenIsHeldToTheNearestOneWithAWarning) {
    // A patch, and the path in the record that the loaded profile saves to with the value it saves.
    const std::tuple<std::string, const char*, Json> cases[] = {
        {R"({"Wallet": {"Soft": -5}})", "Wallet/Soft", 0},
        {R"({"Wallet": {"Hard": -2147483648}})", "Wallet/Hard", 0},
        {R"({"Wallet": {"Firm": -1}})", "Wallet/Firm", 0},
        {R"({"Stats": {"W": -1}})", "Stats/W", 0},
        {R"({"Stats": {"WS": -2147483648}})", "Stats/WS", 0},
        {R"({"Stats": {"RHS": -7}})", "Stats/RHS", 0},
        {R"({"LegendStatus": -1})", "LegendStatus", 0},
        {R"({"Inventory": {"BestTrophyCount": -1}})", "Inventory/BestTrophyCount", 0},
        {CharacterWith(R"("MatchesPlayed": -1)"), "Inventory/Characters/0/MatchesPlayed", 0},
        {CharacterWith(R"("PowerPointsCount": -1)"), "Inventory/Characters/0/PowerPointsCount", 0},
        {CharacterWith(R"("TrophyCount": -1)"), "Inventory/Characters/0/TrophyCount", 0},
        {R"({"Season": {"TokenDoublerCount": -3}})", "Season/TokenDoublerCount", 0},
        {R"({"Season": {"Tokens": {"Available": -1}}})", "Season/Tokens/Available", 0},
        {R"({"Season": {"Tokens": {"Count": -1}}})", "Season/Tokens/Count", 0},
        {R"({"Season": {"PendingBonusRewards": {"LastCollectedTier": -1}}})", "Season/PendingBonusRewards/LastCollectedTier", 0},
        {R"({"Season": {"History": [{"Season": 7, "TierReached": 3, "TokenCount": -5}]}})", "Season/History/0/TokenCount", 0},
        {R"({"Season": {"Challenges": [{"Count": -4, "Id": "play_match", "Slot": 1, "Status": 1, "TargetCount": 100}]}})",
         "Season/Challenges/0/Count", 0},
        {ChallengeWith(R"("Count": -1)"), "Challenges/Actives/0/Count", 0},
        {ChallengeWith(R"("TargetCount": 0)"), "Challenges/Actives/0/TargetCount", 1},
        {ChallengeWith(R"("RewardTokenCount": -30)"), "Challenges/Actives/0/RewardTokenCount", 0},
        {ChallengeWith(R"("Cost": -5)"), "Challenges/Actives/0/Cost", 0},
        {R"({"History": {"DaysPlayed": -1}})", "History/DaysPlayed", 0},
        {R"({"History": {"MatchesToday": -1}})", "History/MatchesToday", 0},
        {R"({"History": {"TimeActive": "-01:00:00"}})", "History/TimeActive", "00:00:00"},
        {R"({"History": {"LastSeasonAnnouncement": -8}})", "History/LastSeasonAnnouncement", 0},
        {R"({"SpendProfiler": {"MC": -1}})", "SpendProfiler/MC", 0},
        {R"({"AdRevenueHistory": {"C": -1}})", "AdRevenueHistory/C", 0},
        {R"({"AdRevenueHistory": {"TR": -0.5}})", "AdRevenueHistory/TR", 0.0},
        {R"({"SkinEvent": {"Active": {"PointsCount": -1}}})", "SkinEvent/Active/PointsCount", 0},
        {R"({"SkinEvent": {"Active": {"DiscountPct": 1.5}}})", "SkinEvent/Active/DiscountPct", 1.0},
        {R"({"SkinEvent": {"Active": {"DiscountPct": "nan"}}})", "SkinEvent/Active/DiscountPct", 0.0},
        {R"({"AdRevenueHistory": {"TR": "NaN"}})", "AdRevenueHistory/TR", 0.0},
        {R"({"NextDayResetTime": "9999-12-31T23:59:59Z"})", "NextDayResetTime", "2030-01-08T03:00:00Z"},
        {R"({"Season": {"StartDate": "9999-12-31T23:59:59Z"}})", "Season/StartDate", "2030-01-07T12:00:00Z"},
        {R"({"WinStreakEvent": {"LastStartTime": "9999-12-31T23:59:59Z"}})", "WinStreakEvent/LastStartTime",
         "2030-01-07T12:00:00Z"},
        {R"({"WinStreakEvent": {"Active": {"Progress": -1, "Level1": {}, "Level2": {}, "Level3": {}, "Shield": {}}}})",
         "WinStreakEvent/Active/Progress", 0},
    };
    const auto mapper = game->Resolve<UserProfileMapper>();
    for (const auto& [patch, path, expected] : cases) {
        const Testing::LogCapture log;
        // Maps the record and back again, so what is checked is the value that the next save would
        // store, not just the one in memory.
        const Json saved = mapper->ToDto(*MapSample(patch.c_str()))->ToJson(UserProfileDto::Dates::WholeSeconds);
        const Json* found = saved.FindPath(path);
        // A path that is not found gives a null pointer, so it is tested before the comparison and
        // reported as missing.
        EXPECT_TRUE(found && *found == expected) << patch << ": " << path << " is " << (found ? found->Dump() : "missing");
        // Exactly one warning for each patch: the rest of the sample has to be within range, and a
        // correction must not be reported twice.
        EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("is out of range"))) << patch;
    }
}

// Unlike a count, a value that picks a status, skin, avatar or product has no nearest valid one:
// moving it would give the player something else. The mapper therefore throws, and the load treats
// the record as unusable.
TEST_F(Saving, AStoredNameThatNamesNothingCountsAsDamage) {
    for (const std::string& patch :
         {ChallengeWith(R"("Status": 9)"), ChallengeWith(R"("Type": -1)"), CharacterWith(R"("SkinIds": [0, 42])"),
          std::string(R"({"SpendProfiler": {"SP": 7}})"), std::string(R"({"Inventory": {"Avatars": [0, 999]}})"),
          std::string(R"({"Season": {"PendingTierRewards": [{"Kind": 2, "Tier": 12}]}})"),
          std::string(R"({"PurchaseHistory": {"Purchases": [{"PriceCcy": 3, "ProductType": 99, "ProductId": "x"}]}})")}) {
        EXPECT_THROW(MapSample(patch.c_str()), std::invalid_argument) << patch;
    }
}

TEST_F(Saving, ANegativeBalanceLoadsAsNoneAndIsSavedSo) {
    file.Write(*UserProfileDto_v16::FromJson(
        Patched(SampleProfile("v16"), Json::Parse(R"({"Wallet": {"Firm": -1, "Hard": -2147483648, "Soft": -5}})"))));
    const Testing::LogCapture log;

    // Goes through the file, unlike the cases above: a negative balance must not get the whole
    // profile set aside.
    EXPECT_EQ(Load()->Wallet().State(), WalletState());
    EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("Wallet.Firm"), HasSubstr("Wallet.Hard"), HasSubstr("Wallet.Soft")));
    Rename("Saved");
    EndFrame();
    EXPECT_EQ(file.Read()->Sections().Wallet->Soft, 0);
}

TEST_F(Saving, AFramesRequestsBecomeOneWriteAtItsEnd) {
    Rename("One");
    Rename("Two");
    EXPECT_FALSE(game->Resolve<ITestUserProfileDtoExistence>()->Execute());

    EndFrame();
    // A frame without requests must not write.
    EndFrame();
    EXPECT_EQ(NameOnDisk(), "Two");
    // A second write would have moved the first file here, so its absence proves that two requests
    // and two frames made a single write.
    EXPECT_FALSE(std::filesystem::exists(file.PreviousPath()));
}

TEST_F(Saving, PausingAndQuittingDoNotWaitForAFrame) {
    Rename("Paused");
    // No frame ends here, so the file has to be written by the time the broadcast returns.
    game->Bus->Broadcast(AppPaused());
    EXPECT_EQ(NameOnDisk(), "Paused");

    Rename("Quit");
    // Destroys the running game with a save still waiting, which has to be written on the way out.
    Launch();
    EXPECT_EQ(Load()->Name(), "Quit");
}

TEST_F(Saving, LocalEntriesReachTheDiskWhenTheGamePausesOrQuits) {
    const auto onDisk = [this](const std::string& name) {
        // Builds a new store for each look, so the answer comes from the files and not from what
        // the game's store remembers.
        return Make<EncryptedLocalStore>("device", Make<FileLocalStore>(StorageWorld::LocationIn(folder.Path()).DataPath()))
            ->Get(name);
    };
    const auto store = game->Resolve<ILocalStore>();
    store->Set("before", "1");
    // Another listener may store something while the pause is being announced. That entry must
    // reach the disk too, whichever listener is called first.
    game->Bus->SubscribeTo<AppPaused>(game->Lifetime, [store] { store->Set("during", "2"); });

    game->Bus->Broadcast(AppPaused());
    EXPECT_EQ(onDisk("before"), "1");
    EXPECT_EQ(onDisk("during"), "2");

    game->Bus->Broadcast(AppResumed());
    store->Set("before", "3");
    Launch();
    EXPECT_EQ(onDisk("before"), "3");
}

TEST_F(Saving, TheStartReadsTheFileInTheBackgroundAndEndsInALaterPassWithTheProfileOrTheError) {
    Rename("Stored");
    EndFrame();
    Launch();
    const auto load = [this] {
        const Task<Ref<UserProfile>> loading = game->Resolve<ILoadUserProfile>()->ExecuteAsync();
        // Even a small file must not complete the load within the call: the result arrives in a
        // later pass of the loop.
        EXPECT_FALSE(loading.IsCompleted());
        game->Loop.RunAfterWork(QdTime::Ms(10));
        return loading.Result();
    };

    const Ref<UserProfile> loaded = load();
    EXPECT_EQ(loaded->Name(), "Stored");
    EXPECT_EQ(game->Resolve<UserProfileProvider>()->Get(), loaded);

    std::filesystem::remove(file.Path());
    // A folder in the file's place is an error and not a missing profile, so the task has to end
    // with the error instead of an empty result.
    std::filesystem::create_directory(file.Path());
    EXPECT_ANY_THROW(load());
}

TEST_F(Saving, TheNextLoadTakesTheRecordReadAheadUnlessTheProfileChangedMeanwhile) {
    const auto store = game->Resolve<FsUserProfileDtoStore>();
    // The file holds one coin more than the record read ahead, so the coins show where a load got
    // its record. Running the loop lets the read finish before the file changes.
    const auto readAheadThenWrite = [&](int coins) {
        file.Write(*RecordWithCoins(coins));
        store->ReadAhead();
        game->Loop.RunAfterWork(QdTime::Ms(10));
        file.Write(*RecordWithCoins(coins + 1));
    };

    readAheadThenWrite(1);
    EXPECT_EQ(CoinsOf(store->Load()), 1);
    // The record read ahead serves one load only; this one goes to the file and finds 2.
    EXPECT_EQ(CoinsOf(store->Load()), 2);

    readAheadThenWrite(10);
    // The save makes the record with 10 coins stale. A load that still took it would undo the
    // player's progress.
    store->Save(RecordWithCoins(20));
    store->Flush();
    EXPECT_EQ(CoinsOf(store->Load()), 20);
}

TEST_F(Saving, AnOldProfileIsConvertedAndSavedButACurrentOneOnlyLoaded) {
    file.Write(*UserProfileDtoDeserialiser::Deserialise(SampleProfile("v01").Dump()));
    const auto& requests = game->Record<SaveUserProfileRequested>();

    EXPECT_EQ(Load()->Wallet().Firm(), FirmCcy(10'000));
    EXPECT_EQ(game->Resolve<UserProfileProvider>()->Get(), game->Profile);
    EndFrame();
    EXPECT_EQ(file.Read()->ProfileVersion(), 16);

    Load();
    // Counted over both loads: the conversion asked for a save, and loading the resulting version
    // 16 did not.
    EXPECT_EQ(requests.size(), 1U);
}

TEST_F(Saving, TheOldProfileCannotOverwriteARestoredOne) {
    Rename("Waiting");
    // The live profile is still the old one, with a save waiting. Neither that save nor a later
    // one may reach the file until the restored profile has been loaded.
    game->Resolve<ISaveUserProfileDto>()->Execute(UserProfileDto_v16::FromJson(SampleProfile("v16")));
    EndFrame();
    Rename("Later");
    EndFrame();
    EXPECT_EQ(Load()->Name(), "Top Spin King");

    // Loading ends the hold: changes to the restored profile are saved again.
    Rename("Restarted");
    EndFrame();
    EXPECT_EQ(NameOnDisk(), "Restarted");
}

TEST_F(Saving, ARestoreThatFailsLeavesTheProfileSaving) {
    // The restore holds back the old profile's saves. When it throws, that hold has to be lifted,
    // or nothing would be saved for the rest of the session.
    EXPECT_ANY_THROW(game->Resolve<ISaveUserProfileDto>()->Execute(nullptr));
    Rename("Still here");
    EndFrame();
    EXPECT_EQ(NameOnDisk(), "Still here");
}

TEST_F(Saving, ADeletionThatFailsLeavesTheProfileSavingAndCanBeTriedAgain) {
    Rename("Saved");
    EndFrame();
    // The profile's file can be neither replaced nor removed, even by an administrator, while a folder takes its place.
    const fs::path away = folder.Path() / "away";
    fs::rename(file.Path(), away);
    // The folder has something in it because an empty one could simply be removed.
    fs::create_directories(file.Path() / "in the way");
    Rename("Waiting");
    EndFrame();

    EXPECT_ANY_THROW(game->Resolve<IDeleteUserProfileDto>()->Execute());
    // Outside a frame, what the deletion gives back is tried again at once: that attempt ends before the disk is freed,
    // rather than write into the gap that freeing it leaves and be overwritten by the file put back.
    game->Resolve<FsUserProfileDtoStore>()->Flush();
    fs::remove_all(file.Path());
    fs::rename(away, file.Path());
    EndFrame();
    EXPECT_EQ(NameOnDisk(), "Waiting") << "what waited to be written";
    Rename("Still saving");
    EndFrame();
    EXPECT_EQ(NameOnDisk(), "Still saving");

    // With the file back in place the same deletion works, and quitting must not write the profile
    // again.
    game->Resolve<IDeleteUserProfileDto>()->Execute();
    Launch();
    EXPECT_FALSE(Load());
}

TEST_F(Saving, ADeletedProfileIsNotSavedAgain) {
    Rename("Saved");
    EndFrame();
    Rename("Waiting");
    // Deletes while a requested save still waits for the end of the frame. Quitting normally
    // writes such a save, so the deletion has to drop it.
    game->Resolve<IDeleteUserProfileDto>()->Execute();

    Launch();
    EXPECT_FALSE(Load());
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

/*
 * Starts whole headless games under chosen conditions and checks what the start shows, stores,
 * reads and reports. Conditions are set through the game's options: overrides that replace a
 * service in the container, launch assignments, a data folder or a stored profile. Tests of a
 * returning player play one game on a data folder, let it end, and start a second on the same
 * folder with a store that notes which thread finds each entry. Results are read through script
 * commands, resolved services and the game's findings, and a few tests read the error stream or
 * the telemetry file.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Application/Services/Notifications/Notifications.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/UseCases/Avatars.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Domain/DomainMessages.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Platform/Console.h"
#include "Engine/Platform/Resources.h"
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Infrastructure/Support/StoredProfiles.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Initialisation/DebugHooks.h"
#include "Presentation/Settings/SettingsStore.h"
#include "Presentation/Style/FontLibrary.h"
#include "Presentation/Style/FontType.h"
#include "Presentation/Style/VtxFontSelector.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"

#include <gmock/gmock.h>

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using testing::HasSubstr;

/// Fails its first loads, and has no profile after them.
struct FailingLoad final : ILoadUserProfile {
    Ref<UserProfile> Execute() override {
        if (Failures > 0) {
            --Failures;
            std::rethrow_exception(Failure);
        }
        return nullptr;
    }

    // Held as a pointer to any exception and thrown again with its own type, so one class can
    // stand for a full disk as well as for a profile of an unsupported version.
    std::exception_ptr Failure;
    int Failures = 1;
};

GameOptions WithLoadThrowing(const auto& exception, int failures = 1) {
    const auto load = Make<FailingLoad>();
    load->Failure = std::make_exception_ptr(exception);
    load->Failures = failures;
    // The one object is captured, so its countdown runs on over restarts: with a single failure
    // the first start fails and the next gets past the load.
    return {.Overrides = [load](ContainerBuilder& builder) { builder.RegisterSingleton<ILoadUserProfile>(load); }};
}

/// The device's entries, noting those found on another thread, which are read ahead, and those found on the main thread,
/// from the start and once any has been read ahead.
class ReadsSeen final : public ILocalStore {
public:
    explicit ReadsSeen(const std::filesystem::path& data) : files(Make<FileLocalStore>(data)) {}

    void Delete(const std::string& name) override { files->Delete(name); }
    void DeleteAll() override { files->DeleteAll(); }
    // The two ways of reading are noted. Whether an entry exists, and writes and deletions, are
    // passed on without a note.
    std::optional<std::string> Get(const std::string& name) override { return Note(name, files->Get(name)); }
    bool Has(const std::string& name) override { return files->Has(name); }
    void Set(const std::string& name, const std::string& value) override { files->Set(name, value); }
    std::optional<std::string> TryGet(const std::string& name) override { return Note(name, files->TryGet(name)); }

    std::vector<std::string> FoundAhead() const { return Taken(readAhead); }
    std::vector<std::string> ReadByTheMainThreadSince() const { return Taken(readByMain); }
    std::vector<std::string> ReadByTheMainThread() const { return Taken(readByMainAtAll); }

private:
    // The file has been read by the time this runs, so the lock guards the lists and not the
    // reading. An entry that was not found leaves no note. If the main thread finds A, another
    // thread B and then the main thread C, B is ahead, A and C are read by the main thread at all,
    // and C alone is read since.
    std::optional<std::string> Note(const std::string& name, std::optional<std::string> found) {
        const std::lock_guard lock(mutex);
        if (found && std::this_thread::get_id() != main) {
            readAhead.push_back(name);
            return found;
        }
        if (found) {
            readByMainAtAll.push_back(name);
        }
        if (found && !readAhead.empty()) {
            readByMain.push_back(name);
        }
        return found;
    }

    std::vector<std::string> Taken(const std::vector<std::string>& names) const {
        // The lists are copied under the lock, as another thread may still be adding to them while
        // a test looks.
        const std::lock_guard lock(mutex);
        return names;
    }

    Ref<FileLocalStore> files;
    // Taken when the object is made, so it must be made on the thread that runs the game.
    const std::thread::id main = std::this_thread::get_id();
    mutable std::mutex mutex;
    std::vector<std::string> readAhead;
    std::vector<std::string> readByMain;
    std::vector<std::string> readByMainAtAll;
};

bool IsSplashUp() {
    return !VisibleControlsNamed("IntroCanvas/image").empty();
}

TEST(StartUp, TheLoadingScreenTakesOverFromTheSplashWithoutAChange) {
    HeadlessGame game({});
    // The game has been made but no command has run yet, so this picture is the splash's own.
    ASSERT_TRUE(IsSplashUp());
    const Engine::Bitmap splash = game.Runtime().Capture();

    ASSERT_TRUE(Runs(game, "await LoadingScreen; wait 0.1"));
    // The splash must be gone, or the next line would compare it with itself.
    EXPECT_FALSE(IsSplashUp());
    // Compares every byte of the two pictures. A failure prints true and false, and not the bytes.
    EXPECT_TRUE(game.Runtime().Capture().Bytes == splash.Bytes);
    EXPECT_TRUE(Runs(game, "expect /Wallet/Hard 15; clean"));
}

TEST(StartUp, AFailedInitialisationGivesItsReason) {
    const auto breakLastStage = [](ContainerBuilder& builder) {
        // The return type has to be written out: a lambda that does nothing but throw would be
        // taken to return void.
        builder.RegisterInstance<IDebugInit>([]() -> Ref<IDebugInit> { throw QdException("Out of chalk."); });
    };

    // Has to come before the game is made, since the message is printed from within its
    // constructor.
    testing::internal::CaptureStderr();
    EXPECT_THROW(HeadlessGame({.Overrides = breakLastStage}), QdException);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::ContainsRegex("Unable to Initialise the app. .*Out of chalk."));
}

/// The game's resources, each file a link to the real one, but for one that is cut in half or removed.
class SpoiledResources {
public:
    SpoiledResources(const std::filesystem::path& spoilt, bool removed) {
        // A folder is visited before what is in it, so its copy exists by the time the links
        // inside are made.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(original)) {
            const std::filesystem::path copy = folder.Path() / entry.path().lexically_relative(original);
            if (entry.is_directory()) {
                std::filesystem::create_directory(copy);
            } else {
                std::filesystem::create_symlink(entry.path(), copy);
            }
        }
        const Bytes content = QdFile::ReadAllBytes(original / spoilt);
        // Removes the link and leaves the real file. This must come before the write below, which
        // would otherwise go through the link and cut the game's own resource.
        std::filesystem::remove(folder.Path() / spoilt);
        if (!removed) {
            // Half of the length, rounded down: of 1001 bytes, the first 500 are written.
            QdFile::WriteAllBytes(folder.Path() / spoilt, ByteView(content).first(content.size() / 2));
        }
        Engine::Resources::SetRoot(folder.Path());
    }

    // Runs before the members are destroyed, so the root is back on the real folder before the
    // temporary one is deleted.
    ~SpoiledResources() { Engine::Resources::SetRoot(original); }

private:
    // Read before the constructor's body sets the new root, so it holds the root that was in use
    // until then.
    std::filesystem::path original = Engine::Resources::Root();
    Testing::TemporaryFolder folder;
};

TEST(StartUp, AFontPictureSoundOrModelThatCannotBeLoadedEndsTheStartWithOneLine) {
    const std::pair<std::string, bool> cases[] = {{"Fonts/Saira-Black SDF.ttf", false},
                                                  {"Fonts/Jost-SemiBold SDF.ttf", true},
                                                  {"Textures/Match/Match@2x.png", false},
                                                  {"Audio/Match/BallHitTable.ogg", false},
                                                  {"Models/Arena/Tables/Brody.obj", false}};
    for (const auto& [file, removed] : cases) {
        // Lives for one round, so each case starts from whole resources with a single one spoiled.
        const SpoiledResources resources(file, removed);

        testing::internal::CaptureStderr();
        EXPECT_THROW(HeadlessGame({}), MissingDataException) << file;
        const std::string printed = testing::internal::GetCapturedStderr();
        // The whole output is compared, so a second line, such as one from another file or a
        // trace, would fail the test. The file is named as it is under the resources' root.
        EXPECT_EQ(printed, "Unable to Initialise the app. Quandrel.MissingDataException: The file '" + file +
                               "' that comes with the game is missing or damaged.\n");
    }
}

TEST(StartUp, AFailedStartSaysSoAndStartsAgain) {
    HeadlessGame game(WithLoadThrowing(QdException("The disk is full.")));

    ASSERT_TRUE(Runs(game, "await MessageBoxScreen; see Spinzy could not start. Tap OK to try again."));
    EXPECT_THAT(game.Findings().Take()["errors"].Dump(), HasSubstr("Unable to start the game."));
    // Closing the box restarts the game. The load no longer throws and finds no profile, so the
    // wallet holds the 15 of a new player.
    EXPECT_TRUE(Runs(game, "tap btnClose; await LoadingScreen; expect /Wallet/Hard 15"));
}

TEST(StartUp, AStartThatFailsAgainSaysSoOnceAndStops) {
    // More failures than the test can use up, so each start in it fails.
    HeadlessGame game(WithLoadThrowing(QdException("The disk is broken."), 100));
    const LocalScope scope;
    int restarts = 0;
    game.Resolve<IMessageBus>()->SubscribeTo<RestartApp>(scope, [&] { ++restarts; });

    // The first box leads to a second start; when this fails too, another box comes up.
    ASSERT_TRUE(Runs(game, "await MessageBoxScreen; tap btnClose; await LoadingScreen; await MessageBoxScreen"));
    EXPECT_TRUE(Runs(game, "see Spinzy still cannot start. Close the game and try again later."));
    // The second box has no button to close it by, so the command must fail, and there is no way
    // into a third start.
    EXPECT_FALSE(Runs(game, "tap btnClose"));
    // Half a minute more, to show that the game does not restart by itself either.
    game.RunFor(30);
    EXPECT_EQ(restarts, 1);
}

TEST(StartUp, AnOutdatedReleaseOrANewerProfileStopsAtTheUpdateBox) {
    const GameOptions outdated{.Launch = {.Assignments = {"remote.update_required=99"}}};
    // Two causes, a remote assignment at launch and a load that throws, must end in the same way,
    // so both go through the same steps.
    for (const GameOptions& options : {outdated, WithLoadThrowing(UnsupportedUserProfileVersion(17, 16))}) {
        HeadlessGame game(options);

        EXPECT_TRUE(Runs(game, "await MessageBoxScreen; see Update; tap 10 800; wait 10; await MessageBoxScreen 0"));
        // Nothing has been started behind the box: even asking for the profile has to fail.
        EXPECT_FALSE(Runs(game, "profile"));
    }
}

TEST(StartUp, RestartsAndChangesOfLanguageLeaveNothingBehind) {
    HeadlessGame game({});
    // Restarts twice, once into the given language and once without naming any, while a message
    // box is up. The second restart must keep the language of the first.
    const auto restartUnderAPopup = [&](const std::string& locale) {
        MessageBoxes::GeneralError({});
        return Runs(game, "wait 0.1; restart " + locale + "; restart; wait 5");
    };

    ASSERT_TRUE(Runs(game, "wait 5"));
    // A first round before the count, so that whatever is made once, at the first box or restart,
    // is already part of it.
    ASSERT_TRUE(restartUnderAPopup("en-US"));
    const auto objectsBefore = Object::LiveCount();

    // English comes last because the count was taken in it. Ending in another language would
    // compare two different states.
    for (const Locale& locale : {Locale::French, Locale::Japanese, Locale::EnglishUS}) {
        ASSERT_TRUE(restartUnderAPopup(std::string(locale.CultureCode)));
        EXPECT_EQ(game.Resolve<ILocaleProvider>()->Current(), locale);
    }
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    EXPECT_EQ(game.Findings().Take()["errors"].Dump(), "[]");
}

TEST(StartUp, TheLastChangeAndTheLanguageOutliveTheProcess) {
    const Testing::TemporaryFolder folder;
    const GameOptions options{.Launch = {.DataDir = folder.Path()}};
    {
        // The inner block ends this game before the second opens the same folder, as if the
        // process had ended.
        HeadlessGame game(options);
        ASSERT_TRUE(Runs(game, "profile; restart de-DE; wait 1"));
        // The last thing this game does. No frame runs after it, so the new name must be in the
        // folder by the time the game has been taken down.
        ASSERT_TRUE(game.Resolve<IUseCaseFactory>()->Get<UserRequestsNameChange>()->Execute("TOPSPIN"));
    }

    HeadlessGame game(options);
    EXPECT_TRUE(Runs(game, "expect /CustomName TOPSPIN"));
    EXPECT_EQ(game.Resolve<ILocaleProvider>()->Current(), Locale::German);
}

/// A player who has spent a minute at home, signed in or not, and then left the game; the data folder is kept.
void PlayAMinuteAtHome(const Testing::TemporaryFolder& folder, const std::string& before = "") {
    // The time active is kept, and the requests meanwhile number themselves.
    HeadlessGame game({.Launch = {.DataDir = folder.Path()}, .Profile = "tests/Journeys/Profiles/mid-game.json"});
    // The earlier commands are put straight in front of these, so they must end in a semicolon.
    // The wait goes past the full minute.
    ASSERT_TRUE(Runs(game, before + "await HomeScreen; wait 65"));
}

/// The game started again on that folder, its entries seen as they are read.
HeadlessGame ReturnWithReadsSeen(const Testing::TemporaryFolder& folder, const Ref<ReadsSeen>& reads) {
    // The real encrypted store is put on top of the given one, so what it goes on to decrypt has
    // first been found, and noted with its thread, by that one.
    return HeadlessGame({.Launch = {.DataDir = folder.Path()}, .Overrides = [reads](ContainerBuilder& builder) {
                             builder.RegisterSingleton<EncryptedLocalStore>([reads](Container& container) {
                                 const auto store = Make<EncryptedLocalStore>(container.Resolve<DeviceInfo>()->DeviceId, reads);
                                 store->WriteInBackground(true);
                                 return store;
                             });
                         }});
}

TEST(StartUp, AReturningPlayersSessionStartDecryptsNoEntryOnTheMainThreadThatItCouldReadAhead) {
    const Testing::TemporaryFolder folder;
    PlayAMinuteAtHome(folder);

    const auto reads = Make<ReadsSeen>(folder.Path() / "data");
    HeadlessGame game = ReturnWithReadsSeen(folder, reads);
    ASSERT_TRUE(Runs(game, "await HomeScreen"));
    // Needed for the next line to mean anything: what the main thread reads is noted in that list
    // only once something has been read ahead.
    EXPECT_GE(reads->FoundAhead().size(), 3U);
    EXPECT_THAT(reads->ReadByTheMainThreadSince(), testing::IsEmpty());
}

TEST(StartUp, ASignedInPlayersFirstBackupOfASessionDecryptsNoEntryOnTheMainThread) {
    // The backup's request is numbered from the stored number, which the session's start reads ahead.
    const Testing::TemporaryFolder folder;
    PlayAMinuteAtHome(folder, "await HomeScreen; tap SettingsButton; tap accountBtn; tap signInWith_google; "
                              "await MessageBoxScreen; await SettingsScreen; tap SettingsView/close; ");

    const auto reads = Make<ReadsSeen>(folder.Path() / "data");
    HeadlessGame game = ReturnWithReadsSeen(folder, reads);
    ASSERT_TRUE(Runs(game, "await HomeScreen"));
    // Asked for directly, so the test need not wait for the game to back up in its own time.
    const Task<> backup = game.Resolve<IUserProfileBackupService>()->BackupAsync(true, false);
    // Runs the game until the backup is done, so its reads are among those looked at below.
    game.Await(backup);
    EXPECT_THAT(reads->ReadByTheMainThreadSince(), testing::IsEmpty());
}

TEST(StartUp, AReturningPlayersLaunchDecryptsNoEntryOnTheMainThread) {
    // The language and the backup's state are stored once chosen; the VIP track always is.
    const Testing::TemporaryFolder folder;
    // Changing the language leaves a stored choice, which the next launch has to read.
    PlayAMinuteAtHome(folder, "await HomeScreen; restart fr-FR; ");

    const auto reads = Make<ReadsSeen>(folder.Path() / "data");
    HeadlessGame game = ReturnWithReadsSeen(folder, reads);
    ASSERT_TRUE(Runs(game, "await HomeScreen"));
    // Shows that the stored language did arrive, so the empty list below does not come from
    // leaving it unread.
    EXPECT_EQ(game.Resolve<ILocaleProvider>()->Current(), Locale::French);
    // Stricter than the list since the first read ahead: this one also holds what the main thread
    // found before that.
    EXPECT_THAT(reads->ReadByTheMainThread(), testing::IsEmpty());
}

TEST(StartUp, AReturningPlayersLaunchDecryptsNeitherTheSettingsNorTheNotificationsOnTheMainThread) {
    // Both are stored only once the player has changed a setting or has something to see.
    const Testing::TemporaryFolder folder;
    {
        HeadlessGame game({.Launch = {.DataDir = folder.Path()}, .Profile = "tests/Journeys/Profiles/mid-game.json"});
        ASSERT_TRUE(Runs(game, "await HomeScreen"));
        game.Resolve<ISettingsStore>()->SetHaptics(false);
        game.Resolve<INotificationService>()->Add(NewCharacterNotification{.CharacterId = CharacterId::Cho});
        ASSERT_TRUE(Runs(game, "wait 1"));
    }

    const auto reads = Make<ReadsSeen>(folder.Path() / "data");
    HeadlessGame game = ReturnWithReadsSeen(folder, reads);
    ASSERT_TRUE(Runs(game, "await HomeScreen"));
    // Both services are asked before the list is looked at, so a read put off until its first use
    // would be caught as well.
    EXPECT_FALSE(game.Resolve<ISettingsStore>()->Haptics());
    EXPECT_TRUE(game.Resolve<INotificationService>()->Has<NewCharacterNotification>());
    EXPECT_THAT(reads->ReadByTheMainThread(), testing::IsEmpty());
}

/// A stored profile of the given version whose season is the fifth, written for the driver to start from.
std::filesystem::path StoredProfileOfVersion(const Testing::TemporaryFolder& folder, int version) {
    // The version is written with two digits, so version 1 becomes v01.json.
    const std::filesystem::path path = folder.Path() / Format("v{0:00}.json", version);
    QdFile::WriteAllText(path, Infrastructure::ProfileOfVersion(version, R"({"Season": {"Number": 5}})").Dump());
    return path;
}

std::optional<std::string> StoredVipTrack(HeadlessGame& game) {
    // Empty if nothing has been stored, which is then unequal to each of the expected texts.
    return game.Resolve<EncryptedLocalStore>()->Get("VipRewardVersionTracker");
}

TEST(StartUp, TheVipTrackerTakesTheSeasonOfAProfileOlderThanItselfOnTheTrackBeforeTheLatest) {
    const Testing::TemporaryFolder folder;
    struct Case {
        std::optional<std::filesystem::path> Profile;
        std::string Stored; ///< Season and version.
    };
    // Without a profile the tracker starts at season 1 on version 2. Profiles of versions 1, 9 and
    // 11 give it their season, 5, on version 1. From version 12 on, the season in the file is not
    // taken over: the written ones also say 5, yet 1 is expected.
    const Case cases[] = {
        {std::nullopt, "1|2"},
        {StoredProfileOfVersion(folder, 1), "5|1"},
        {StoredProfileOfVersion(folder, 9), "5|1"},
        {StoredProfileOfVersion(folder, 11), "5|1"},
        {StoredProfileOfVersion(folder, 12), "1|1"},
        {StoredProfileOfVersion(folder, 15), "1|1"},
        {"tests/Infrastructure/Storage/Profiles/v16.json", "1|1"},
        {"tests/Journeys/Profiles/late-game.json", "1|1"},
    };

    // The start-up up to the run mode makes the seasons, which the tracker decides for.
    for (const auto& [profile, stored] : cases) {
        HeadlessGame game({.Profile = profile});
        const auto tracker = game.Resolve<VipRewardVersionTracker>();
        // What the tracker holds in memory and what it has stored are both checked, since a later
        // launch depends on the second.
        EXPECT_EQ(Format("{0}|{1}", tracker->SeasonNumber(), tracker->Version()), stored) << profile.value_or("none");
        EXPECT_EQ(StoredVipTrack(game), stored) << profile.value_or("none");
    }
}

/// Makes every local file unreadable while the stored profile is loaded for the VIP tracker.
class LoadWithTheFilesSpoiled final : public ILoadUserProfileDto {
public:
    LoadWithTheFilesSpoiled(Ref<Infrastructure::FsUserProfileDtoStore> store, std::filesystem::path data)
        : store(std::move(store)), data(std::move(data)) {}

    Ref<IVersionedUserProfileDto> Execute() override {
        // The contents are kept here while the files are overwritten, and put back after the load,
        // so the rest of the start finds them as they were.
        std::vector<std::pair<std::filesystem::path, std::string>> held;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            held.emplace_back(entry.path(), QdFile::ReadAllText(entry.path()));
            QdFile::WriteAllText(entry.path(), "spoiled");
        }
        // With each file in the folder spoiled at this point, the right profile can come only from
        // what was read before.
        const auto record = store->Load();
        for (const auto& [path, text] : held) {
            QdFile::WriteAllText(path, text);
        }
        return record;
    }

private:
    Ref<Infrastructure::FsUserProfileDtoStore> store;
    std::filesystem::path data;
};

TEST(StartUp, TheVipTrackerMigratesFromTheProfileReadAheadAndDecryptsNoneOfItOnTheMainThread) {
    const Testing::TemporaryFolder folder;
    const Testing::TemporaryFolder data;
    // The overrides refer to the data folder, which is declared before the game and so outlives
    // it.
    HeadlessGame game({.Launch = {.DataDir = data.Path()},
                       .Profile = StoredProfileOfVersion(folder, 11),
                       .Overrides = [&](ContainerBuilder& builder) {
                           builder.RegisterSingleton<ILoadUserProfileDto>([&](Container& container) {
                               return Make<LoadWithTheFilesSpoiled>(container.Resolve<Infrastructure::FsUserProfileDtoStore>(),
                                                                    data.Path() / "data");
                           });
                       }});
    // The same result as for version 11 with its files whole: season 5, on version 1.
    EXPECT_EQ(StoredVipTrack(game), "5|1");
}

TEST(StartUp, FramesAndPausesReachTheBus) {
    HeadlessGame game({});
    ASSERT_TRUE(Runs(game, "wait 3"));

    // The counters join after three seconds of play, so the ticks of the start are left out.
    const LocalScope scope;
    const auto bus = game.Resolve<IMessageBus>();
    std::map<std::string, int> counts;
    bus->SubscribeTo<FixedStepTick>(scope, [&] { ++counts["step"]; });
    bus->SubscribeTo<FrameTick>(scope, [&] { ++counts["frame"]; });
    bus->SubscribeTo<FrameTick100>(scope, [&] { ++counts["hundredth"]; });
    bus->SubscribeTo<LateFrameTick>(scope, [&] { ++counts["late"]; });
    game.RunFor(5);
    // Five seconds at 100 steps and 60 frames a second make 500 and 300. A tick at each hundredth
    // frame comes three times in any 300 frames in a row, wherever the count stands.
    EXPECT_EQ(counts, (decltype(counts){{"step", 500}, {"frame", 300}, {"hundredth", 3}, {"late", 300}}));

    bus->SubscribeTo<RestartApp>(scope, [&] { ++counts["restart"]; });
    // A pause of 170 leaves the game running and one of 190 restarts it, so the limit lies between
    // the two.
    ASSERT_TRUE(Runs(game, "pause 170; wait 1"));
    EXPECT_EQ(counts["restart"], 0);
    ASSERT_TRUE(Runs(game, "pause 190; wait 1"));
    EXPECT_EQ(counts["restart"], 1);
}

TEST(StartUp, OnlyBeingNotUpgradableRemovesAnUpgradeBadge) {
    HeadlessGame game({});
    game.Profile();
    const auto bus = game.Resolve<IMessageBus>();
    const auto badges = [&] { return game.Resolve<INotificationService>()->CountOfType<CharacterIsUpgradableNotification>(); };

    // Marva and Brody each get a badge. The later false neither takes Brody's away nor gives one
    // to Nana, so two remain.
    bus->Broadcast(CharacterPowerPointsUpdated{CharacterId::Marva, true});
    bus->Broadcast(CharacterPowerPointsUpdated{CharacterId::Brody, true});
    bus->Broadcast(CharacterPowerPointsUpdated{CharacterId::Brody, false});
    bus->Broadcast(CharacterPowerPointsUpdated{CharacterId::Nana, false});
    EXPECT_EQ(badges(), 2);

    bus->Broadcast(CharacterIsNotUpgradable{CharacterId::Marva});
    EXPECT_EQ(badges(), 1);
}

TEST(StartUp, AnErrorIsLoggedOnceAndAWarningNever) {
    HeadlessGame game({});
    const auto exception = std::make_exception_ptr(QdException("Let."));

    QdLog::Warning("Edge ball.");
    // The same exception is reported twice, through the log and through the console. Each report
    // must give one error, so with the warning left out there are two.
    QdLog::GetForType<ScreenManager>()->Error("Unable to serve.", exception);
    Engine::Console::WriteException(exception);

    const auto errors = game.Findings().Take()["errors"].Items();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_THAT(errors[0].AsString(), HasSubstr("Unable to serve."));
    EXPECT_THAT(errors[1].AsString(), HasSubstr("Unhandled error detected."));
}

/// Fails as game code run from the engine's loop would.
[[gnu::noinline]] void FailWhileServing() {
    Engine::Console::Guard([] { throw QdException("Net."); });
}

TEST(StartUp, AnUnhandledErrorIsSentWithTheTraceOfWhereItWasReported) {
    const Testing::TemporaryFolder services;
    HeadlessGame game({.Launch = {.Assignments = {"standin.servicesDir=" + services.Path().string()}}});
    FailWhileServing();
    ASSERT_TRUE(Runs(game, "wait 1"));

    std::vector<std::string> traces;
    // Each line is a Json text of its own. The trim takes off the last line break, which would
    // otherwise leave an empty piece to parse.
    for (const std::string& line : Split(Trim(QdFile::ReadAllText(services.Path() / "telemetry.jsonl")), "\n")) {
        const Json entry = Json::Parse(line);
        for (const Json& arg : entry["Args"].Items()) {
            // Other entries may share the file, so only the trace of the unhandled error is
            // collected, and exactly one is expected.
            if (entry["Message"].AsString() == "Unhandled error detected." && arg["Name"].AsString() == "stacktrace") {
                traces.push_back(arg["Value"].AsString());
            }
        }
    }
    ASSERT_EQ(traces.size(), 1u);
    // Both names are needed: the function that ran the failing code and the place that reported it
    // must be in one trace.
    EXPECT_THAT(traces[0], HasSubstr("FailWhileServing()"));
    EXPECT_THAT(traces[0], HasSubstr("Quandrel::Engine::Console::WriteException"));
}

TEST(StartUp, AUseCaseThatSwallowsItsFailureStillReachesTheLog) {
    HeadlessGame game({});
    // A number cast to an avatar's id, to make the use case fail. No exception comes back to the
    // caller, so the log is where the failure shows.
    Stage(game).Use<AppRequestsAvatarStatus>()->Execute(static_cast<AvatarId>(999));

    EXPECT_THAT(game.Findings().Take()["errors"].Dump(), HasSubstr("Error executing UseCase."));
}

TEST(StartUp, OnlyJapaneseAndKoreanTextsLeaveTheLatinFonts) {
    HeadlessGame game({});
    const auto locales = game.Resolve<ILocaleManager>();
    // The language is set first and a new selector is made for each call, so nothing carries over
    // from the one before.
    const auto fontFor = [&](Locale locale, const FontType& type, const char* text, bool forceLatin = false) {
        locales->SetCurrent(locale);
        return Make<VtxFontSelector>(locales)->Select(&type, forceLatin, text);
    };

    // It is the text that decides: digits and a comma stay in the Latin font even in Japanese,
    // while a single Japanese letter beside a digit is enough to leave it.
    EXPECT_EQ(fontFor(Locale::Japanese, FontType::Principal, "1,250"), FontLibrary::SairaBlack());
    EXPECT_EQ(fontFor(Locale::Japanese, FontType::Principal, "1ポイント"), FontLibrary::NotoSansJP());
    // The diagnostics type keeps its own font whatever the text.
    EXPECT_EQ(fontFor(Locale::Japanese, FontType::Diagnostics, "ポ"), FontLibrary::Menlo());
    EXPECT_EQ(fontFor(Locale::Korean, FontType::Informative, ""), FontLibrary::NotoSansKR());
    // Forcing Latin wins over both the language and a Korean letter in the text.
    EXPECT_EQ(fontFor(Locale::Korean, FontType::Informative, "공", true), FontLibrary::JostSemiBold());
    EXPECT_EQ(fontFor(Locale::French, FontType::Conversational, "Été"), FontLibrary::GrandstanderExtraBold());
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

/*
 * Tests how historic leaderboards, the local star league and the notification list are stored, and
 * what becomes of text that cannot be read. A storage object may answer from what it keeps, so
 * tests that must prove something about the stored text read it through a second object over the
 * same entries. The encrypted store can write on a thread of its own; those tests call Flush, or
 * turn background writing off, before they touch the files or look at what that thread has set.
 */
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/Storage/ProfileStorage.h"
#include "Infrastructure/Storage/HistoricLeaderboardsStorage.h"
#include "Infrastructure/Storage/NotificationStore.h"
#include "Infrastructure/Support/StorageWorld.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

TEST(HistoricLeaderboardsStore, KeepsItsShortFormAndRefusesBrokenBoards) {
    // Each storage is made over what the device already holds, as the game does when it starts.
    const auto store = Make<Testing::MemoryLocalStore>();
    // The saved text is compared with this one as a whole, so the order of the keys, the absence
    // of spaces and the written-out nulls are part of the format.
    const std::string text = R"({"a":{"e":[{"p":1,"u":"x"}],"u":{"p":null,"u":"me"}},"c":{"c":7,"e":[],"u":{"p":3,"u":"me"}}})";
    EXPECT_FALSE(Make<HistoricLeaderboardsStorage>(store)->TryLoad());

    store->Set("HistoricLeaderboards", text);
    const HistoricLeaderboards loaded = *Make<HistoricLeaderboardsStorage>(store)->TryLoad();
    // Empties the store so that the comparison below sees what Save wrote and not the text put
    // there by hand.
    store->DeleteAll();
    const auto storage = Make<HistoricLeaderboardsStorage>(store);
    storage->Save(loaded);
    EXPECT_EQ(store->Get("HistoricLeaderboards"), text);

    storage->Save({.AllTime = HistoricLeaderboard{.User = {"me", 5}}});
    EXPECT_EQ(storage->TryLoad()->AllTime->User.Position, 5) << "no competition was running";

    // In turn: a literal null, a text cut short, a board with parts missing, and a board that
    // lists player "x" twice.
    for (const char* broken : {"null", "{", R"({"a":{"u":{}}})", R"({"a":{"e":[{"u":"x"},{"u":"x"}],"u":{}},"c":{"u":{}}})"}) {
        store->Set("HistoricLeaderboards", broken);
        // A new storage is needed for each text, as one that had loaded or saved before could have
        // boards of its own to answer with.
        EXPECT_FALSE(Make<HistoricLeaderboardsStorage>(store)->TryLoad()) << broken;
    }
}

TEST(HistoricLeaderboardsStore, WritesTheSameTextInTheBackgroundAndKeepsItWhenTheStoreStopsAtOnce) {
    const Testing::TemporaryFolder folder;
    // Each call makes a new store with the same "device" argument over the same folder, so the
    // second can read the first one's files but knows nothing of what the first holds in memory.
    const auto open = [&] { return Make<EncryptedLocalStore>("device", Make<FileLocalStore>(folder.Path())); };
    const std::string text = R"({"a":{"e":[{"p":2,"u":"x"}],"u":{"p":1,"u":"me"}},"c":{"c":3,"e":[],"u":{"p":null,"u":"me"}}})";
    const auto memory = Make<Testing::MemoryLocalStore>();
    // The boards are parsed from a separate memory store, which leaves the folder untouched until
    // the save under test.
    memory->Set(HistoricLeaderboardsStorage::KEY, text);

    // As on a pause or at the end, when the store stops writing in the background.
    const auto store = open();
    store->WriteInBackground(true);
    Make<HistoricLeaderboardsStorage>(store)->Save(*Make<HistoricLeaderboardsStorage>(memory)->TryLoad());
    // Has to finish the write still waiting before it returns: the next line opens another store,
    // which can find the text only on disk.
    store->WriteInBackground(false);
    EXPECT_EQ(open()->Get(HistoricLeaderboardsStorage::KEY), text);
}

TEST(HistoricLeaderboardsStore, MakesTheBoardsOfAMakerOnTheWritersThreadAndReadsThemBackAtOnce) {
    const Testing::TemporaryFolder folder;
    const auto store = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(folder.Path()));
    store->WriteInBackground(true);
    const auto storage = Make<HistoricLeaderboardsStorage>(store);
    // Filled in by the maker through a reference, so it has to outlive the background write.
    std::thread::id madeOn;
    storage->SaveFrom([&madeOn] {
        madeOn = std::this_thread::get_id();
        HistoricLeaderboard allTime{.User = {"me", 4}};
        allTime.Entries.try_emplace("x", "x", 1);
        return HistoricLeaderboards{.AllTime = allTime};
    });

    // As soon as they are handed over, and once they have been made.
    for (const char* when : {"at once", "later"}) {
        // The first load may come before the writer has run the maker, and must still return the
        // new boards rather than nothing.
        const HistoricLeaderboards loaded = *storage->TryLoad();
        EXPECT_EQ(loaded.AllTime.value().Entries.at("x").Position, 1) << when;
        // The maker set no competition, and one comes back with id 0: a missing competition is
        // read as an empty board, not as an absent one.
        EXPECT_EQ(loaded.Competition.value().CompetitionId, 0) << when;
    }
    // Ends the writer's work before the thread id is read, so the two threads never use it at the
    // same time.
    store->WriteInBackground(false);
    EXPECT_NE(madeOn, std::this_thread::get_id());
}

TEST(HistoricLeaderboardsStore, ReadsAheadOnTheWritersThreadOnlyWhatItDoesNotKeep) {
    const Testing::TemporaryFolder folder;
    const auto open = [&] {
        const auto store = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(folder.Path()));
        store->WriteInBackground(true);
        return store;
    };
    HistoricLeaderboard allTime{.User = {"me", 4}};
    allTime.Entries.try_emplace("x", "x", 1);
    const auto before = open();
    Make<HistoricLeaderboardsStorage>(before)->Save({.AllTime = allTime});
    // Completes the file before another store opens the same folder.
    before->WriteInBackground(false);

    // A later session's: the disk no longer holds what was read ahead.
    const auto store = open();
    const std::filesystem::path file = folder.Path() / store->GetEncryptedName(HistoricLeaderboardsStorage::KEY);
    // The encrypted text is put aside so that the undamaged file can be restored for the second
    // half.
    const std::string stored = QdFile::ReadAllText(file);
    const auto storage = Make<HistoricLeaderboardsStorage>(store);
    storage->ReadAhead();
    // Waits for the read to end; otherwise the damage below could reach the disk first and be what
    // is read ahead.
    store->Flush();
    QdFile::WriteAllText(file, "damaged");
    EXPECT_EQ(storage->TryLoad()->AllTime.value().Entries.at("x").Position, 1);

    // What it keeps is its own, so a load only asks whether the entry is still there: nothing is read ahead for it.
    QdFile::WriteAllText(file, stored);
    // By now the storage keeps the boards it loaded. If it read the file again here, that text
    // could answer the load after the file is removed, and the expectation below would fail.
    storage->ReadAhead();
    store->Flush();
    std::filesystem::remove(file);
    EXPECT_FALSE(storage->TryLoad()) << "the entry has gone";
    store->WriteInBackground(false);
}

TEST(HistoricLeaderboardsStore, BoardsOfAMakerThatCannotBeSavedAreLoggedAndKeepTheLastOnesWhereverTheStoreWrites) {
    const Testing::TemporaryFolder folder;
    for (const bool inBackground : {true, false}) {
        const auto store = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(folder.Path()));
        store->WriteInBackground(inBackground);
        const auto storage = Make<HistoricLeaderboardsStorage>(store);
        storage->Save(HistoricLeaderboards{.AllTime = HistoricLeaderboard{.User = {"me", 4}}});
        // Puts the good boards on disk before the failing save, so that they are what has to
        // survive it.
        store->Flush();

        const Testing::LogCapture log;
        // Boards without an all-time board cannot be saved. The call must return normally in both
        // modes, since an exception leaving it would fail the test.
        storage->SaveFrom([] { return HistoricLeaderboards{}; });
        EXPECT_EQ(storage->TryLoad()->AllTime->User.Position, 4) << inBackground;
        // With background writing the error may be logged from the writer's thread, so that work
        // has to end before the messages are read.
        store->WriteInBackground(false);
        EXPECT_THAT(log.Messages(LogSeverity::Error),
                    testing::Contains(testing::HasSubstr("Unable to save HistoricLeaderboards")))
            << inBackground;
    }
}

TEST(HistoricLeaderboardsStore, ReadsBackWhatItSavedUntilTheDeviceIsWiped) {
    const auto store = Make<Testing::MemoryLocalStore>();
    const auto storage = Make<HistoricLeaderboardsStorage>(store);
    HistoricLeaderboard allTime{.User = {"me", std::nullopt}};
    allTime.Entries.try_emplace("x", "x", 1);
    allTime.Entries.try_emplace("y", "y", std::nullopt);
    const HistoricCompetitionLeaderboard competition{{.User = {"me", 3}}, 7};

    for (const HistoricLeaderboards& saved :
         {HistoricLeaderboards{allTime, competition}, HistoricLeaderboards{allTime, std::nullopt}}) {
        storage->Save(saved);
        // The first reader may answer from what it kept when saving, while the second has to parse
        // the text. Both must give the same boards.
        for (const auto& reader : {storage, Make<HistoricLeaderboardsStorage>(store)}) {
            const HistoricLeaderboards read = *reader->TryLoad();
            const auto& board = read.AllTime.value();
            ASSERT_EQ(board.Entries.size(), 2U);
            EXPECT_EQ(board.Entries.at("x").Position, 1);
            EXPECT_EQ(board.Entries.at("y").Position, std::nullopt);
            EXPECT_EQ(board.User.Position, std::nullopt);
            // The second round saves no competition over the first one's 7, so id 0 and no
            // position also show that nothing of the earlier board is left.
            EXPECT_EQ(read.Competition.value().CompetitionId, saved.Competition ? 7 : 0);
            EXPECT_EQ(read.Competition->User.Position, saved.Competition ? std::optional(3) : std::nullopt);
        }
    }

    // Refused for want of an all-time board. The last good save had no competition, hence the id 0
    // that is still read.
    storage->Save({});
    EXPECT_EQ(storage->TryLoad()->Competition->CompetitionId, 0) << "a board that cannot be saved keeps the last one";
    // Compares the shared pointers, not the boards: two loads with no save between them hand out
    // the same object.
    EXPECT_EQ(storage->TryLoad(), storage->TryLoad()) << "each look shares what it keeps";

    HistoricLeaderboard misfiled = allTime;
    // The key "z" differs from the entry's own player "x", so the map accepts what becomes a
    // repeated player in the text. Unlike the empty boards above, this save does replace the last
    // one, and then nothing can be loaded.
    misfiled.Entries.try_emplace("z", "x", 2);
    storage->Save({misfiled, competition});
    EXPECT_FALSE(storage->TryLoad()) << "the text holds a player twice";

    storage->Save({allTime, competition});
    // Wipes the entries behind the storage's back; the boards it keeps must not outlive them.
    store->DeleteAll();
    EXPECT_FALSE(storage->TryLoad());
}

// Runs the star league's loader and factory in a StorageWorld over a temporary folder.
class StarLeagueStore : public testing::Test {
protected:
    Ref<LocalStarLeague> Load() const { return game.Resolve<ILoadLocalStarLeague>()->Execute(); }

    // Declared before the world, which takes its path when constructed and is destroyed before the
    // folder goes.
    Testing::TemporaryFolder folder;
    StorageWorld game{folder.Path(), [](ContainerBuilder& builder) {
                          builder.RegisterSingleton<LocalStarLeagueFactory>([](Container& container) {
                              return Make<LocalStarLeagueFactory>(container.Resolve<IMessageBus>(), nullptr);
                          });
                      }};
};

TEST_F(StarLeagueStore, SavesALeagueWhenItAsks) {
    const PendingCompetitionPrize prize{8, SoftCcy(100), FirmCcy(20), HardCcy(3), StarLeaguePrizeTier::Second};
    const LocalStarLeagueState state{StarPoint::From(50), {1, 2}, {2}, 9, prize, std::nullopt, 4};
    // With nothing stored the loader gives the default state. Resolving it here also puts it in
    // place to carry out the save that the league asks for below.
    EXPECT_EQ(Load()->State(), LocalStarLeagueState());

    game.Resolve<LocalStarLeagueFactory>()->Create(state)->Save();
    EXPECT_EQ(Load()->State(), state);
}

TEST_F(StarLeagueStore, SetsAnUnreadableLeagueAsideBeforeReplacingIt) {
    const auto store = game.Resolve<EncryptedLocalStore>();
    const std::string name = store->GetEncryptedName("LocalStarLeague");
    // The text ends before its two closing braces, so it decrypts but does not parse.
    store->Set("LocalStarLeague", R"({"PendingPrize": {"Gems": 500)");
    store->Flush();
    // The file is compared in its encrypted form, so the copy set aside has to be the stored bytes
    // themselves and not the text written anew.
    const Bytes unreadable = QdFile::ReadAllBytes(folder.Path() / "data" / name);

    EXPECT_EQ(Load()->State(), LocalStarLeagueState());
    EXPECT_EQ(QdFile::ReadAllBytes(folder.Path() / "recovery" / (name + ".damaged-1")), unreadable);
}

TEST_F(StarLeagueStore, ALeagueReadAheadAsASessionStartsIsTheStoredOneOrSetAsideWhenUnreadable) {
    const auto readAhead = [this] {
        for (const Ref<IReadAheadAtSessionStart>& entry : game.Services->ResolveAll<IReadAheadAtSessionStart>()) {
            entry->ReadAhead();
        }
    };
    // The loader saves what a league asks it to once it is there.
    game.Resolve<ILoadLocalStarLeague>();
    const LocalStarLeagueState state{StarPoint::From(50), {1, 2}, {2}, 9, std::nullopt, std::nullopt, 4};
    game.Resolve<LocalStarLeagueFactory>()->Create(state)->Save();
    readAhead();
    const auto store = game.Resolve<EncryptedLocalStore>();
    const std::string name = store->GetEncryptedName("LocalStarLeague");
    // Waits for both the save and the read ahead, so that the damage comes after them.
    store->Flush();
    // The disk no longer holds what was read ahead.
    QdFile::WriteAllText(folder.Path() / "data" / name, "damaged");
    EXPECT_EQ(Load()->State(), state);

    store->Set("LocalStarLeague", R"({"PendingPrize": {"Gems": 500)");
    // The load must use this second read and not the league from the first one.
    readAhead();
    store->Flush();
    const Bytes unreadable = QdFile::ReadAllBytes(folder.Path() / "data" / name);
    EXPECT_EQ(Load()->State(), LocalStarLeagueState());
    // The number is still 1 although the file was damaged once before: that load was answered from
    // what had been read ahead and set nothing aside.
    EXPECT_EQ(QdFile::ReadAllBytes(folder.Path() / "recovery" / (name + ".damaged-1")), unreadable);
}

/// Counts the texts that it is given to keep.
class CountingLocalStore final : public ILocalStore {
public:
    void Delete(const std::string& name) override { entries->Delete(name); }
    void DeleteAll() override { entries->DeleteAll(); }
    std::optional<std::string> Get(const std::string& name) override { return entries->Get(name); }
    bool Has(const std::string& name) override { return entries->Has(name); }
    void Set(const std::string& name, const std::string& value) override {
        ++Writes;
        entries->Set(name, value);
    }

    // Goes up with each Set, even one that repeats the stored value; deletions do not count.
    int Writes = 0;

private:
    Ref<Testing::MemoryLocalStore> entries = Make<Testing::MemoryLocalStore>();
};

// Opens notification stores over one counting store; each Open sees only what has been saved.
class StoredNotifications : public testing::Test {
protected:
    Ref<NotificationStore> Open() const { return Make<NotificationStore>(values); }

    Ref<CountingLocalStore> entries = Make<CountingLocalStore>();
    Ref<ILocalNameValueStore> values = Make<ScopedLocalNameValueStoreFactory>(entries)->Create("S");
};

TEST_F(StoredNotifications, ComeBackWithoutDuplicates) {
    const auto store = Open();
    store->Add(NewCharacterNotification{CharacterId::Nana}, false);
    // Asks for a save, but the notification is already listed. Nothing changes, so nothing is
    // written and the store opened next is empty.
    store->Add(NewCharacterNotification{CharacterId::Nana}, true);
    EXPECT_TRUE(Open()->Items().empty());

    store->Save();
    EXPECT_EQ(
        values->GetString("notifications"),
        R"([{"$type":"Quandrel.Games.VTX.Client.Application.Notifications.NewCharacterNotification, Application","CharacterId":5}])");

    store->Add(CharacterIsUpgradableNotification{CharacterId::Nana}, false);
    store->Add(ReauthenticationRequiredNotification(), false);
    store->Add(ReauthenticationRequiredNotification(), false);
    // The list holds four items, as the two reauthentication notices both stay, so index 4 is past
    // the end and the call does nothing. Removing index 0 then leaves three.
    store->RemoveAt(4, false);
    store->RemoveAt(0, true);
    ASSERT_EQ(Open()->Items().size(), 3U);
    EXPECT_EQ(Open()->Items().front(), INotification(CharacterIsUpgradableNotification{CharacterId::Nana}));
}

TEST_F(StoredNotifications, AreWrittenOnceWhereTheFrameThatChangedThemEnds) {
    const Testing::MainLoop loop;
    const auto store = Open();
    MainThread::BeginFrame();
    // Inside a frame a request to save is only noted. The list goes from Nana to Nana and Rune,
    // then to Rune alone, and ends as Rune and the new character.
    store->Add(CharacterIsUpgradableNotification{CharacterId::Nana}, true);
    store->Add(CharacterIsUpgradableNotification{CharacterId::Rune}, true);
    store->RemoveAt(0, true);
    // Asks for no save itself, yet is stored with the others, because the text is made from the
    // list as it stands when the frame ends.
    store->Add(NewCharacterNotification{CharacterId::Nana}, false);
    EXPECT_EQ(entries->Writes, 0);

    MainThread::EndFrame();
    EXPECT_EQ(entries->Writes, 1);
    EXPECT_EQ(Open()->Items(), store->Items()) << "as the list was where the frame ended";
    ASSERT_EQ(store->Items().size(), 2U);

    MainThread::BeginFrame();
    // Neither call alters the list: one saves what is already stored, the other adds a duplicate.
    // The count therefore stays at 1.
    store->Save();
    store->Add(NewCharacterNotification{CharacterId::Nana}, true);
    MainThread::EndFrame();
    EXPECT_EQ(entries->Writes, 1) << "nothing changed";
}

TEST_F(StoredNotifications, NameOnlyTheThreeKnownTypes) {
    // In turn: a known class name under an unknown namespace, a type that is a number, an item
    // that is null, and a text cut short. The list comes out empty and opening the store does not
    // throw.
    for (const char* text :
         {R"([{"$type":"Other.NewCharacterNotification, Application","CharacterId":1}])", R"([{"$type":1}])", "[null]", "{"}) {
        values->SetString("notifications", text);
        EXPECT_TRUE(Open()->Items().empty()) << text;
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

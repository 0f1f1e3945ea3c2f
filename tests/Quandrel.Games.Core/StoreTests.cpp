/*
 * Checks the layers of local stores (file, encrypted, caching, logging and scoped by name) against
 * real files, blocked paths and a disk that reports itself full. Calls go from the scope through
 * the cache to the encrypted store, whose writer thread can make texts, write entries and read
 * them ahead. The tests therefore flush that store before a second one, built on the same folder,
 * looks at what reached the disk. The last tests use a store in memory instead, to fix the text
 * form of several value types and the choice of language.
 */
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Support/BlockedWrites.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Core/Support/Shell.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Values/PersistentBool.h"
#include "Quandrel.Games.Core/Stores/CachingLocalStore.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"
#include "Quandrel.Games.Core/Stores/LoggingLocalStore.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace Quandrel::Games {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The files of a folder, whose changes fail while the disk is full.
class FillingDisk final : public ILocalStore {
public:
    explicit FillingDisk(const fs::path& folder) : files(Make<FileLocalStore>(folder)) {}

    void Delete(const std::string& name) override {
        Refuse();
        files->Delete(name);
    }
    // Deleting everything works even while the disk is full; only Set and the deletion of one
    // entry are refused.
    void DeleteAll() override { files->DeleteAll(); }
    std::optional<std::string> Get(const std::string& name) override { return files->Get(name); }
    bool Has(const std::string& name) override { return files->Has(name); }
    void Set(const std::string& name, const std::string& value) override {
        Refuse();
        files->Set(name, value);
    }

    // Atomic because the test switches it while the store's writer thread may be calling Set or
    // Delete.
    std::atomic<bool> IsFull = false;

private:
    void Refuse() const {
        if (IsFull) {
            throw fs::filesystem_error("Unable to write", std::make_error_code(std::errc::no_space_on_device));
        }
    }

    Ref<ILocalStore> files;
};

/// While it lives, nothing in the folder can be removed, even by an administrator, who acts as nobody meanwhile.
class Undeletable {
public:
    explicit Undeletable(fs::path folder) : folder(std::move(folder)) {
        // The parameter of the same name has been moved from, so the member is named through this.
        // The permissions are changed before the rights are given up, as nobody could not change a
        // folder it doesn't own.
        fs::permissions(this->folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (wasAdministrator && seteuid(Nobody) != 0) {
            throw std::system_error(errno, std::generic_category(), "seteuid");
        }
    }
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;
    ~Undeletable() {
        // The rights come back first, for the same reason: the folder's permissions can be
        // restored only by its owner or an administrator.
        if (wasAdministrator) {
            std::ignore = seteuid(0);
        }
        fs::permissions(folder, fs::perms::owner_all);
    }

private:
    static constexpr uid_t Nobody = 65534;
    fs::path folder;
    // Initialised before the constructor's body runs; after seteuid, geteuid would answer 65534
    // and the destructor would not take the rights back.
    bool wasAdministrator = geteuid() == 0;
};

class LocalStores : public testing::Test {
protected:
    /// The store as a new run of the game would build it.
    Ref<ILocalStore> Open() const {
        // The outermost layer is the cache, then encryption, then files. Each call starts with an
        // empty cache, so what it reads comes from the disk and not from another store's memory.
        return Make<CachingLocalStore>(Make<EncryptedLocalStore>("device", Make<FileLocalStore>(data)));
    }
    // An entry's file is named by an HMAC of the entry's name with "device", so tests that damage
    // or block an entry must go through here to find it.
    fs::path FileOf(const std::string& name) const { return data / Testing::HmacWithOpenssl("device", name); }

    /// The entry's file can be neither replaced nor removed, even by an administrator: a folder that is not empty takes its
    /// place, until Unblock puts the file back.
    void Block(const std::string& name) const {
        // The file must exist already, or the rename throws. There is only one place to put it
        // aside, so only one entry can be blocked at a time.
        fs::rename(FileOf(name), away);
        fs::create_directories(FileOf(name) / "in the way");
    }
    void Unblock(const std::string& name) const {
        // The folder has to go first, since a file cannot be renamed onto a folder.
        fs::remove_all(FileOf(name));
        fs::rename(away, FileOf(name));
    }
    /// Every write of the entry fails, however often it is tried, until the returned path is removed.
    fs::path BlockWrites(const std::string& name) const { return Testing::BlockWrites(FileOf(name)); }

    Testing::TemporaryFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path away = folder.Path() / "away";
};

TEST_F(LocalStores, WriteFilesThatOpensslCanNameAndRead) {
    Open()->Set("Settings.audio", "False");

    const Bytes content = QdFile::ReadAllBytes(FileOf("Settings.audio"));
    // The file is text: a byte order mark of three bytes, then Base64. Only the decoded bytes are
    // handed to openssl, with "device" and the entry's name joined as the passphrase.
    ASSERT_EQ(RemoveUTF8BOM(content).size(), content.size() - 3);
    QdFile::WriteAllBytes(folder.Path() / "blob", FromBase64String(ToUTF8String(content, true)));
    EXPECT_EQ(Testing::DecryptWithOpenssl(folder.Path() / "blob", "deviceSettings.audio"), "False");
}

TEST_F(LocalStores, AMissingNameStaysMissingAfterItWasAskedFor) {
    const auto store = Open();
    // The first Get gives the cache a chance to remember the miss, and Has and TryGet must then
    // still report the name as missing.
    EXPECT_EQ(store->Get("name"), std::nullopt);
    EXPECT_FALSE(store->Has("name"));
    EXPECT_EQ(store->TryGet("name"), std::nullopt);
}

TEST_F(LocalStores, AnEmptyValueSurvivesARestart) {
    Open()->Set("name", "old");
    Open()->Set("name", "");
    EXPECT_EQ(Open()->Get("name"), "");
}

TEST_F(LocalStores, AFailedWriteLeavesTheOldEntryOnDisk) {
    Open()->Set("name", "old");
    BlockWrites("name");

    const auto store = Open();
    // A write that fails does not throw here. The check below uses another store, because this one
    // may answer from memory.
    store->Set("name", "new");
    EXPECT_EQ(Open()->Get("name"), "old");
}

TEST_F(LocalStores, WorkOnAfterEverythingWasDeleted) {
    const auto store = Open();
    store->Set("a", "1");
    store->DeleteAll();
    // The folder itself goes too, so the Delete below must cope with its absence and the Set must
    // create it again.
    EXPECT_FALSE(store->Has("a") || fs::exists(data));

    store->Delete("a");
    store->Set("b", "2");
    EXPECT_EQ(Open()->Get("b"), "2");
}

TEST_F(LocalStores, AnEntryThatCannotBeLoadedFailsOnlyOnce) {
    const Testing::LogCapture log;
    const auto values = Make<ScopedLocalNameValueStoreFactory>(Open())->Create("Match");
    QdFile::WriteAllText(FileOf("Match.count"), "not a blob");

    EXPECT_EQ(values->GetInt("count", 7), 7);
    // The second call returns its own default, 8, and not the 7 of the first, and it adds nothing
    // to the log.
    EXPECT_EQ(values->GetInt("count", 8), 8);
    EXPECT_THAT(log.Messages(), ElementsAre("LocalStore: Unable to load int 'count'. Defaulting to '7'."));
}

class BackgroundWrites : public LocalStores {
protected:
    // The fixture's member is built before this body runs, so each test starts with an empty
    // folder and the writer already in use.
    BackgroundWrites() { encrypted->WriteInBackground(true); }

    /// Every name of the model, and only those, as the store answers now.
    void ExpectToHold(ILocalStore& store, const std::map<std::string, std::string>& model, const std::string& after) const {
        for (const std::string& name : names) {
            const auto found = model.find(name);
            // Has first, so that it meets an entry read ahead as well.
            EXPECT_EQ(store.Has(name), found != model.end()) << name << after;
            EXPECT_EQ(store.Get(name), found == model.end() ? std::nullopt : std::optional(found->second)) << name << after;
        }
    }

    /// Waits until the writer has done every change before, without having one that failed tried again as a flush does:
    /// what is read ahead is read after them.
    void AwaitWriter() {
        // Get has to wait for the read ahead, which takes its turn behind the earlier changes. The
        // name is one that no caller of this method uses, so no entry under test is touched.
        encrypted->ReadAhead("other");
        encrypted->Get("other");
    }

    const std::vector<std::string> names{"a", "b", "c", "d"};
    Ref<EncryptedLocalStore> encrypted = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(data));
};

TEST_F(BackgroundWrites, ReadsSeeEveryEarlierChangeAndTheDiskEndsTheSame) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> madeByCaller = 0;
    // The fixed seed repeats the same 400 steps in each run, so a failure can be reproduced from
    // the step named in its message.
    std::mt19937 random(7);
    std::map<std::string, std::string> model;
    for (int step = 0; step < 400; ++step) {
        // What was read ahead before a change must not hide it.
        if (step % 3 == 0) {
            // The name moves on by one each time: step 9 reads ahead names[3], "d", and step 12
            // starts over with "a".
            encrypted->ReadAhead(names[(step / 3) % names.size()]);
        }
        const std::string& name = names[random() % names.size()];
        // Every third step writes "0", so an entry is sometimes set to the value it already holds;
        // step 4 writes "4".
        const std::string value = std::to_string(step % 3 == 0 ? 0 : step);
        std::string change;
        // Of 20 equally likely throws, 0 deletes everything, 1 to 5 delete one entry, 6 to 9 set a
        // text made later and 10 to 19 set one directly.
        if (const auto dice = random() % 20; dice == 0) {
            change = "DeleteAll";
            encrypted->DeleteAll();
            model.clear();
        } else if (dice < 6) {
            change = "Delete " + name;
            encrypted->Delete(name);
            model.erase(name);
        } else if (dice < 10) {
            change = "SetFrom " + name + " " + value;
            // The text may be made after this step has ended, so value is copied. The counter is
            // held by reference, which is sound because the flush below has every text made before
            // the test returns.
            encrypted->SetFrom(name, [&madeByCaller, caller, value] {
                madeByCaller += std::this_thread::get_id() == caller ? 1 : 0;
                return value;
            });
            model[name] = value;
        } else {
            change = "Set " + name + " " + value;
            encrypted->Set(name, value);
            model[name] = value;
        }
        ExpectToHold(*encrypted, model, " after " + change);
    }

    encrypted->Flush();
    ExpectToHold(*Open(), model, " on disk");
    EXPECT_EQ(madeByCaller, 0) << "the writer makes the texts";
}

TEST_F(BackgroundWrites, AnEntryReadAheadIsTheOneWrittenBeforeAndADamagedOneThrowsWhenItIsTaken) {
    encrypted->Set("a", "old");
    encrypted->Set("a", "new");
    // Queued behind both writes, so it must give "new" whether or not they have reached the disk
    // yet.
    encrypted->ReadAhead("a");
    encrypted->ReadAhead("b");
    EXPECT_TRUE(encrypted->Has("a"));
    EXPECT_FALSE(encrypted->Has("b"));
    EXPECT_EQ(encrypted->Get("a"), "new");
    EXPECT_EQ(encrypted->Get("b"), std::nullopt);

    encrypted->Flush();
    // The flush before this leaves no change waiting, and the one after it lets the read ahead
    // meet the damage. The error is held back until Get takes the entry.
    QdFile::WriteAllText(FileOf("c"), "not a blob");
    encrypted->ReadAhead("c");
    encrypted->Flush();
    EXPECT_TRUE(encrypted->Has("c")) << "damaged, but there";
    EXPECT_ANY_THROW(encrypted->Get("c"));
    EXPECT_ANY_THROW(encrypted->Get("c")) << "it is read again";
}

TEST_F(BackgroundWrites, AnEntryReadAheadIsAmongThoseAskedAboutWhetherItWasTakenOrNot) {
    encrypted->Set("a", "1");
    encrypted->Set("b", "2");
    encrypted->Flush();

    // A new player's start deletes what the game knows of and sets the rest aside as unread.
    const auto next = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(data));
    next->WriteInBackground(true);
    next->ReadAhead("a");
    next->ReadAhead("b");
    EXPECT_EQ(next->Get("a"), "1");
    next->Flush();
    // One entry was taken by Get and the other only read ahead; both count as known. The names are
    // those of the files, not the ones the caller used.
    const std::unordered_set asked{FileOf("a").filename().string(), FileOf("b").filename().string()};
    EXPECT_EQ(next->KnownEncryptedNames(), asked);
    next->DeleteAll();
    EXPECT_EQ(next->KnownEncryptedNames(), asked) << "after deleting them";
}

TEST_F(BackgroundWrites, AnEntryReadAheadWithinAFrameIsReadAsSoonAsItIsAskedAbout) {
    encrypted->Set("a", "1");
    encrypted->Flush();
    const auto next = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(data));
    next->WriteInBackground(true);
    const Testing::MainLoop loop;

    // What is read ahead in a frame waits for its end, unless something asks for it first.
    MainThread::BeginFrame();
    next->ReadAhead("a");
    next->ReadAhead("b");
    // Asking for the known names must count reads that still wait for the end of the frame.
    EXPECT_EQ(next->KnownEncryptedNames(),
              (std::unordered_set{FileOf("a").filename().string(), FileOf("b").filename().string()}));
    next->ReadAhead("c");
    EXPECT_FALSE(next->Has("c"));
    // Nothing asks for this one by name, so it may still be waiting when the frame ends.
    next->ReadAhead("d");
    EXPECT_EQ(next->Get("a"), "1");
    MainThread::EndFrame();
    next->Flush();
}

TEST_F(BackgroundWrites, AnEntryReadAheadThroughTheCacheOrAScopeIsTakenUpUnlessItChangedMeanwhile) {
    const std::string stored = "stored";
    const auto cached = Make<CachingLocalStore>(encrypted);
    // The three stores are stacked on one encrypted store, so a read ahead asked of the scope has
    // to pass through the cache to reach the writer, and flushing the encrypted store completes it
    // for all of them.
    const auto scoped = Make<ScopedLocalNameValueStoreFactory>(cached)->Create("S");
    /// How a service reaches its entry, by the name in its own store and the encrypted store's.
    struct Reach {
        std::string Name;
        std::function<void(const std::string&)> ReadAhead;
        std::function<std::optional<std::string>(const std::string&)> Get;
        std::function<void(const std::string&, const std::string&)> Set;
        std::function<void(const std::string&)> Delete;
    };
    const std::vector<Reach> reaches{
        {"encrypted", [&](auto& name) { encrypted->ReadAhead(name); }, [&](auto& name) { return encrypted->Get(name); },
         [&](auto& name, auto& value) { encrypted->Set(name, value); }, [&](auto& name) { encrypted->Delete(name); }},
        {"cached", [&](auto& name) { cached->ReadAhead(name); }, [&](auto& name) { return cached->Get(name); },
         [&](auto& name, auto& value) { cached->Set(name, value); }, [&](auto& name) { cached->Delete(name); }},
        {"S.scoped", [&](auto& name) { scoped->ReadAhead(name); }, [&](auto& name) { return scoped->GetString(name); },
         [&](auto& name, auto& value) { scoped->SetString(name, value); }, [&](auto& name) { scoped->Delete(name); }},
    };
    /// What happens to the entry between its read ahead and its read, and what the read then gives. Where nothing does, the
    /// disk's copy is damaged meanwhile, so that only the entry read ahead reads right.
    struct Change {
        std::string Name;
        std::function<void(const Reach&, const std::string&)> Make;
        std::optional<std::string> Read;
        bool Damaged = false;
    };
    const std::vector<Change> changes{
        {"nothing", [](const Reach&, const std::string&) {}, stored, true},
        {"set", [](const Reach& reach, const std::string& name) { reach.Set(name, "new"); }, "new"},
        {"deleted", [](const Reach& reach, const std::string& name) { reach.Delete(name); }, std::nullopt},
        {"set and deleted",
         [](const Reach& reach, const std::string& name) {
             reach.Set(name, "new");
             reach.Delete(name);
         },
         std::nullopt},
    };

    for (const Reach& reach : reaches) {
        for (const Change& change : changes) {
            // The store's own name for the entry, and the name in the encrypted store under it.
            const std::string name = reach.Name.substr(reach.Name.find('.') + 1) + " " + change.Name;
            // For "S.scoped" and "set" the dot is at 1, so name is "scoped set" and the scope
            // turns it into "S.scoped set". For "cached" find gives npos, which wraps to 0 when 1
            // is added and keeps the whole name.
            const std::string inner = reach.Name + " " + change.Name;
            // Written by a separate store, so that none of the three under test has seen the text
            // before the read ahead fetches it.
            Open()->Set(inner, stored);
            reach.ReadAhead(name);
            // Completes the read ahead before the file is damaged; otherwise the writer could read
            // the damaged text.
            encrypted->Flush();
            if (change.Damaged) {
                QdFile::WriteAllText(FileOf(inner), "damaged");
            }
            change.Make(reach, name);
            EXPECT_EQ(reach.Get(name), change.Read) << inner;
            encrypted->Flush();
            // A damaged file holds nothing that a fresh store could read, so only the other cases
            // are compared on disk.
            if (!change.Damaged) {
                EXPECT_EQ(Open()->TryGet(inner), change.Read) << inner << " on disk";
            }
        }
    }
}

TEST_F(BackgroundWrites, ATextMadeThroughTheCacheOrAScopeIsMadeByTheWriterAndReadBackNew) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> madeByCaller = 0;
    const auto make = [&madeByCaller, caller](std::string text) {
        return [&madeByCaller, caller, text] {
            madeByCaller += std::this_thread::get_id() == caller ? 1 : 0;
            return text;
        };
    };
    const auto cached = Make<CachingLocalStore>(encrypted);
    const auto scoped = Make<ScopedLocalNameValueStoreFactory>(cached)->Create("S");
    cached->Set("a", "old");
    scoped->SetString("b", "old");
    // These reads put "old" into the cache, so the Gets after SetFrom show that the cached text
    // was dropped or replaced.
    ASSERT_EQ(cached->Get("a"), "old");
    ASSERT_EQ(scoped->GetString("b"), "old");

    cached->SetFrom("a", make("new"));
    scoped->SetStringFrom("b", make("new"));
    EXPECT_EQ(cached->Get("a"), "new");
    EXPECT_EQ(scoped->GetString("b"), "new");
    // Both reads have had to wait for their texts by now, and still neither was made on the
    // calling thread.
    EXPECT_EQ(madeByCaller, 0);
    encrypted->Flush();
    EXPECT_EQ(Open()->Get("a"), "new");
    EXPECT_EQ(Open()->Get("S.b"), "new");
}

TEST_F(BackgroundWrites, NothingIsLostWhenTheStoreEndsOrGoesBackToWritingAtOnce) {
    // The names take turns, so the last values are 48 for a, 49 for b, 46 for c and 47 for d.
    for (int value = 0; value < 50; ++value) {
        encrypted->SetFrom(names[value % names.size()], [value] { return std::to_string(value); });
    }
    // There is no flush before this: leaving the background has to write everything that waits
    // before it returns.
    encrypted->WriteInBackground(false);
    ExpectToHold(*Open(), {{"a", "48"}, {"b", "49"}, {"c", "46"}, {"d", "47"}}, " after writing at once");

    encrypted->WriteInBackground(true);
    encrypted->Delete("a");
    encrypted->SetFrom("b", [] { return "last"; });
    // Dropping the only reference ends the store, which must write the deletion and the text still
    // to be made first.
    encrypted = nullptr;
    ExpectToHold(*Open(), {{"b", "last"}, {"c", "46"}, {"d", "47"}}, " after the end");
}

TEST_F(BackgroundWrites, WritingAtOnceKeepsTheWritersThreadForTheNextTimeInTheBackground) {
    // By the system's numbers, which a thread started after another one has ended does not take again, as it may its id.
    std::vector<pid_t> makers;
    const auto setFrom = [&](const std::string& name) {
        encrypted->SetFrom(name, [&makers] {
            makers.push_back(gettid());
            return "made";
        });
        // Both the writer and the caller add to the plain vector, so each text must be made before
        // the next is asked for or the vector is read.
        encrypted->Flush();
    };
    setFrom("a");
    encrypted->WriteInBackground(false);
    // While the store writes at once, the text is made on the calling thread; the third one must
    // come from the same writer as the first.
    setFrom("b");
    encrypted->WriteInBackground(true);
    setFrom("c");

    ASSERT_EQ(makers.size(), 3u);
    EXPECT_NE(makers[0], gettid());
    EXPECT_EQ(makers[1], gettid());
    EXPECT_EQ(makers[2], makers[0]);
    ExpectToHold(*Open(), {{"a", "made"}, {"b", "made"}, {"c", "made"}}, " after each");
}

TEST_F(BackgroundWrites, AFailedWriteIsLoggedAndLeavesTheOldEntryOnDisk) {
    const Testing::LogCapture log({.Tags = {"LocalStore"}});
    Open()->Set("a", "old");
    BlockWrites("a");

    encrypted->Set("a", "new");
    // Lets the first attempt end, so that the flush makes a separate second one. The log is
    // expected to hold one message for each.
    AwaitWriter();
    EXPECT_FALSE(encrypted->Flush()) << "tried again";
    EXPECT_EQ(encrypted->Get("a"), "new") << "kept to be written";
    EXPECT_EQ(Open()->Get("a"), "old");
    const std::string failure = "Unable to write the local entry " + FileOf("a").filename().string() + ".";
    EXPECT_THAT(log.Messages(), ElementsAre(failure, failure)) << "each attempt";
}

TEST_F(BackgroundWrites, AFailedChangeIsKeptAndWrittenOnceTheDiskHasRoomAgain) {
    /// A change to an entry that held "old", and what the entry then holds.
    struct Change {
        std::string Name;
        std::function<void(ILocalStore&, const std::string&)> Make;
        std::optional<std::string> Value;
    };
    const std::vector<Change> changes{
        {"set", [](ILocalStore& store, const std::string& name) { store.Set(name, "new"); }, "new"},
        {"made", [](ILocalStore& store, const std::string& name) { store.SetFrom(name, [] { return "new"; }); }, "new"},
        {"deleted", [](ILocalStore& store, const std::string& name) { store.Delete(name); }, std::nullopt},
    };
    /// What has the store try again once the disk has room.
    struct Trigger {
        std::string Name;
        std::function<void(Ref<EncryptedLocalStore>&)> Make;
    };
    const std::vector<Trigger> triggers{
        {"next change",
         [](Ref<EncryptedLocalStore>& store) {
             store->Set("other", "1");
             // What is read ahead is read after every change before it, and the writer tries nothing more meanwhile.
             store->ReadAhead("other");
             store->Get("other");
         }},
        {"flush", [](Ref<EncryptedLocalStore>& store) { EXPECT_TRUE(store->Flush()); }},
        {"pause", [](Ref<EncryptedLocalStore>& store) { store->WriteInBackground(false); }},
        {"end", [](Ref<EncryptedLocalStore>& store) { store = nullptr; }},
    };

    for (const bool inBackground : {true, false}) {
        for (const Change& change : changes) {
            for (const Trigger& trigger : triggers) {
                // Each of the 24 combinations has its own entry, such as "set flush at once", so
                // none can see what another wrote.
                const std::string name = change.Name + " " + trigger.Name + (inBackground ? "" : " at once");
                Open()->Set(name, "old");
                const auto disk = Make<FillingDisk>(data);
                auto store = Make<EncryptedLocalStore>("device", disk);
                store->WriteInBackground(inBackground);
                // Fetches "old" before the change, which must not come back as the answer
                // afterwards.
                store->ReadAhead(name);

                disk->IsFull = true;
                change.Make(*store, name);
                EXPECT_FALSE(store->Flush()) << name;
                EXPECT_EQ(store->Get(name), change.Value) << name << ": the store still answers with the change";
                // The disk still holds "old", so a read ahead that went past the waiting change
                // would give the wrong text, or bring a deleted entry back.
                store->ReadAhead(name);
                EXPECT_EQ(store->Has(name), change.Value.has_value()) << name << " read ahead";
                EXPECT_EQ(store->Get(name), change.Value) << name << " read ahead";

                disk->IsFull = false;
                // Room on the disk alone starts nothing; the change waits for one of the triggers.
                // This store reads the files directly and is not affected by the full disk.
                EXPECT_EQ(Open()->TryGet(name), "old") << name << " not written yet";
                trigger.Make(store);
                EXPECT_EQ(Open()->TryGet(name), change.Value) << name << " written after the " << trigger.Name;
                if (store) {
                    EXPECT_TRUE(store->Flush()) << name;
                }
            }
        }
    }
}

TEST_F(BackgroundWrites, AFailedChangeGivesWayToALaterOneAndGoesWithEverythingElse) {
    // The writer's attempt at the first change ends whenever it does, or before the next change, which then has it tried
    // again first: either way it is not written.
    for (const bool isTriedBeforeTheNext : {false, true}) {
        const fs::path obstacle = BlockWrites("a");
        encrypted->Set("a", "first");
        if (isTriedBeforeTheNext) {
            AwaitWriter();
        }
        encrypted->Set("b", "kept");
        EXPECT_FALSE(encrypted->Flush()) << isTriedBeforeTheNext;
        fs::remove_all(obstacle);
        // Replaces the "first" that still waits. If both were kept, a later attempt could write
        // "first" over "second".
        encrypted->Set("a", "second");
        EXPECT_TRUE(encrypted->Flush()) << isTriedBeforeTheNext;
        EXPECT_EQ(Open()->Get("a"), "second");
        EXPECT_EQ(Open()->Get("b"), "kept");
    }

    Open()->Set("c", "old");
    Block("c");
    encrypted->Set("c", "unwritten");
    EXPECT_FALSE(encrypted->Flush());
    // Puts the file with "old" back, so that DeleteAll has both a file to remove and a waiting
    // change to forget.
    Unblock("c");
    encrypted->DeleteAll();
    EXPECT_TRUE(encrypted->Flush()) << "nothing is left to write";
    EXPECT_FALSE(encrypted->Has("c"));
    // A new change has waiting ones tried again, so an "unwritten" that outlived DeleteAll would
    // reach the disk here.
    encrypted->Set("d", "after");
    encrypted->Flush();
    EXPECT_FALSE(Open()->Has("c")) << "not brought back";
    EXPECT_EQ(Open()->Get("d"), "after");
}

TEST_F(BackgroundWrites, ADeletionThatFailsThrowsAndLeavesEveryEntryAndWhatWaitsToBeWritten) {
    Open()->Set("a", "kept");
    Open()->Set("c", "old");
    Block("c");
    encrypted->Set("c", "unwritten");
    EXPECT_FALSE(encrypted->Flush());
    {
        // The block ends before Unblock is called, as that has to change the same folder.
        const Undeletable locked(data);
        // The failure must come out through both the cache and the encrypted store, without either
        // forgetting what it holds.
        EXPECT_THROW(Make<CachingLocalStore>(encrypted)->DeleteAll(), fs::filesystem_error);
    }
    EXPECT_EQ(Open()->Get("a"), "kept");
    // The file now holds "old" again, so the "unwritten" read below can only come from the change
    // that was kept.
    Unblock("c");
    EXPECT_TRUE(encrypted->Flush()) << "what could not be written waits still";
    EXPECT_EQ(Open()->Get("c"), "unwritten");

    encrypted->DeleteAll();
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(BackgroundWrites, TheNextReadOfATextMadeByTheWriterTakesItAsMadeOrTheOldEntryWhenItCouldNotBeMade) {
    const Testing::LogCapture log({.Tags = {"LocalStore"}});
    /// What becomes of the text or its file, and what the reads after the write give.
    struct Case {
        std::string Name;
        std::function<std::string()> Make;
        bool IsBlocked = false;
        std::optional<std::string> Read;
        bool IsKeptToBeWritten = false;
    };
    const std::vector<Case> cases{
        {"written", [] { return "new"; }, false, "new"},
        {"blocked", [] { return "new"; }, true, "new", true},
        {"not made", []() -> std::string { throw std::runtime_error("no text"); }, false, "old"},
    };
    for (const Case& c : cases) {
        Open()->Set(c.Name, "old");
        const std::optional<fs::path> obstacle = c.IsBlocked ? std::optional(BlockWrites(c.Name)) : std::nullopt;
        encrypted->SetFrom(c.Name, c.Make);
        if (obstacle) {
            AwaitWriter(); // and the flush tries it again
        }
        // A text that could not be made leaves nothing to write, so the flush succeeds; only the
        // blocked case still has a change waiting.
        EXPECT_EQ(encrypted->Flush(), !c.IsKeptToBeWritten) << c.Name;
        // True only for the case "written": "blocked" reads "new" too but is kept to be written,
        // and "not made" reads "old".
        const bool written = c.Read == "new" && !c.IsKeptToBeWritten;
        if (written) {
            // Only the text kept from the write reads right: the file is not decrypted again.
            QdFile::WriteAllText(FileOf(c.Name), "damaged");
        }
        EXPECT_TRUE(encrypted->Has(c.Name)) << c.Name;
        EXPECT_EQ(encrypted->Get(c.Name), c.Read) << c.Name;
        if (written) {
            // The first Get used up the kept text, so this one reads the damaged file.
            EXPECT_ANY_THROW(encrypted->Get(c.Name)) << "kept for one read only";
        } else {
            // A change that waits answers every read until it is written, and an untouched old
            // entry can be read from its file again.
            EXPECT_EQ(encrypted->Get(c.Name), c.Read) << c.Name << " read again";
        }
        if (obstacle) {
            fs::remove_all(*obstacle);
            EXPECT_TRUE(encrypted->Flush()) << c.Name;
            EXPECT_EQ(Open()->Get(c.Name), "new") << c.Name << " once it can be";
        }
    }
    EXPECT_EQ(log.Messages().size(), 3U) << "the failed write, its second attempt and the text not made";
}

TEST_F(LocalStores, TheLoggingStoreReportsResultsAndFailures) {
    const Testing::LogCapture log({.Tags = {"LocalStore"}});
    const auto store = Make<LoggingLocalStore>(Make<FileLocalStore>(data));

    store->Has("a");
    // The file store throws for a missing entry instead of giving nothing, and the logging layer
    // passes the exception on.
    EXPECT_THROW(store->Get("a"), fs::filesystem_error);
    // Has is logged with its result, while the Get that failed is logged without a value at this
    // severity.
    EXPECT_THAT(log.Messages(LogSeverity::Info), ElementsAre("Has: 'a'. Value: 'False'.", "Get: 'a'."));
}

// Stored as its number, with Sunday as 0, so the order matters: moving Friday would change the "5"
// expected in the store.
enum class Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class NameValueStores : public testing::Test {
protected:
    // Starting a locale manager sets the current culture for the whole process, so it is put back
    // to keep later tests independent.
    ~NameValueStores() override { Culture::SetCurrent(Culture::Invariant); }

    Locale StartWith(std::optional<std::string> systemCulture) {
        const std::vector supported{Locale::EnglishUS, Locale::French, Locale::German};
        // A new manager is built for each call, as at a start of the game, so an earlier choice
        // reaches it through the stored values.
        return Make<PersistentLocaleManager>(supported, Locale::EnglishUS, values, [&] { return systemCulture; })->Current();
    }

    Ref<Testing::MemoryLocalStore> store = Make<Testing::MemoryLocalStore>();
    Ref<ILocalNameValueStore> values = Make<ScopedLocalNameValueStoreFactory>(store)->Create("S");
};

TEST_F(NameValueStores, KeepEachTypeInItsFixedTextForm) {
    const DateTime time = DateTime::FromTicks(5, DateTimeKind::Utc);
    PersistentBool("flag", values).Set();
    values->SetEnum("day", Day::Friday);
    values->SetDateTime("time", time);
    values->SetTimeSpan("span", QdTime::Secs(-1));

    // Friday is 5, one second is 10,000,000 ticks, and a UTC time adds its ticks to 2^62:
    // 4611686018427387904 + 5.
    EXPECT_EQ(store->Entries,
              (std::map<std::string, std::string>{
                  {"S.flag", "True"}, {"S.day", "5"}, {"S.time", "4611686018427387909"}, {"S.span", "-10000000"}}));
    EXPECT_TRUE(PersistentBool("flag", values));
    EXPECT_EQ(values->GetEnum<Day>("day"), Day::Friday);
    EXPECT_EQ(values->GetDateTime("time").ToIso8601(7), time.ToIso8601(7));
    EXPECT_EQ(values->TryGetTimeSpan("span"), QdTime::Secs(-1));
}

TEST_F(NameValueStores, KeepAnUnparsableEntryButNotAnImpossibleDate) {
    // The count is one above the largest int. The time is 2^62 - 1, which carries no kind and has
    // far more ticks than the last possible date.
    store->Entries = {{"S.count", "2147483648"}, {"S.time", "4611686018427387903"}};

    EXPECT_EQ(values->GetInt("count", 3), 3);
    EXPECT_EQ(values->GetNullableInt("count"), std::nullopt);
    EXPECT_EQ(values->GetDateTime("time", DateTime::UnixEpoch), DateTime::UnixEpoch);
    // The count stays although no int could be read from it, but asking for the impossible time
    // removed its entry.
    EXPECT_THAT(store->Entries, ElementsAre(testing::Key("S.count")));
}

TEST_F(NameValueStores, TheLanguageIsTheStoredOneElseTheDevicesElseTheDefault) {
    // Nothing is stored yet and fr-CA is not supported itself, so its language picks French. The
    // choice is stored, which is why the German device below changes nothing.
    EXPECT_EQ(StartWith("fr-CA"), Locale::French);
    EXPECT_EQ(StartWith("de-DE"), Locale::French);
    EXPECT_EQ(Culture::Current().Name, "fr-FR");

    values->SetString("culture-code", "ja-JP");
    // The stored culture is not supported and the device names none, so the default is used and
    // takes the place of "ja-JP" in the store.
    EXPECT_EQ(StartWith(std::nullopt), Locale::EnglishUS);
    EXPECT_EQ(values->GetString("culture-code"), "en-US");
}

} // namespace
} // namespace Quandrel::Games

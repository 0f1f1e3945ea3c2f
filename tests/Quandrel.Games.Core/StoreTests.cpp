#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Support/LogCapture.h"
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

#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace Quandrel::Games {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class LocalStores : public testing::Test {
protected:
    /// The store as a new run of the game would build it.
    Ref<ILocalStore> Open() const {
        return Make<CachingLocalStore>(Make<EncryptedLocalStore>("device", Make<FileLocalStore>(data)));
    }
    fs::path FileOf(const std::string& name) const { return data / Testing::HmacWithOpenssl("device", name); }

    Testing::TemporaryFolder folder;
    fs::path data = folder.Path() / "data";
};

TEST_F(LocalStores, WriteFilesThatOpensslCanNameAndRead) {
    Open()->Set("Settings.audio", "False");

    const Bytes content = QdFile::ReadAllBytes(FileOf("Settings.audio"));
    ASSERT_EQ(RemoveUTF8BOM(content).size(), content.size() - 3);
    QdFile::WriteAllBytes(folder.Path() / "blob", FromBase64String(ToUTF8String(content, true)));
    EXPECT_EQ(Testing::DecryptWithOpenssl(folder.Path() / "blob", "deviceSettings.audio"), "False");
}

TEST_F(LocalStores, AMissingNameStaysMissingAfterItWasAskedFor) {
    const auto store = Open();
    EXPECT_EQ(store->Get("name"), std::nullopt);
    EXPECT_FALSE(store->Has("name"));
    EXPECT_EQ(store->TryGet("name"), std::nullopt);
}

TEST_F(LocalStores, AnEmptyValueSurvivesARestart) {
    Open()->Set("name", "old");
    Open()->Set("name", "");
    EXPECT_EQ(Open()->Get("name"), "");
}

TEST_F(LocalStores, AFailedWriteLeavesTheOldEntry) {
    Open()->Set("name", "old");
    fs::create_symlink("/dev/full", FileOf("name") += ".tmp");

    EXPECT_THROW(Open()->Set("name", "new"), fs::filesystem_error);
    EXPECT_EQ(Open()->Get("name"), "old");
}

TEST_F(LocalStores, WorkOnAfterEverythingWasDeleted) {
    const auto store = Open();
    store->Set("a", "1");
    store->DeleteAll();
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
    EXPECT_EQ(values->GetInt("count", 8), 8);
    EXPECT_THAT(log.Messages(), ElementsAre("LocalStore: Unable to load int 'count'. Defaulting to '7'."));
}

class BackgroundWrites : public LocalStores {
protected:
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

    const std::vector<std::string> names{"a", "b", "c", "d"};
    Ref<EncryptedLocalStore> encrypted = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(data));
};

TEST_F(BackgroundWrites, ReadsSeeEveryEarlierChangeAndTheDiskEndsTheSame) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> madeByCaller = 0;
    std::mt19937 random(7);
    std::map<std::string, std::string> model;
    for (int step = 0; step < 400; ++step) {
        // What was read ahead before a change must not hide it.
        if (step % 3 == 0) {
            encrypted->ReadAhead(names[(step / 3) % names.size()]);
        }
        const std::string& name = names[random() % names.size()];
        const std::string value = std::to_string(step % 3 == 0 ? 0 : step);
        std::string change;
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
    encrypted->ReadAhead("a");
    encrypted->ReadAhead("b");
    EXPECT_TRUE(encrypted->Has("a"));
    EXPECT_FALSE(encrypted->Has("b"));
    EXPECT_EQ(encrypted->Get("a"), "new");
    EXPECT_EQ(encrypted->Get("b"), std::nullopt);

    encrypted->Flush();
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
    const std::unordered_set asked{FileOf("a").filename().string(), FileOf("b").filename().string()};
    EXPECT_EQ(next->KnownEncryptedNames(), asked);
    next->DeleteAll();
    EXPECT_EQ(next->KnownEncryptedNames(), asked) << "after deleting them";
}

TEST_F(BackgroundWrites, AnEntryReadAheadThroughTheCacheOrAScopeIsTakenUpUnlessItChangedMeanwhile) {
    const std::string stored = "stored";
    const auto cached = Make<CachingLocalStore>(encrypted);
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
            const std::string inner = reach.Name + " " + change.Name;
            Open()->Set(inner, stored);
            reach.ReadAhead(name);
            encrypted->Flush();
            if (change.Damaged) {
                QdFile::WriteAllText(FileOf(inner), "damaged");
            }
            change.Make(reach, name);
            EXPECT_EQ(reach.Get(name), change.Read) << inner;
            encrypted->Flush();
            if (!change.Damaged) {
                EXPECT_EQ(Open()->TryGet(inner), change.Read) << inner << " on disk";
            }
        }
    }
}

TEST_F(BackgroundWrites, NothingIsLostWhenTheStoreEndsOrGoesBackToWritingAtOnce) {
    for (int value = 0; value < 50; ++value) {
        encrypted->SetFrom(names[value % names.size()], [value] { return std::to_string(value); });
    }
    encrypted->WriteInBackground(false);
    ExpectToHold(*Open(), {{"a", "48"}, {"b", "49"}, {"c", "46"}, {"d", "47"}}, " after writing at once");

    encrypted->WriteInBackground(true);
    encrypted->Delete("a");
    encrypted->SetFrom("b", [] { return "last"; });
    encrypted = nullptr;
    ExpectToHold(*Open(), {{"b", "last"}, {"c", "46"}, {"d", "47"}}, " after the end");
}

TEST_F(BackgroundWrites, AFailedWriteIsLoggedAndLeavesTheOldEntry) {
    const Testing::LogCapture log({.Tags = {"LocalStore"}});
    Open()->Set("a", "old");
    fs::create_symlink("/dev/full", FileOf("a") += ".tmp");

    // Until the write has failed, a read may still see the new value; once it has, the old one.
    encrypted->Set("a", "new");
    encrypted->Flush();
    EXPECT_EQ(encrypted->Get("a"), "old");
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to write the local entry " + FileOf("a").filename().string() + "."));
}

TEST_F(BackgroundWrites, TheNextReadOfATextMadeByTheWriterTakesItAsWrittenOrTheOldEntryWhenTheWriteFailed) {
    const Testing::LogCapture log({.Tags = {"LocalStore"}});
    /// What becomes of the text or its file, and what the first read after the write gives.
    struct Case {
        std::string Name;
        std::function<std::string()> Make;
        bool DiskFull = false;
        std::optional<std::string> Read;
    };
    const std::vector<Case> cases{
        {"written", [] { return "new"; }, false, "new"},
        {"disk full", [] { return "new"; }, true, "old"},
        {"not made", []() -> std::string { throw std::runtime_error("no text"); }, false, "old"},
    };
    for (const Case& c : cases) {
        Open()->Set(c.Name, "old");
        if (c.DiskFull) {
            fs::create_symlink("/dev/full", FileOf(c.Name) += ".tmp");
        }
        encrypted->SetFrom(c.Name, c.Make);
        encrypted->Flush();
        const bool written = c.Read == "new";
        if (written) {
            // Only the text kept from the write reads right: the file is not decrypted again.
            QdFile::WriteAllText(FileOf(c.Name), "damaged");
        }
        EXPECT_TRUE(encrypted->Has(c.Name)) << c.Name;
        EXPECT_EQ(encrypted->Get(c.Name), c.Read) << c.Name;
        if (written) {
            EXPECT_ANY_THROW(encrypted->Get(c.Name)) << "kept for one read only";
        } else {
            EXPECT_EQ(encrypted->Get(c.Name), "old") << c.Name << " read again";
        }
    }
    EXPECT_EQ(log.Messages().size(), 2U) << "the failed write and the text not made";
}

TEST_F(LocalStores, TheLoggingStoreReportsResultsAndFailures) {
    const Testing::LogCapture log({.Tags = {"LocalStore"}});
    const auto store = Make<LoggingLocalStore>(Make<FileLocalStore>(data));

    store->Has("a");
    EXPECT_THROW(store->Get("a"), fs::filesystem_error);
    EXPECT_THAT(log.Messages(LogSeverity::Info), ElementsAre("Has: 'a'. Value: 'False'.", "Get: 'a'."));
}

enum class Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class NameValueStores : public testing::Test {
protected:
    ~NameValueStores() override { Culture::SetCurrent(Culture::Invariant); }

    Locale StartWith(std::optional<std::string> systemCulture) {
        const std::vector supported{Locale::EnglishUS, Locale::French, Locale::German};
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

    EXPECT_EQ(store->Entries,
              (std::map<std::string, std::string>{
                  {"S.flag", "True"}, {"S.day", "5"}, {"S.time", "4611686018427387909"}, {"S.span", "-10000000"}}));
    EXPECT_TRUE(PersistentBool("flag", values));
    EXPECT_EQ(values->GetEnum<Day>("day"), Day::Friday);
    EXPECT_EQ(values->GetDateTime("time").ToIso8601(7), time.ToIso8601(7));
    EXPECT_EQ(values->TryGetTimeSpan("span"), QdTime::Secs(-1));
}

TEST_F(NameValueStores, KeepAnUnparsableEntryButNotAnImpossibleDate) {
    store->Entries = {{"S.count", "2147483648"}, {"S.time", "4611686018427387903"}};

    EXPECT_EQ(values->GetInt("count", 3), 3);
    EXPECT_EQ(values->GetNullableInt("count"), std::nullopt);
    EXPECT_EQ(values->GetDateTime("time", DateTime::UnixEpoch), DateTime::UnixEpoch);
    EXPECT_THAT(store->Entries, ElementsAre(testing::Key("S.count")));
}

TEST_F(NameValueStores, TheLanguageIsTheStoredOneElseTheDevicesElseTheDefault) {
    EXPECT_EQ(StartWith("fr-CA"), Locale::French);
    EXPECT_EQ(StartWith("de-DE"), Locale::French);
    EXPECT_EQ(Culture::Current().Name, "fr-FR");

    values->SetString("culture-code", "ja-JP");
    EXPECT_EQ(StartWith(std::nullopt), Locale::EnglishUS);
    EXPECT_EQ(values->GetString("culture-code"), "en-US");
}

} // namespace
} // namespace Quandrel::Games

/*
 * Checks how a player's profile survives on disk, from the encrypted file up to the thread that
 * writes it. The first group works on real files in a temporary folder, mostly comparing raw
 * bytes, so that it can tell a copy that was kept from one that was rewritten. The later groups
 * replace the disk with a function that waits or throws, which lets them fix the moment at which a
 * write starts, fails or ends. Semaphores and a clock driven by the test's loop take the place of
 * guesses about timing.
 */
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Infrastructure/Support/CrashTrial.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Support/BlockedWrites.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/Shell.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;

class ProfileFiles : public testing::Test {
protected:
    // The password is the location's "device" and "suffix" joined, so the result decrypts like a
    // real profile file and any fault lies in the text alone.
    static Bytes Encrypted(std::string_view text) {
        return AesEncryptor(100).EncryptAllowingEmpty("devicesuffix", ToUTF8Bytes(text));
    }

    // Goes around ProfileFile::Write, so the file that was current is overwritten and does not
    // become the previous one.
    void Put(const Bytes& content) const {
        fs::create_directories(location.DataPath());
        QdFile::WriteAllBytes(file.Path(), content);
    }

    /// Makes every write fail until the returned path is removed.
    fs::path BlockWrites() const { return Testing::BlockWrites(file.Path()); }

    // Members are destroyed in reverse order: the scope ends first, while the file, folder and
    // loop that its stores use still exist.
    Testing::MainLoop loop;
    Testing::TemporaryFolder folder;
    StorageLocation location{folder.Path(), "device", "suffix"};
    ProfileFile file{location};
    LocalScope scope;
};

TEST_F(ProfileFiles, OpensslCanNameAndReadTheFile) {
    const Json sample = SampleProfile("v16");
    // The expected text is the unpatched sample, so the .9 of a second must not reach the file.
    file.Write(*UserProfileDto_v16::FromJson(Patched(sample, Json::Parse(R"({"CreateTime": "2029-06-01T09:00:00.9Z"})"))));

    const fs::path path = folder.Path() / "data" / Testing::HmacWithOpenssl("device", "UserProfile");
    EXPECT_EQ(Testing::DecryptWithOpenssl(path, "devicesuffix"), sample.Dump());
}

TEST_F(ProfileFiles, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    file.Write(*RecordWithCoins(1));
    file.Write(*UserProfileDto_v16::FromJson(SampleProfile("v16")));
    const Bytes good = QdFile::ReadAllBytes(file.Path());

    // The first three are not whole files; the last three decrypt well but hold no text, no
    // version, or a number where the wallet belongs. Cutting 16 bytes removes exactly one AES
    // block, so the length stays a whole number of blocks shorter.
    std::vector<Bytes> damaged{{},
                               Bytes(good.begin(), good.begin() + 31),
                               Bytes(good.begin(), good.end() - 16),
                               Encrypted(""),
                               Encrypted("{}"),
                               Encrypted(R"({"ProfileVersion": 16, "Wallet": 5})")};
    // Flips one bit at offsets 0, 97, 194 and so on. As 97 is 6 * 16 + 1, each flip lands one byte
    // further into a 16-byte block than the last.
    for (std::size_t at = 0; at < good.size(); at += 97) {
        damaged.push_back(good);
        damaged.back()[at] ^= 1U;
    }

    for (const Bytes& content : damaged) {
        Put(content);
        ASSERT_EQ(CoinsOf(file.Read()), 1);
        ASSERT_THAT(KeptCopies(file), Contains(content));
    }

    // This write makes a new current file, which is then emptied. Reading 1 coin shows that the
    // previous copy is still the good one from the start.
    file.Write(*RecordWithCoins(2));
    Put({});
    EXPECT_EQ(CoinsOf(file.Read()), 1) << "no damaged file became the previous one";
}

TEST_F(ProfileFiles, WithNothingUsableThePlayerStartsAnewAndBothFilesAreKept) {
    file.Write(*RecordWithCoins(1));
    file.Write(*RecordWithCoins(2));
    const std::vector both{QdFile::ReadAllBytes(file.Path()), QdFile::ReadAllBytes(file.PreviousPath())};

    // The file's name depends on the device alone, so this finds the same file but cannot decrypt
    // it.
    const ProfileFile underAnotherPassword({folder.Path(), "device", "other"});
    EXPECT_FALSE(underAnotherPassword.Read());
    // The kept copies have to lie outside the data folder to outlive this. The two writes after it
    // fill the current and the previous place again and must not push them out.
    fs::remove_all(location.DataPath());
    underAnotherPassword.Write(*RecordWithCoins(3));
    underAnotherPassword.Write(*RecordWithCoins(4));
    EXPECT_THAT(KeptCopies(file), testing::IsSupersetOf(both));
}

TEST_F(ProfileFiles, ANewerVersionOrADiskErrorFailsTheLoadAndTouchesNothing) {
    // One version above the 16 that the game writes. It decrypts well, so treating it as damage
    // would let an older game replace a newer profile.
    const Bytes newer = Encrypted(R"({"ProfileVersion": 17})");
    Put(newer);
    EXPECT_THROW(file.Read(), UnsupportedUserProfileVersion);
    EXPECT_EQ(QdFile::ReadAllBytes(file.Path()), newer);

    // Neither a folder nor a pipe that nobody writes to holds up the start.
    fs::remove(file.Path());
    fs::create_directory(file.Path());
    EXPECT_THROW(file.Read(), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(file.Path()));
    fs::remove(file.Path());
    // Opening a pipe to read normally blocks until a writer opens it, so a plain open would hang
    // the test here.
    ASSERT_EQ(::mkfifo(file.Path().c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_THROW(file.Read(), fs::filesystem_error);
    EXPECT_TRUE(fs::is_fifo(file.Path()));
    // Set-aside copies would have created this folder, so its absence covers all three failures
    // above.
    EXPECT_FALSE(fs::exists(file.PreviousPath().parent_path()));
}

TEST_F(ProfileFiles, TheOriginalOfAnOldVersionIsKeptUntilTheAccountIsDeleted) {
    const Bytes original = Encrypted(SampleProfile("v01").Dump());
    Put(original);
    file.Read();
    // Two writes replace both the current and the previous file, so the original lasts only as a
    // copy of its own.
    file.Write(*RecordWithCoins(1));
    file.Write(*RecordWithCoins(2));
    EXPECT_THAT(KeptCopies(file), Contains(original));

    file.Delete();
    EXPECT_TRUE(fs::is_empty(location.DataPath()));
    EXPECT_FALSE(fs::exists(file.PreviousPath().parent_path()));
}

TEST_F(ProfileFiles, TheProfileThatARestoreReplacedIsKeptUntilTheAccountIsDeleted) {
    const auto store = Make<FsUserProfileDtoStore>(scope, location);
    store->Save(RecordWithCoins(1));
    store->Flush();
    const Bytes replaced = QdFile::ReadAllBytes(file.Path());

    store->Replace(RecordWithCoins(2));
    // Flushing after each save makes it a write of its own; saves in a burst may collapse into the
    // newest. Three writes are more than the single previous file can cover.
    for (const int coins : {3, 4, 5}) {
        store->Save(RecordWithCoins(coins));
        store->Flush();
    }
    EXPECT_THAT(KeptCopies(file), Contains(replaced));

    store->Delete();
    EXPECT_FALSE(fs::exists(file.PreviousPath().parent_path()));
}

TEST_F(ProfileFiles, ALoadSeesTheLastSaveEvenIfItCouldNotBeWritten) {
    const auto store = Make<FsUserProfileDtoStore>(scope, location);
    store->Save(RecordWithCoins(1));
    EXPECT_EQ(CoinsOf(store->Load()), 1);

    const fs::path obstacle = BlockWrites();
    store->Save(RecordWithCoins(2));
    // The store answers with the record that still waits, while the file keeps the last one that
    // was written.
    EXPECT_EQ(CoinsOf(store->Load()), 2);
    EXPECT_EQ(CoinsOf(file.Read()), 1);
    EXPECT_FALSE(OutstandingWork::Any());

    fs::remove_all(obstacle);
    store->Dispose();
    EXPECT_EQ(CoinsOf(file.Read()), 2) << "quitting makes one more attempt";
}

TEST_F(ProfileFiles, ADeletedProfileDoesNotComeBack) {
    const auto store = Make<FsUserProfileDtoStore>(scope, location);
    const fs::path obstacle = BlockWrites();
    store->Save(RecordWithCoins(1));
    // Disposing makes one more attempt at a record that could not be written, so the deletion has
    // to drop that record too.
    store->Delete();

    fs::remove_all(obstacle);
    store->Dispose();
    EXPECT_FALSE(store->Exists());
}

TEST_F(ProfileFiles, ARefusedRecordIsRememberedOnlyWhileTheDiskHoldsIt) {
    ProfileSearch search;
    for (int start = 0; start < 3; ++start) {
        // The same profile, encrypted anew each time, which the game refuses.
        file.Write(*RecordWithCoins(1));
        const Bytes refused = QdFile::ReadAllBytes(file.Path());
        // The search carries what was refused from one read to the next. Without that, the second
        // read would find the same profile again.
        ASSERT_TRUE(file.Read(search));
        ASSERT_TRUE(search.RefuseFound());
        EXPECT_FALSE(file.Read(search));

        Put(refused);
        EXPECT_FALSE(file.Read(search)) << "a refused file stays refused";
        // Refusals are matched by content. Exactly one entry, even in the second and third rounds,
        // shows that those of deleted files were forgotten.
        EXPECT_THAT(search.Unusable, ElementsAre(refused));
        file.Delete();
    }
}

/// A saver whose first write waits to be released, noting the coins of each record it writes.
class HeldProfileWriter : public testing::Test {
protected:
    std::binary_semaphore entered{0};
    std::binary_semaphore released{0};
    std::vector<int> written;
    // Declared last, so the saver is destroyed before the semaphores and the list that its
    // function uses. The list has no lock: tests read it only after Stop or Flush.
    WorkerThreadSaver saver{[this](const UserProfileDto& dto) {
                                if (written.empty()) {
                                    entered.release();
                                    released.acquire();
                                }
                                written.push_back(dto.Sections().Wallet->Soft);
                            },
                            QdLog::Null()};
};

TEST_F(HeldProfileWriter, WritesOnlyTheNewestOfABurstAndDrainsBeforeItStops) {
    saver.Save(RecordWithCoins(1));
    entered.acquire();
    // Records 2 and 3 arrive while 1 is held in the writer, so 3 replaces 2. Stop drains 3, and 4,
    // saved after it, has to be written before Save returns, as nothing waits for it.
    saver.Save(RecordWithCoins(2));
    saver.Save(RecordWithCoins(3));
    released.release();
    saver.Stop();
    saver.Save(RecordWithCoins(4));
    EXPECT_THAT(written, ElementsAre(1, 3, 4));
}

TEST_F(HeldProfileWriter, BeginsARecordSavedInAFrameAsTheFrameEndsUnlessAFlushWithinItHandsItOverOrADiscardDropsIt) {
    const Testing::MainLoop loop;
    MainThread::BeginFrame();
    saver.Save(RecordWithCoins(1));
    EXPECT_FALSE(OutstandingWork::Any()) << "nothing is written beside the frame";
    MainThread::EndFrame();
    entered.acquire();
    EXPECT_TRUE(OutstandingWork::Any());
    released.release();

    MainThread::BeginFrame();
    saver.Save(RecordWithCoins(2));
    // False means that no record is left unwritten; true, that one still waits for another
    // attempt.
    EXPECT_FALSE(saver.Flush()) << "written within the frame";
    saver.Save(RecordWithCoins(3));
    saver.Discard();
    MainThread::EndFrame();
    EXPECT_FALSE(saver.Flush());
    EXPECT_THAT(written, ElementsAre(1, 2));
}

/// A writer whose disk fails until told otherwise, each write taking longer than the delay between attempts in real time,
/// on a loop that waits for the work between frames as the driver does.
class FailingProfileWriter : public testing::Test {
protected:
    // This delay runs on the game's clock and the write time in real time. A delay measured in
    // real time would be over before a write ended.
    static constexpr TimeSpan RetryDelay = QdTime::Ms(50);
    static constexpr std::chrono::milliseconds WriteTime{100};

    /// The game's times of the attempts so far.
    std::vector<TimeSpan> Attempts() {
        // Waits for a write under way, but also starts an attempt if a record still waits, so call
        // it once the record is written or discarded.
        saver.Flush();
        const std::lock_guard lock(mutex);
        return attempts;
    }

    Testing::MainLoop loop;
    std::mutex mutex;
    std::vector<TimeSpan> attempts;
    int failuresLeft = 1000;
    WorkerThreadSaver saver{[this](const UserProfileDto&) {
                                std::this_thread::sleep_for(WriteTime);
                                const std::lock_guard lock(mutex);
                                // Noted after the sleep, so a clock that moved on during the write
                                // would show in the times.
                                attempts.push_back(loop.Clock.Monotonic());
                                if (failuresLeft-- > 0) {
                                    throw std::runtime_error("The disk is full.");
                                }
                            },
                            QdLog::Null(), RetryDelay};
};

TEST_F(FailingProfileWriter, TriesAgainAfterTheDelayOnTheGamesClockUntilItSucceeds) {
    failuresLeft = 2;
    saver.Save(RecordWithCoins(1));
    // Attempts at 0 and 50 fail and the one at 100 succeeds; the rest of the 300 ms shows that no
    // more follow.
    loop.RunAfterWork(QdTime::Ms(300));
    EXPECT_THAT(Attempts(), ElementsAre(QdTime::Ms(0), QdTime::Ms(50), QdTime::Ms(100)));
    EXPECT_FALSE(saver.Flush());
}

TEST_F(FailingProfileWriter, ANewerRecordOrAFlushStartsTheDelayAnewAndADiscardEndsIt) {
    saver.Save(RecordWithCoins(1));
    loop.RunAfterWork(QdTime::Ms(30));
    saver.Save(RecordWithCoins(2));
    loop.RunAfterWork(QdTime::Ms(70));
    EXPECT_TRUE(saver.Flush());
    loop.RunAfterWork(QdTime::Ms(60));
    saver.Discard();
    loop.RunAfterWork(QdTime::Ms(200));
    // The save at 30 moves the retry from 50 to 80. The flush at 100 fails as well and moves the
    // next one from 130 to 150. The discard at 160 cancels the one due at 200.
    EXPECT_THAT(Attempts(), ElementsAre(QdTime::Ms(0), QdTime::Ms(30), QdTime::Ms(80), QdTime::Ms(100), QdTime::Ms(150)));
}

TEST(ProfileWriter, AFlushWhileAnAttemptIsUnderWayWaitsForOneThatBeginsAfterIt) {
    const Testing::MainLoop loop;
    std::binary_semaphore entered{0};
    std::binary_semaphore released{0};
    std::atomic<bool> isDiskFull = true;
    int attempts = 0;
    WorkerThreadSaver saver{[&](const UserProfileDto&) {
                                // Read before the wait, so the first attempt fails even though the
                                // disk is freed while it is held.
                                const bool isFull = isDiskFull;
                                if (attempts++ == 0) {
                                    entered.release();
                                    released.acquire();
                                }
                                if (isFull) {
                                    throw std::runtime_error("The disk is full.");
                                }
                            },
                            QdLog::Null()};
    saver.Save(RecordWithCoins(1));
    entered.acquire();
    isDiskFull = false;
    // Releases the first attempt only after a pause, so that Flush is already waiting by then. The
    // thread is joined before the saver and the semaphores are destroyed.
    const std::jthread releasing([&released] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        released.release();
    });
    EXPECT_FALSE(saver.Flush()) << "the attempt under way began before the disk was freed, and the one after it wrote the record";
}

TEST(ProfileWriter, LosesNoProfileWhenItIsKilled) {
    // One trial serves every round, and the first loss ends the test with the name of the disk.
    CrashTrial trial;
    for (int round = 0; round < 10; ++round) {
        for (const Disk disk : EnumValues<Disk>) {
            ASSERT_TRUE(trial.Survives(disk)) << EnumName(disk);
        }
    }
}

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

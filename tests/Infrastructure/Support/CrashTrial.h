/*
 * Runs a child process that saves records with rising coin counts until it is killed, then reads
 * the profile file in the parent. The two share a small block of memory in which the child reports
 * its completed saves, and the parent compares that count with the coins it finds. The count
 * carries over from one trial to the next, so trials on one object continue the same file.
 */
#pragma once

#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Infrastructure/Storage/Local/WorkerThreadSaver.h"
#include "Infrastructure/Support/StoredProfiles.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <system_error>
#include <thread>

namespace Quandrel::Games::Vtx::Infrastructure {

BOOST_DEFINE_ENUM_CLASS(Disk, Healthy, Full, ReadOnly)

/// Kills a process that saves without pause, at a random moment, and looks at what the next start would find.
class CrashTrial {
public:
    // Zero coins match the initial count of zero, so the first trial has a valid file to fall back
    // on.
    CrashTrial() { file.Write(*RecordWithCoins(0)); }
    CrashTrial(const CrashTrial&) = delete;
    CrashTrial& operator=(const CrashTrial&) = delete;
    ~CrashTrial() { munmap(progress, sizeof(Progress)); }

    /// True when the profile found is the last that was reported written, or the one being written.
    bool Survives(Disk disk) {
        AllowWriting(disk != Disk::ReadOnly);
        // Must be cleared before the fork, or the wait below would end on the previous trial's
        // flag.
        progress->HasStarted = false;
        const auto room = static_cast<rlim_t>(QdRandom::Range(0, static_cast<int>(std::filesystem::file_size(file.Path()))));

        const pid_t child = fork();
        if (child < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        if (child == 0) {
            SaveForever(disk, room);
        }

        while (!progress->HasStarted) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(QdRandom::Range(0, 20'000)));
        kill(child, SIGKILL);
        // Once the child is reaped nothing writes any more, so the file can be read.
        waitpid(child, nullptr, 0);
        AllowWriting(true);

        const int found = CoinsOf(file.Read());
        const int reported = progress->Written.exchange(found);
        // With 7 reported, 7 is right whatever the disk. On a healthy one 8 is too, as the kill
        // may fall between the write and its report.
        return found == reported || (disk == Disk::Healthy && found == reported + 1);
    }

    int SavesWritten() const { return progress->Written; }

private:
    /// Shared with the child.
    struct Progress {
        std::atomic<bool> HasStarted;
        std::atomic<int> Written;
    };

    void AllowWriting(bool isAllowed) const {
        using std::filesystem::perms;
        permissions(file.Path().parent_path(), isAllowed ? perms::owner_all : perms::owner_read | perms::owner_exec);
    }

    [[noreturn]] void SaveForever(Disk disk, rlim_t room) const noexcept {
        if (disk == Disk::Full) {
            const rlimit limit{room, room};
            // By default this signal ends the process; ignored, it lets the write fail with an
            // error that the saver can return.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        }

        // Permissions do not bind the superuser.
        constexpr uid_t Nobody = 65534;
        if (disk == Disk::ReadOnly && geteuid() == 0) {
            std::ignore = setuid(Nobody);
        }

        WorkerThreadSaver saver([this](const UserProfileDto& dto) { file.Write(dto); }, QdLog::Null());
        progress->HasStarted = true;
        while (true) {
            saver.Save(RecordWithCoins(progress->Written + 1));
            // Flush returns something only on failure, and then the same number is tried again.
            if (!saver.Flush()) {
                ++progress->Written;
            }
        }
    }

    Testing::TemporaryFolder folder;
    ProfileFile file{{folder.Path(), "device", "suffix"}};
    // A shared mapping, because ordinary memory is copied by fork and the child's counts would be
    // lost.
    Progress* progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress();
};

} // namespace Quandrel::Games::Vtx::Infrastructure

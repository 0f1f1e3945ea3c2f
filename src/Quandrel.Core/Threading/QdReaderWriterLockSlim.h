#pragma once

#include <mutex>
#include <shared_mutex>

namespace Quandrel {

/// Any number of readers or one writer, each for as long as its locker lives. It is not recursive.
class QdReaderWriterLockSlim {
public:
    using ReadLocker = std::shared_lock<std::shared_mutex>;
    using WriteLocker = std::unique_lock<std::shared_mutex>;

    [[nodiscard]] ReadLocker EnterReadLock() { return ReadLocker(locker); }
    [[nodiscard]] WriteLocker EnterWriteLock() { return WriteLocker(locker); }

private:
    std::shared_mutex locker;
};

} // namespace Quandrel

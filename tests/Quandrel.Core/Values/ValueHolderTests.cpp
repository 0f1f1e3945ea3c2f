#include "Quandrel.Core/Threading/QdReaderWriterLockSlim.h"
#include "Quandrel.Core/Values/ActiveValue.h"
#include "Quandrel.Core/Values/Possibly.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace Quandrel {
namespace {

TEST(Possibly, RunsItsActionOnlyWhenThereIsOne) {
    const Possibly none = Possibly::None();
    EXPECT_FALSE(none.Should());
    EXPECT_FALSE(none.TryExecute());
    EXPECT_THROW(none.Execute(), QdInvalidOperationException);

    int runs = 0;
    const Possibly some([&runs] { ++runs; });
    EXPECT_TRUE(some.Should());
    EXPECT_TRUE(some.TryExecute());
    some.Execute();
    EXPECT_EQ(runs, 2);
}

TEST(ActiveValue, IsWorkedOutAgainOnEveryRead) {
    int source = 1;
    const ActiveValue<int> doubled([&source] { return source * 2; });
    EXPECT_EQ(doubled.Value(), 2);
    source = 5;
    EXPECT_EQ(static_cast<int>(doubled), 10);
}

TEST(QdReaderWriterLockSlim, LetsReadersInTogetherAndWritersInAlone) {
    QdReaderWriterLockSlim lock;

    // Both readers must hold the lock at once to pass the latch; a lock that shut them out of each other would hang here.
    std::latch together(2);
    std::vector<std::jthread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back([&] {
            const auto reading = lock.EnterReadLock();
            together.arrive_and_wait();
        });
    }
    readers.clear();

    constexpr int Increments = 20'000;
    int counter = 0; // not atomic: only the write lock keeps the writers' increments apart
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([&] {
                for (int n = 0; n < Increments; ++n) {
                    const auto writing = lock.EnterWriteLock();
                    ++counter;
                }
            });
        }
    }
    EXPECT_EQ(counter, 4 * Increments);
}

} // namespace
} // namespace Quandrel

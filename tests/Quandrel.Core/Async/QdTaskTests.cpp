/*
 * Checks that a worker thread is refused a scheduler for itself, yet can post work through one
 * made on the main thread, which runs once RunPending is called there.
 */
#include "Quandrel.Core/Async/QdTask.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quandrel {
namespace {

TEST(QdTaskTest, AWorkerCanReturnToTheMainThreadButNotToItself) {
    const TaskScheduler back = QdTask::ReturnOnThisThread();
    bool ranOnMainThread = false;

    std::thread([&] {
        EXPECT_THROW(QdTask::ReturnOnThisThread(), QdInvalidOperationException);
        back([&ranOnMainThread] { ranOnMainThread = MainThread::IsCurrent(); });
    }).join();
    MainThread::RunPending();

    EXPECT_TRUE(ranOnMainThread);
}

} // namespace
} // namespace Quandrel

#include "Quandrel.Core/Async/RunningTime.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

#include <thread>

namespace Quandrel {
namespace {

using QdTime::Secs;
using testing::ElementsAre;

Task<int> Doubled(Task<int> input) {
    const int value = co_await input;
    EXPECT_TRUE(MainThread::IsCurrent());
    co_return 2 * value;
}

Task<int> FiveAfter(TimeSpan delay, CancellationToken token = {}) {
    co_await Task<>::Delay(delay, token);
    co_return 5;
}

class TaskTest : public testing::Test {
protected:
    Testing::LogCapture log;
    Testing::MainLoop loop;
    const std::exception_ptr failure = std::make_exception_ptr(QdException("failure"));
};

TEST_F(TaskTest, AwaitingPassesOnAllThreeEnds) {
    const TaskCompletionSource<int> source;
    const Task<int> doubled = Doubled(source);
    source.SetResult(21);

    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(Doubled(Task<int>::FromException(failure)).InnerException(), failure);
    EXPECT_TRUE(Doubled(Task<int>::FromCanceled()).IsCanceled());
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
}

TEST_F(TaskTest, ATaskEndedOnAnotherThreadResumesInTheNextPass) {
    const TaskCompletionSource<int> source;
    const Task<int> doubled = Doubled(source);

    std::thread([source] { source.SetResult(4); }).join();
    EXPECT_FALSE(doubled.IsCompleted());

    loop.Frame();
    EXPECT_EQ(doubled.Result(), 8);
}

TEST_F(TaskTest, DelaysAndTimeOutsFollowTheClock) {
    {
        const Task<int> quick = FiveAfter(Secs(1)).WaitAsync(Secs(2));
        const Task<int> slow = FiveAfter(Secs(3));
        const Task<int> limited = slow.WaitAsync(Secs(2));

        loop.Frame(Secs(0.999));
        EXPECT_FALSE(quick.IsCompleted());
        loop.Frame(Secs(0.001));
        EXPECT_EQ(quick.Result(), 5);

        loop.Frame(Secs(1));
        EXPECT_TRUE(limited.IsCanceled());
        loop.Frame(Secs(1));
        EXPECT_EQ(slow.Result(), 5);
    }
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, ATimeOutDoesNotCountTheTimeTheAppWasAway) {
    {
        const TaskCompletionSource<int> unanswered;
        const Task<int> limited = unanswered.Task().WaitAsync(Secs(2));
        const Task<int> waited = FiveAfter(Secs(3));
        loop.Frame(Secs(1));

        RunningTime::SetSuspended(true);
        loop.Clock.Advance(QdTime::Mins(20));
        RunningTime::SetSuspended(false);
        loop.Frame();
        EXPECT_EQ(waited.Result(), 5);
        EXPECT_FALSE(limited.IsCompleted());

        loop.Frame(Secs(0.999));
        EXPECT_FALSE(limited.IsCompleted());
        loop.Frame(Secs(0.001));
        EXPECT_TRUE(limited.IsCanceled());
    }
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, CancellingEndsADelayAtOnceAndWithdrawsIt) {
    {
        const CancellationTokenSource cancellation;
        const Task<int> waiting = FiveAfter(Secs(60), cancellation.Token());
        cancellation.Token().Register([] { throw QdException("listener"); });

        cancellation.TryCancel();
        EXPECT_TRUE(waiting.IsCanceled());
    }
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, ASourceBoundToAnEndedScopeIsInertAndDropsItsWaiters) {
    {
        const auto scope = Make<Scope>();
        const QdTaskCompletionSource<int> source({Make<Scope>(), scope});
        EXPECT_FALSE(source.TrySetResult(1)); // the first scope is gone

        const QdTaskCompletionSource<int> bound(scope);
        const Task<int> doubled = Doubled(bound);
        scope->Dispose();
        bound.SetResult(1);

        EXPECT_FALSE(bound.IsCompleted());
        EXPECT_FALSE(doubled.IsCompleted());
    }
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, WhatStillWaitsAtQuitIsFreed) {
    FiveAfter(Secs(60), CancellationTokenSource().Token()).WaitAsync(Secs(30));

    MainThread::Clear();

    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, ContinuationsArePostedAndOnlyFaultsAreSurfaced) {
    int result = 0;
    Task<int>::FromResult(3).ContinueWith([&result](int value) { result = value; });
    Task<>::FromCanceled().SurfaceErrors();
    Task<>::FromException(failure).SurfaceErrors();
    EXPECT_EQ(result, 0);

    loop.Frame();

    EXPECT_EQ(result, 3);
    EXPECT_THAT(log.Messages(), ElementsAre("Surfacing error from Task."));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndWhenAnyForTheFirst) {
    const Task<int> slow = FiveAfter(Secs(2));
    const Task<int> quick = FiveAfter(Secs(1));
    const Task<> all = Task<>::WhenAll(slow, Task<>::FromException(failure));
    const auto any = Task<>::WhenAny({slow, quick});

    loop.Frame(Secs(1));
    EXPECT_EQ(any.Result(), quick);
    EXPECT_FALSE(all.IsCompleted());

    loop.Frame(Secs(1));
    EXPECT_EQ(all.InnerException(), failure);
}

} // namespace
} // namespace Quandrel

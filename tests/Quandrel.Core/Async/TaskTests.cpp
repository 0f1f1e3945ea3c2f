/*
 * Drives coroutine tasks by hand through a main loop whose clock moves only when a test advances
 * it, so each step shows what ends in which pass. Small coroutines serve as the awaiting side:
 * results, faults and cancellation enter through a completion source, a ready-made task or a
 * delay, and are read off the task that comes out. Several tests keep their tasks in an inner
 * block and count the objects left after it, which proves that nothing queued or suspended still
 * holds them.
 */
#include "Quandrel.Core/Async/RunningTime.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace Quandrel {
namespace {

using QdTime::Secs;
using testing::ElementsAre;

// The doubling is reached only when the input has a result. A fault or a cancellation leaves at
// the co_await and ends this coroutine's task the same way.
Task<int> Doubled(Task<int> input) {
    const int value = co_await input;
    EXPECT_TRUE(MainThread::IsCurrent());
    co_return 2 * value;
}

// A token that is cancelled ends the wait at the co_await, so the 5 is never returned and the task
// ends as cancelled.
Task<int> FiveAfter(TimeSpan delay, CancellationToken token = {}) {
    co_await Task<>::Delay(delay, token);
    co_return 5;
}

/// Counts its copies; a move leaves the one moved from empty.
struct Counted {
    Counted(int* copies, std::vector<int> values) : Copies(copies), Values(std::move(values)) {}
    Counted(const Counted& other) : Copies(other.Copies), Values(other.Values) { ++*Copies; }
    // Moves do not touch the counter, so a count of 0 proves that a result travelled by moves
    // alone.
    Counted(Counted&& other) noexcept = default;
    // With assignment deleted, a value can change hands only through the constructors above, so no
    // copy escapes the count.
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;

    int* Copies;
    std::vector<int> Values;
};

// The yield keeps the task unfinished until the next pass, so whoever awaits it is already waiting
// when the result comes.
Task<Counted> MadeInTheNextPass(int* copies) {
    co_await Task<>::Yield();
    co_return Counted(copies, {1, 2, 3});
}

Task<Counted> Passed(Task<Counted> inner) {
    // Moving the task into the await gives up this coroutine's own hold on it, which lets the
    // result be moved out if nobody else can reach it.
    co_return co_await std::move(inner);
}

class TaskTest : public testing::Test {
protected:
    Testing::LogCapture log;
    Testing::MainLoop loop;
    // Two exception_ptrs are equal when they refer to the same exception object, so the
    // comparisons below show that the very same failure is passed on.
    const std::exception_ptr failure = std::make_exception_ptr(QdException("failure"));
};

TEST_F(TaskTest, AwaitingPassesOnAllThreeEnds) {
    const TaskCompletionSource<int> source;
    const Task<int> doubled = Doubled(source);
    // Set on the main thread, the result resumes the waiting coroutine inside this call: no frame
    // is run before 42 is read.
    source.SetResult(21);

    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(Doubled(Task<int>::FromException(failure)).InnerException(), failure);
    EXPECT_TRUE(Doubled(Task<int>::FromCanceled()).IsCanceled());
    // An ended source refuses a second end: the Try form says so by returning false, the plain
    // form throws.
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
}

TEST_F(TaskTest, ATransformEndsInlineWithTheConvertedResultOrAsItsTaskEnded) {
    const auto halve = [](const Task<int>& task) {
        return task.Transform<int>([](int value) {
            if (value % 2 != 0) {
                throw QdException("odd");
            }
            return value / 2;
        });
    };
    const TaskCompletionSource<int> source;
    const Task<int> half = halve(source);
    EXPECT_FALSE(half.IsCompleted());
    source.SetResult(42);
    EXPECT_EQ(half.Result(), 21); // In the same pass, as an awaiting coroutine would have resumed.

    EXPECT_EQ(halve(Task<int>::FromException(failure)).InnerException(), failure);
    EXPECT_TRUE(halve(Task<int>::FromCanceled()).IsCanceled());
    const Task<int> odd = halve(Task<int>::FromResult(3));
    ASSERT_TRUE(odd.IsFaulted());
    EXPECT_THROW(odd.Result(), QdException);
}

TEST_F(TaskTest, ATaskEndedOnAnotherThreadResumesInTheNextPass) {
    const TaskCompletionSource<int> source;
    const Task<int> doubled = Doubled(source);

    // The join makes sure that the result is set before the check below, so the task is unfinished
    // because its coroutine waits for the main thread, not because the worker is late.
    std::thread([source] { source.SetResult(4); }).join();
    EXPECT_FALSE(doubled.IsCompleted());

    loop.Frame();
    EXPECT_EQ(doubled.Result(), 8);
}

TEST_F(TaskTest, DelaysAndTimeOutsFollowTheClock) {
    {
        const Task<int> quick = FiveAfter(Secs(1)).WaitAsync(Secs(2));
        const Task<int> slow = FiveAfter(Secs(3));
        // The limit applies to this wait alone: at 2 s limited is cancelled, while slow runs on
        // and gives its 5 at 3 s.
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

        // The delay and the time-out part ways here. One second has passed for both; the 20
        // minutes away complete the 3 s delay, but the time-out still stands at 1 of its 2 s and
        // needs 0.999 and 0.001 more.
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
        // A listener that throws must neither escape from TryCancel nor keep the delay from
        // ending.
        cancellation.Token().Register([] { throw QdException("listener"); });

        cancellation.TryCancel();
        EXPECT_TRUE(waiting.IsCanceled());
    }
    // The 60 s never pass, so a count of 0 means that the cancelled delay has left the queue
    // instead of waiting out its time.
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, ASourceBoundToAnEndedScopeIsInertAndDropsItsWaiters) {
    {
        const auto scope = Make<Scope>();
        // The first scope is a temporary that nothing else holds, so it is gone when this
        // statement ends. One ended scope is enough to make the source inert, though the other
        // still lives.
        const QdTaskCompletionSource<int> source({Make<Scope>(), scope});
        EXPECT_FALSE(source.TrySetResult(1)); // the first scope is gone

        const QdTaskCompletionSource<int> bound(scope);
        const Task<int> doubled = Doubled(bound);
        scope->Dispose();
        // Setting a result after the scope has ended neither throws nor completes anything. The
        // coroutine in doubled never resumes, and the count after the block shows that it is freed
        // all the same.
        bound.SetResult(1);

        EXPECT_FALSE(bound.IsCompleted());
        EXPECT_FALSE(doubled.IsCompleted());
    }
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, WhatStillWaitsAtQuitIsFreed) {
    // The returned task is dropped at once, so from here on the pending delay and time-out are
    // kept alive by the main thread's queues, which Clear must empty.
    FiveAfter(Secs(60), CancellationTokenSource().Token()).WaitAsync(Secs(30));

    MainThread::Clear();

    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(TaskTest, ContinuationsArePostedAndOnlyFaultsAreSurfaced) {
    int result = 0;
    // The task has already ended, yet its continuation waits for the next frame, unlike an
    // awaiting coroutine, which goes on inline.
    Task<int>::FromResult(3).ContinueWith([&result](int value) { result = value; });
    Task<>::FromCanceled().SurfaceErrors();
    Task<>::FromException(failure).SurfaceErrors();
    EXPECT_EQ(result, 0);

    loop.Frame();

    EXPECT_EQ(result, 3);
    // One message for two surfaced tasks: the cancelled one is passed over in silence.
    EXPECT_THAT(log.Messages(), ElementsAre("Surfacing error from Task."));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndWhenAnyForTheFirst) {
    const Task<int> slow = FiveAfter(Secs(2));
    const Task<int> quick = FiveAfter(Secs(1));
    // One of the two has failed from the start, but the whole still waits for slow and reports the
    // failure only at 2 s.
    const Task<> all = Task<>::WhenAll(slow, Task<>::FromException(failure));
    const auto any = Task<>::WhenAny({slow, quick});

    loop.Frame(Secs(1));
    // The result is the task that ended first, not its value, whatever its place in the list.
    EXPECT_EQ(any.Result(), quick);
    EXPECT_FALSE(all.IsCompleted());

    loop.Frame(Secs(1));
    EXPECT_EQ(all.InnerException(), failure);
}

} // namespace
} // namespace Quandrel

namespace Quandrel {
namespace {

TEST_F(TaskTest, AResultThatOneTaskAloneReachesIsMovedOnAndOneThatOthersReachStaysWhole) {
    int copies = 0;
    const std::vector<int> whole{1, 2, 3};

    // A coroutine's task awaited, waited on and taken by its sole holder.
    Task<Counted> passed = Passed(Passed(MadeInTheNextPass(&copies)));
    Task<Counted> waited = Passed(MadeInTheNextPass(&copies).WaitAsync(Secs(5)));
    loop.Frame();
    EXPECT_EQ(passed.Result().Values, whole);
    // Read through an rvalue, the sole holder hands its value out, so passed must not be read
    // again after this.
    EXPECT_EQ(std::move(passed).Result().Values, whole);
    EXPECT_EQ(std::move(waited).Result().Values, whole);
    EXPECT_EQ(copies, 0);

    // Reached by another task, by a continuation whose task has gone, and from a source that may give more tasks: one
    // copy each, and the result stays whole for the others.
    int alongsideCopies = 0;
    const Task<Counted> made = MadeInTheNextPass(&alongsideCopies);
    const Task<Counted> alongside = Passed(made);
    int continuedCopies = 0;
    std::vector<int> continued;
    Task<Counted> awaited = MadeInTheNextPass(&continuedCopies);
    Task<Counted> watched = awaited;
    // The continuation set on watched below still needs the result after both handles are gone, so
    // the awaiting coroutine has to take a copy.
    const Task<Counted> afterContinuation = Passed(std::move(awaited));
    watched.ContinueWith([&](const Counted& value) { continued = value.Values; });
    watched = nullptr;
    int sourceCopies = 0;
    const TaskCompletionSource<Counted> source;
    const Task<Counted> fromSource = Passed(source.Task());
    source.SetResult(Counted(&sourceCopies, whole));
    loop.Frame();
    // The continuation is posted rather than run inline, so a second pass leaves room for it after
    // the one that ends the tasks.
    loop.Frame();
    EXPECT_EQ(made.Result().Values, whole);
    EXPECT_EQ(alongside.Result().Values, whole);
    EXPECT_EQ(continued, whole);
    EXPECT_EQ(afterContinuation.Result().Values, whole);
    // Asked for after the result was handed on: had Passed moved the value out of the source, this
    // task would find an empty vector.
    const Task<Counted> givenLater = source.Task();
    EXPECT_EQ(givenLater.Result().Values, whole);
    EXPECT_EQ(fromSource.Result().Values, whole);
    EXPECT_EQ(alongsideCopies, 1);
    EXPECT_EQ(continuedCopies, 1);
    EXPECT_EQ(sourceCopies, 1);
}

} // namespace
} // namespace Quandrel

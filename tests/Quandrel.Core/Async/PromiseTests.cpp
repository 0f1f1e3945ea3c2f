/*
 * Pins the order in which promise handlers and coroutines run, how errors travel and what is freed
 * when nobody settles a promise. Most tests append marks to one trace string, so a single
 * comparison shows which steps ran and in what order. Animation supplies the coroutines, whose
 * clean-up writes to the trace too. Tests of abandoned work then ask the main loop whether any new
 * object is still alive.
 */
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

namespace Quandrel {
namespace {

using testing::ElementsAre;

// A type of its own, so that Handle catches just this rejection and lets others through.
class Aborted final : public QdException {
public:
    Aborted() : QdException("aborted") {}
};

/// Notes, as it goes, whether a throw is unwinding it.
class Unwinding {
public:
    explicit Unwinding(std::string& trace) : trace(trace) {}
    Unwinding(const Unwinding&) = delete;
    // A throw in flight gives "[thrown]"; a normal return and the destruction of a coroutine that
    // is still waiting both give "[ended]".
    ~Unwinding() { trace += std::uncaught_exceptions() > 0 ? "[thrown]" : "[ended]"; }

private:
    std::string& trace;
};

class Animation final : public QdBase {
public:
    explicit Animation(std::string& trace) : trace(trace) {}

    IPromise<int> Play(IPromise<> first, IPromise<int> second) {
        const LocalScope local;
        // The scope ends with the coroutine, however that happens, so the mark appears after a
        // return, a rejection and a drop alike.
        local->Join([this] { trace += "[cleaned]"; });

        co_await first;
        trace += '1';
        const int value = co_await second;
        trace += '2';
        co_return value + 1;
    }

    IPromise<> AwaitTap() {
        Promise<> tapped;
        // The handler keeps a copy of the promise, so the wait can last as long as the handler
        // does; the test that disposes the object expects the wait to be dropped.
        OnTap = [tapped] { tapped.Resolve(); };
        co_await std::move(tapped);
        trace += "tapped";
    }

    IPromise<int> HandOn(IPromise<int> step, bool passingOn) {
        const Unwinding unwinding(trace);
        // A plain co_await throws here when the step is rejected, while PassingOnRejection ends
        // the coroutine with the same rejection and no throw. Either way v is written only when
        // there is a value.
        const int value = passingOn ? co_await step.PassingOnRejection() : co_await step;
        trace += 'v';
        co_return value;
    }

    IPromise<> Handle(IPromise<int> chain) {
        try {
            co_await chain;
        } catch (const Aborted&) {
            trace += "(aborted)";
        }
    }

    Held<Action> OnTap{this};

private:
    std::string& trace;
};

class PromiseTest : public testing::Test {
protected:
    auto Mark(char mark) {
        return [this, mark] { trace += mark; };
    }

    Testing::LogCapture log;
    Testing::MainLoop loop;
    std::string trace;
    const std::exception_ptr failure = std::make_exception_ptr(QdException("failure"));
};

TEST_F(PromiseTest, HandlersRunDepthFirstAndAtOnceWhenSettled) {
    const Promise<> promise;
    promise.Then(Mark('a')).Then(Mark('b'));
    promise.Then(Mark('c'));

    promise.Resolve();
    EXPECT_TRUE(promise.Then(Mark('d')).IsFulfilled());

    // Depth first: b, chained to a, comes before c, the second handler of the promise itself; d is
    // added after settling and runs inside Then.
    EXPECT_EQ(trace, "abcd");
    EXPECT_THAT([&] { promise.Reject(failure); },
                testing::ThrowsMessage<PromiseStateException>(
                    "Promise must be in the Pending state to be rejected. This promise is in the Fulfilled state."));
}

TEST_F(PromiseTest, AnErrorTravelsDownTheChainToTheNextCatch) {
    const Promise<> inner;
    // The handler returns inner, so the chain takes on its state and stays pending until inner
    // settles; the rejection then skips x.
    const auto chain = Promise<>::Resolved().Then([inner] { return inner; }).Then(Mark('x'));
    const auto recovered = chain.Catch([](std::exception_ptr error) { return MessageOf(error); });
    EXPECT_TRUE(chain.IsPending());

    inner.Reject(failure);

    EXPECT_EQ(chain.RejectedException(), failure);
    EXPECT_EQ(recovered.ResolvedValue(), "failure");
    EXPECT_TRUE(Promise<>::Resolved().Then([] { throw QdException("thrown"); }).IsRejected());
    // A rejection handler that returns normally mends the chain: r runs, y does not, and the new
    // promise is fulfilled.
    EXPECT_TRUE(chain.Then(Mark('y'), Mark('r')).IsFulfilled());
    EXPECT_EQ(trace, "r");
    EXPECT_THAT(log.Messages(), ElementsAre());
}

TEST_F(PromiseTest, ValuesPassThroughConvertingLinks) {
    const auto text = Promise<int>::Resolved(5).Catch([] { return 0; }).Then([](int value) {
        return Promise<std::string>::Resolved(std::to_string(value));
    });

    EXPECT_EQ(text.ResolvedValue(), "5");
    EXPECT_EQ(Promise<>([](Action resolve) { resolve(); }).ToTaskWithResult(7).Result(), 7);
    EXPECT_EQ(Promise<int>::Rejected(failure).ToTask().InnerException(), failure);
}

TEST_F(PromiseTest, AMissingNextPromiseEndsThePass) {
    const Promise<> promise;
    // An empty promise as the handler's result logs an error and stops the pass, so a, registered
    // later on the same promise, is not reached.
    const auto broken = promise.Then([] { return IPromise<>(); });
    promise.Then(Mark('a'));

    promise.Resolve();

    EXPECT_TRUE(broken.IsPending());
    EXPECT_EQ(trace, "");
    EXPECT_THAT(log.Messages(), ElementsAre("Error in PromiseT.OnFulfilled."));
}

TEST_F(PromiseTest, OnlyTheLastFinallyRunsAndDoesSoAfterEveryPass) {
    const Promise<> promise;
    promise.Finally(Mark('x'));
    promise.Finally(Mark('y'));

    promise.Resolve();
    promise.Then(Mark('a'));

    // The second Finally replaces the first. Settling runs y; the late Then runs a and sets off y
    // once more.
    EXPECT_EQ(trace, "yay");
}

TEST_F(PromiseTest, CombinatorsJoinTheirInputs) {
    const Promise<int> first;
    const Promise<int> second;
    const auto all = Promise<int>::All(first, second);
    const auto race = Promise<int>::Race(first, second);
    // Settled in reverse to tell the two apart: All gives its values in argument order, 1 then 2,
    // while Race takes the first to settle, 2.
    second.Resolve(2);
    EXPECT_TRUE(all.IsPending());
    first.Resolve(1);

    EXPECT_THAT(all.ResolvedValue(), ElementsAre(1, 2));
    EXPECT_EQ(race.ResolvedValue(), 2);

    const auto rejected = Promise<>::Rejected(failure);
    EXPECT_TRUE(Promise<>::All().IsFulfilled());
    EXPECT_EQ(Promise<>::All(Promise<>(), rejected).RejectedException(), failure);
    EXPECT_TRUE(Promise<>::Any(rejected, Promise<>::Resolved()).IsFulfilled());
    EXPECT_EQ(MessageOf(Promise<>::Any(rejected, rejected).RejectedException()), "All raced Promises were rejected.");
    EXPECT_THROW(Promise<>::Race(), MissingDataException);
}

TEST_F(PromiseTest, ACoroutineKeepsItsObjectAndCleansUpBeforeItsWaitersRun) {
    const Promise<> first;
    const Promise<int> second;
    const auto played = Make<Animation>(trace)->Play(first, second);
    played.Then(Mark('!'));
    // The test itself no longer holds the animation, so the waiting coroutine has to keep it alive
    // through this frame.
    loop.Frame();

    first.Resolve();
    second.Resolve(41);

    EXPECT_EQ(trace, "12[cleaned]!");
    EXPECT_EQ(played.ResolvedValue(), 42);
    EXPECT_EQ(Make<Animation>(trace)->Play(Promise<>::Rejected(failure), second).RejectedException(), failure);
}

TEST_F(PromiseTest, ARejectionPassedOnEndsEachLinkWithoutAThrowAndReachesTheSameHandlersInTheSameOrder) {
    for (const auto& [passingOn, expected] :
         {std::pair(false, "[thrown][thrown](aborted)oi"), {true, "[ended][ended](aborted)oi"}}) {
        trace.clear();
        {
            const Promise<int> leaf;
            const auto animation = Make<Animation>(trace);
            const auto inner = animation->HandOn(leaf, passingOn);
            const auto outer = animation->HandOn(inner, passingOn);
            animation->Handle(outer);
            outer.Then(Mark('x'), Mark('o'));
            inner.Then(Mark('x'), Mark('i'));
            const auto aborted = std::make_exception_ptr(Aborted());

            leaf.Reject(aborted);

            // The first to wait for inner is outer, so everything that hangs on outer, Handle and
            // then o, is finished before i.
            EXPECT_EQ(trace, expected);
            EXPECT_EQ(outer.RejectedException(), aborted);
        }
        EXPECT_EQ(loop.NewObjectsAlive(), 0);
    }

    const auto animation = Make<Animation>(trace);
    EXPECT_EQ(animation->HandOn(Promise<int>::Rejected(failure), true).RejectedException(), failure);
    EXPECT_EQ(animation->HandOn(animation->HandOn(Promise<int>::Resolved(4), true), true).ResolvedValue(), 4);
    EXPECT_THAT(log.Messages(), ElementsAre());
}

TEST_F(PromiseTest, AChainAndACoroutineAbandonedHalfWayRunNoFurtherAndLeaveNothing) {
    {
        const Promise<> first;
        const Promise<int> second;
        const auto animation = Make<Animation>(trace);
        animation->Play(first, second).Then([animation] { return animation->AwaitTap(); }).Finally(Mark('x'));
        // Lets Play write 1 and wait for second, which nobody settles; after the block only the
        // clean-up may still run.
        first.Resolve();
    }

    EXPECT_EQ(loop.NewObjectsAlive(), 0);
    EXPECT_EQ(trace, "1[cleaned]");
}

TEST_F(PromiseTest, AWaitForADisposedObjectOrAnAbandonedPromiseIsDropped) {
    {
        const auto animation = Make<Animation>(trace);
        animation->AwaitTap();
        animation->Dispose();

        const IPromise<> abandoned = Promise<>();
        // The null second promise is never awaited, as the first one never settles.
        Make<Animation>(trace)->Play(abandoned, nullptr);
        Make<Animation>(trace)->HandOn(Promise<int>(), true);
    }

    EXPECT_EQ(loop.NewObjectsAlive(), 0);
    EXPECT_EQ(trace, "[cleaned][ended]");
}

TEST_F(PromiseTest, AVeryLongChainIsDroppedWithoutOverflowingTheStack) {
    {
        const Promise<> head;
        IPromise<> tail = head;
        // A drop that recursed from link to link would need 100,000 nested calls.
        for (int link = 0; link < 100'000; ++link) {
            tail = tail.Then(Mark('x'));
        }
    }

    EXPECT_EQ(loop.NewObjectsAlive(), 0);
    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace Quandrel

/*
 * Follows the order in which scopes and the objects they own come to an end, by letting each
 * action or part add its letter to a shared trace. Actions and parts join a scope, a token can
 * take an action out again, and Dispose runs what is left. The tests also look at what is freed
 * afterwards, including objects whose own handlers refer back to them.
 */
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"

#include <gmock/gmock.h>

namespace Quandrel {
namespace {

using testing::ElementsAre;

class Part final : public QdBase {
public:
    Part(const Ref<IScope>& parent, std::string& trace, char mark, bool fail = false) : QdBase(parent), trace(trace), mark(mark) {
        // The base has already been given the parent when this throws, so the parent must not call
        // the half-built part later.
        if (fail) {
            throw std::runtime_error("half built");
        }
    }

    void Mark() { trace += mark; }

    Held<Action> OnTap{this};

private:
    // Writes the letter on disposal alone; a part that is merely freed leaves no trace.
    void OnDispose() override { Mark(); }

    std::string& trace;
    char mark;
};

class ScopeTest : public testing::Test {
protected:
    Action Mark(char mark) {
        return [this, mark] { trace += mark; };
    }

    Testing::LogCapture log;
    // Made before the loop, so it is not among the new objects the loop counts, although it is
    // alive when the tests expect 0.
    Ref<Scope> scope = Make<Scope>();
    Testing::MainLoop loop;
    std::string trace;
};

TEST_F(ScopeTest, AScopeDisposesChildrenFirstAndAnOwnedObjectItsMembersFirst) {
    scope->Join(Mark('a'));
    const auto part = Make<Part>(scope, trace, 'P');
    Make<Part>(part, trace, 'C');
    part->Join(Mark('m'));
    part->Join(Mark('n'));
    Make<Part>(scope, trace, 'Q');
    scope->Join(Mark('b'));

    scope->Dispose();
    scope->Dispose();

    // The scope takes its children in the order they were made, P before Q, and then its actions
    // backwards, b before a. The part P runs its actions backwards, then its child C, and marks
    // itself last. The second Dispose adds nothing.
    EXPECT_EQ(trace, "nmCPQba");
}

TEST_F(ScopeTest, AnActionJoinsOnceAndLeavesWithItsToken) {
    const auto part = Make<Part>(nullptr, trace, 'P');
    EXPECT_NE(scope->Join({part, &Part::Mark}), CompleteToken::Null);
    // The same object and method make the same action however it is written, so it does not join
    // twice and the token is Null.
    EXPECT_EQ(scope->Join(Bind(part, &Part::Mark)), CompleteToken::Null);
    const Action kept = Mark('k');
    EXPECT_NE(scope->Join(kept), CompleteToken::Null);
    EXPECT_EQ(scope->Join(kept), CompleteToken::Null) << "a copy of a lambda's callback is the same action";
    // Completing the token takes the action out without running it, so no x appears.
    scope->Join(Mark('x')).Complete();

    scope->Dispose();

    EXPECT_EQ(trace, "kP");
}

TEST_F(ScopeTest, AMembersTokenTakesOutThatMemberAloneHoweverOftenAndNothingOnceItsScopeIsGone) {
    scope->Join(Mark('a'));
    const CompleteToken b = scope->Join(Mark('b'));
    const CompleteToken c = scope->Join(Mark('c'));
    const CompleteToken copy = b;
    const auto part = Make<Part>(nullptr, trace, 'P');
    part->Join(Mark('m')).Complete();
    part->Join(Mark('n'));
    CompleteToken orphan;
    {
        const auto gone = Make<Scope>();
        // The scope is freed without being disposed, so z never runs, and completing its token
        // later does nothing.
        orphan = gone->Join(Mark('z'));
    }

    EXPECT_EQ(copy, b);
    EXPECT_NE(b, c);
    EXPECT_NE(b, CompleteToken::Null);
    b.Complete();
    copy.Complete();
    b.Complete();
    orphan.Complete();
    scope->Dispose();
    part->Dispose();

    // The scope gives c and a, since b was taken out; the part gives n and then its own P, since m
    // was taken out.
    EXPECT_EQ(trace, "canP");
}

TEST_F(ScopeTest, FailuresAndLateJoinsAreLoggedAndDisposalGoesOn) {
    scope->AddDisposing([] { throw std::runtime_error("handler"); });
    scope->AddDisposing(Mark('x'));
    scope->Join(Mark('a'));
    scope->Join([] { throw std::runtime_error("member"); });
    scope->Join([this] { scope->Join(Mark('y')); });

    scope->Dispose();

    // A handler that throws ends the run of handlers, so x is missing, but the members still run.
    // They go backwards: the late join is refused, so there is no y, the next one throws and is
    // logged, and a is reached.
    EXPECT_EQ(trace, "a");
    EXPECT_THAT(log.Messages(),
                ElementsAre("Owner.Disposing event handler errored.", "Assertion failed: Joining already disposed Owner.",
                            "Invoking Owner member callback failed."));
}

TEST_F(ScopeTest, AHandlerMayDisposeItsOwnerWhichIsFreedAtTheEndOfTheFrame) {
    const Weak<Part> part = Make<Part>(scope, trace, 'P');
    // The handler holds the part that holds the handler, a cycle that would keep both alive if
    // disposal did not lead to its being broken.
    part.Lock()->OnTap = [self = part.Lock()] {
        self->Dispose();
        // The handler is still whole after disposing its owner, so it can go on and write the
        // second P.
        self->Mark();
    };

    part.Lock()->OnTap();
    EXPECT_EQ(trace, "PP");
    EXPECT_TRUE(part.Lock()->IsDisposed());

    // Asking for the count also drains: no frame is run here, yet the part is alive before this
    // line and gone after it.
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
    EXPECT_FALSE(part.Lock());
}

TEST_F(ScopeTest, AChildThatAMemberDisposesAsItsParentEndsEndsOnceAndAllAreFreed) {
    const Weak<Part> parent = Make<Part>(scope, trace, 'P');
    const Weak<Part> child = Make<Part>(parent.Lock(), trace, 'C');
    // Runs before the parent reaches its children, so the child is already disposed when its turn
    // comes and writes just one C.
    parent.Lock()->Join([child] { child.Lock()->Dispose(); });

    scope->Dispose();

    EXPECT_EQ(trace, "CP");
    EXPECT_EQ(loop.NewObjectsAlive(), 0);
    EXPECT_FALSE(child.Lock());
}

TEST_F(ScopeTest, ACycleClosedAfterTheDrainIsBrokenByTheNext) {
    auto part = Make<Part>(scope, trace, 'P');
    part->Dispose();
    loop.Frame();

    // The part was disposed and drained before this, so the new cycle needs another drain to come
    // apart.
    part->OnTap = Bind(part, &Part::Mark);
    part = nullptr;

    EXPECT_EQ(loop.NewObjectsAlive(), 0);
}

TEST_F(ScopeTest, WhatIsGoneIsNeverCalled) {
    EXPECT_THROW(Make<Part>(scope, trace, 'F', true), std::runtime_error);
    // The action does not keep its object alive: the part is gone when the statement ends, and the
    // scope then skips the call.
    scope->Join({Make<Part>(nullptr, trace, 'W'), &Part::Mark});

    scope->Dispose();

    EXPECT_EQ(trace, "");
    EXPECT_THROW(Ref<Part>()->Mark(), std::logic_error);
}

TEST(CompleteTokenTest, RunsOnceEvenWhenItThrows) {
    int runs = 0;
    const CompleteToken token([&runs] { throw std::runtime_error(std::to_string(++runs)); });

    EXPECT_THROW(token.Complete(), std::runtime_error);
    // A copy shares the state of the token, which counts as used although its action threw, so
    // this neither runs nor throws again.
    CompleteToken(token).Dispose();

    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace Quandrel

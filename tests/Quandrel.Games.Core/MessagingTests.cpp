/*
 * Pins down how the message bus and the event differ when handlers throw or change the list being
 * called. The bus calls the newest handler first, skips one removed meanwhile and logs a handler's
 * exception, while an event calls the oldest first, finishes the list it started with and lets the
 * exception out. Many handlers append a character to one shared trace, so the order of calls can
 * be read as a string.
 */
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Games.Core/Events/Event.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <gmock/gmock.h>

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;

struct Scored {
    int Points = 0;
};

struct Counter final : QdBase {
    explicit Counter(Action onFirstListener = nullptr) : Changed(this, std::move(onFirstListener)) {}

    void OnScored(const Scored& message) { Total += message.Points; }
    void Increment() { ++Total; }

    Event<int> Changed;
    int Total = 0;
};

class MessagingTest : public testing::Test {
protected:
    auto Mark(char mark) {
        return [this, mark] { trace += mark; };
    }

    Testing::LogCapture log;
    Testing::MainLoop loop;
    Ref<MessageBus> bus = Make<MessageBus>();
    Ref<Counter> counter = Make<Counter>();
    LocalScope scope;
    std::string trace;
};

TEST_F(MessagingTest, TheBusCallsNewestFirstAndSurvivesAFailingHandler) {
    bus->SubscribeTo<Scored>(scope, Mark('a'));
    bus->SubscribeTo<Scored>(scope, [] { throw std::runtime_error("handler"); });
    bus->SubscribeTo<Scored>(scope, Mark('c'));
    bus->SubscribeTo<FrameTick>(scope, Mark('x'));

    bus->Broadcast(Scored{});

    EXPECT_EQ(trace, "ca");
    EXPECT_THAT(log.Messages(), ElementsAre("Error invoking handler for message type: Scored"));
}

TEST_F(MessagingTest, AHandlerThatChangesTheListIsNotCalledTwice) {
    const auto older = Make<Scope>();
    bus->SubscribeTo<FrameTick>(scope, Mark('a'));
    bus->SubscribeTo<FrameTick>(older, Mark('b'));
    // The first broadcast gives "ca": b is removed before its turn, and n is added too late to be
    // called. The second gives "nca", as n is now the newest; c then adds another n, which again
    // has to wait.
    bus->SubscribeTo<FrameTick>(scope, [&] {
        trace += 'c';
        older->Dispose();
        bus->SubscribeOnceTo<FrameTick>(scope, Mark('n'));
    });

    bus->Broadcast(FrameTick{});
    EXPECT_EQ(trace, "ca");

    bus->Broadcast(FrameTick{});
    EXPECT_EQ(trace, "canca");
}

TEST_F(MessagingTest, AOnceOnlySubscriptionIsGoneBeforeItsHandlerRuns) {
    // If the subscription were still listed while its handler runs, the nested broadcast would
    // call the handler again without end.
    bus->SubscribeOnceTo<Scored>(scope, [this] {
        trace += 'o';
        bus->Broadcast(Scored{});
    });

    bus->Broadcast(Scored{});

    EXPECT_EQ(trace, "o");
}

TEST_F(MessagingTest, EqualHandlersAreRefusedAndCanBeRemovedByValue) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        bus->SubscribeTo<Scored>(scope, {counter, &Counter::OnScored});
        counter->Changed.Add(scope, {counter, &Counter::Increment});
    }
    bus->Broadcast(Scored{10});
    counter->Changed.Invoke(0);

    bus->UnsubscribeFrom<Scored>({counter, &Counter::OnScored});
    bus->Broadcast(Scored{100});

    // Each handler counts once despite the second attempt: 10 from the message and 1 from the
    // event. The 100 comes after the removal and adds nothing.
    EXPECT_EQ(counter->Total, 11);
    EXPECT_THAT(log.Messages(), ElementsAre("Assertion failed: Dynamic MessageBus subscription to <Scored> already exists.",
                                            "Assertion failed: Delegate already has subscriber."));
}

TEST_F(MessagingTest, AnEventCallsTheListItStartedWithOldestFirst) {
    const auto leaving = Make<Scope>();
    const auto source = Make<Counter>(Mark('!'));
    source->Changed.Add(scope, [&](int value) {
        trace += std::to_string(value);
        leaving->Dispose();
    });
    source->Changed.Add(leaving, Mark('b'));
    // A second handler under the same scope, so that disposing it has more than one to remove.
    source->Changed.Add(leaving, [] {});

    source->Changed.Invoke(1);
    source->Changed.Invoke(2);
    // The scope has already been disposed, so this handler is never called and no x appears in the
    // trace.
    source->Changed.Add(leaving, Mark('x'));
    source->Changed.Add(scope, [] { throw std::runtime_error("handler"); });
    EXPECT_THROW(source->Changed.Invoke(3), std::runtime_error);

    EXPECT_EQ(trace, "!1b23");
}

TEST_F(MessagingTest, AListenerWhoseScopeEndsTakesOnlyItsOwnHandlerWithIt) {
    const auto source = Make<Counter>();
    std::vector<Ref<Scope>> listeners;
    for (const char mark : std::string("abcdef")) {
        listeners.push_back(Make<Scope>());
        source->Changed.Add(listeners.back(), Mark(mark));
    }

    // From the middle and both ends, in no order.
    for (const std::size_t gone : {2, 0, 5, 3}) {
        listeners[gone]->Dispose();
    }
    // Marks c, a, f and d are gone by now, which leaves b and e in their first order.
    source->Changed.Invoke(0);
    EXPECT_EQ(trace, "be");
}

TEST_F(MessagingTest, AnEventLetsGoOfItsHandlersWithItsOwner) {
    const Weak<Counter> watched = counter;
    // The handler is bound to the event's own owner, so a strong reference left in the list would
    // form a cycle and keep the counter from expiring.
    counter->Changed.Add(scope, Bind(counter, &Counter::Increment));

    counter->Dispose();
    counter->Changed.Invoke(0);
    EXPECT_EQ(counter->Total, 0);

    counter = nullptr;
    loop.Frame();
    EXPECT_TRUE(watched.IsExpired());
}

} // namespace
} // namespace Quandrel::Games

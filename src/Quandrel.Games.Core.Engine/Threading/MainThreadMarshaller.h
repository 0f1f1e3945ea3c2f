/*
 * Keeps a mutex-guarded list of handlers and, when the message is broadcast, runs a copy of it on
 * the thread that delivers the message.
 */
#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Threading/IThreadMarshaller.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Quandrel::Games {

/// Runs its handlers, oldest first, at every broadcast of a message. Any thread may add and remove them.
template <IMessage Message>
class MainThreadMarshaller final : public QdBase, public IThreadMarshaller {
public:
    MainThreadMarshaller(const Ref<IScope>& scope, const Ref<IMessageBus>& messageBus) : QdBase(scope) {
        messageBus->SubscribeTo<Message>(this, {this, &MainThreadMarshaller::OnMarshall});
    }

    void AddMarshall(Action handler) override {
        const std::scoped_lock lock(mutex);
        handlers.push_back(std::move(handler));
    }

    void RemoveMarshall(const Action& handler) override {
        const std::scoped_lock lock(mutex);
        Detail::RemoveLast(handlers, handler);
    }

private:
    std::vector<Action> Snapshot() {
        const std::scoped_lock lock(mutex);
        return handlers;
    }

    void OnMarshall() {
        // Iterating over a copy leaves the mutex free, so a handler may add or remove handlers
        // without deadlock. Such changes count from the next broadcast, and a handler removed
        // meanwhile may still run in this one.
        for (const Action& handler : Snapshot()) {
            handler();
        }
    }

    std::mutex mutex;
    std::vector<Action> handlers;
};

} // namespace Quandrel::Games

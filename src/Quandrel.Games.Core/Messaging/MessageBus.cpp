#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Events/HandlerList.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

#include <atomic>
#include <limits>
#include <string>

namespace Quandrel::Games {

namespace {

constinit std::atomic<std::size_t> kindCount = 0;

std::string DuplicateSubscriptionText(const std::type_info& type) {
    const bool isFrameMessage = type == typeid(FixedStepTick) || type == typeid(FrameTick) || type == typeid(LateFrameTick) ||
                                type == typeid(FrameTick100);
    const std::string subject = isFrameMessage ? "Static MessageBus subscription to <" : "Dynamic MessageBus subscription to <";
    return subject + ShortNameOf(type) + "> already exists.";
}

} // namespace

MessageBus::Kind::Kind(const std::type_info& type) : Type(type), Index(kindCount++) {}

void MessageBus::Dispatch(const Kind& kind, const void* message) {
    const Ref<Subscribers> subscribers = Find(kind);
    if (!subscribers) {
        return;
    }

    // Walking by id instead of by position is unmoved by whatever the handlers add or remove.
    std::uint64_t reached = std::numeric_limits<std::uint64_t>::max();
    while (const Subscribers::Entry* next = subscribers->NewestBefore(reached)) {
        const Subscribers::Entry entry = *next;
        reached = entry.Id;
        if (entry.OnceOnly) {
            subscribers->RemoveById(entry.Id);
        }

        try {
            entry.Call(message);
        } catch (...) {
            QdLog::Error("Error invoking handler for message type: " + ShortNameOf(kind.Type), std::current_exception());
        }
    }
}

void MessageBus::Subscribe(const Kind& kind, const Ref<IScope>& scope, UntypedHandler handler, bool onceOnly) {
    if (!Find(kind)) {
        subscribersByKind.resize(std::max(subscribersByKind.size(), kind.Index + 1));
        subscribersByKind[kind.Index] = Make<Subscribers>();
    }

    const Ref<Subscribers> subscribers = Find(kind);
    if (subscribers->Contains(handler)) {
        QdDebug::TryAssert(false, DuplicateSubscriptionText(kind.Type));
        return;
    }
    subscribers->Add(scope, std::move(handler), onceOnly);
}

void MessageBus::Unsubscribe(const Kind& kind, const UntypedHandler& handler) {
    if (const Ref<Subscribers> subscribers = Find(kind)) {
        subscribers->Remove(handler);
    }
}

Ref<MessageBus::Subscribers> MessageBus::Find(const Kind& kind) const {
    return kind.Index < subscribersByKind.size() ? subscribersByKind[kind.Index] : nullptr;
}

} // namespace Quandrel::Games

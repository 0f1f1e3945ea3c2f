/*
 * Holds what a state does when entered and where its inputs lead. Enter stores the context and
 * runs OnEnter, then the added handlers; Handle later looks up a target and asks the machine for
 * the transition, passing that context on unless the handler's source gives another.
 */
#include "Quandrel.Games.Core/StateManagement/FluentFsmState.h"

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games {

FluentFsmState::FluentFsmState(std::string name, const Ref<IQdLogger>& logger)
    : name(std::move(name)), logger(logger ? logger : QdLog::Null()) {}

std::string FluentFsmState::ToString() const {
    return ShortNameOf(typeid(*this)) + ": " + name;
}

void FluentFsmState::RegisterInputHandler(std::type_index inputType, FluentFsmInputHandler handler) {
    // Declaring the same input type twice keeps the later target.
    inputHandlers.insert_or_assign(inputType, std::move(handler));
}

void FluentFsmState::Enter(const std::any& enteringContext) {
    logger->Info("Entering state: {entering}", {Arg::String("entering", name)});
    context = enteringContext;

    try {
        OnEnter(enteringContext);
    } catch (...) {
        logger->Error("Unhandled error when entering " + name + ":", std::current_exception());
        throw FluentFsmException("Error entering " + name + ".", std::current_exception());
    }

    try {
        // Iterates over a copy, since a handler that adds another to this state could invalidate
        // the iterators.
        for (const auto& handler : std::vector(entered)) {
            handler(enteringContext);
        }
    } catch (...) {
        logger->Error("Unhandled error in Entered event handler for " + name + ":", std::current_exception());
        // A handler may enter a further state, whose failure is then logged and wrapped again
        // here, once for each state still being entered.
        throw FluentFsmException("Error in Entered event handler for " + name + ".", std::current_exception());
    }
}

void FluentFsmState::Handle(std::type_index inputType) {
    if (const auto custom = inputHandlers.find(inputType); custom != inputHandlers.end()) {
        logger->Info("Handling input with custom handler.", {Arg::String("handler", "custom")});
        Follow(custom->second);
    } else if (defaultInputHandler) {
        logger->Info("Handling with the default handler.", {Arg::String("handler", "default")});
        Follow(*defaultInputHandler);
    } else {
        logger->Info("No input/default handler registered. Ignoring input.", {Arg::Bool("ignored", true)});
    }
}

// Taken by value, so that the handler outlives a change to the registered ones during the
// transition.
void FluentFsmState::Follow(FluentFsmInputHandler handler) const {
    requestsTransition(handler.TargetState.Lock(), ContextFrom(handler.GetContext, context));
}

std::any FluentFsmState::ContextFrom(const FsmContextSource& source, const std::any& fallback) {
    // A source that returns an empty value counts as none: with a fallback of 3, the result is 3.
    const std::any given = source ? source() : std::any();
    return given.has_value() ? given : fallback;
}

} // namespace Quandrel::Games

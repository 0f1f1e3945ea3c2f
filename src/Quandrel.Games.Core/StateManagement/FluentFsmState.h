#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quandrel::Games {

class FluentFsmState;

class FluentFsmException : public QdException {
public:
    using QdException::QdException;
};

/// Gives the context to pass on. Without one, or when it gives nothing, the context that the state was entered with is used.
using FsmContextSource = Callback<std::any()>;

using TransitionToDelegate = Callback<void(const Ref<FluentFsmState>& targetState, const std::any& context)>;

/// Where an input leads.
struct FluentFsmInputHandler {
    Weak<FluentFsmState> TargetState; // the machine keeps its states
    FsmContextSource GetContext;

    bool operator==(const FluentFsmInputHandler&) const = default;
};

/// A state of a `FluentFsm`: what happens on entering it, and where each type of input leads.
class FluentFsmState : public virtual Object {
public:
    explicit FluentFsmState(std::string name, const Ref<IQdLogger>& logger = nullptr);

    const std::string& Name() const { return name; }
    virtual std::string ToString() const;

    void AddEntered(Callback<void(const std::any&)> handler) { entered.push_back(std::move(handler)); }

    /// Only the machine whose current state this is listens.
    void SetRequestsTransition(TransitionToDelegate listener) { requestsTransition = std::move(listener); }

    void RegisterInputHandler(std::type_index inputType, FluentFsmInputHandler handler);
    void RegisterDefaultInputHandler(FluentFsmInputHandler handler) { defaultInputHandler = std::move(handler); }

    /// Errors are logged and thrown on as `FluentFsmException`.
    void Enter(const std::any& enteringContext);
    void Leave() { OnLeave(); }
    void Handle(std::type_index inputType);

    static std::any ContextFrom(const FsmContextSource& source, const std::any& fallback);

protected:
    virtual void OnEnter(const std::any& /*context*/) {}
    virtual void OnLeave() {}

private:
    void Follow(FluentFsmInputHandler handler) const;

    std::string name;
    Ref<IQdLogger> logger;
    std::unordered_map<std::type_index, FluentFsmInputHandler> inputHandlers;
    std::optional<FluentFsmInputHandler> defaultInputHandler;
    std::any context;
    std::vector<Callback<void(const std::any&)>> entered;
    TransitionToDelegate requestsTransition;
};

} // namespace Quandrel::Games

#pragma once

#include "Core/Ids.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <utility>

namespace Quandrel::Games::Vtx {

class IAnalytics;
class UserProfile;
class VtxConfig;

/// The base of every action and rule. A use case keeps no state: it takes the services and the live profile from the
/// container as it needs them, so one that has waited goes on with the profile that is live by then.
class UseCaseBase : public Object {
public:
    explicit UseCaseBase(Ref<Container> container) : container(std::move(container)) {}

protected:
    template <class Service>
    Ref<Service> Resolve() const {
        return container->Resolve<Service>();
    }

    template <class Service>
    std::vector<Ref<Service>> ResolveAll() const {
        return container->ResolveAll<Service>();
    }

    /// Another use case or rule.
    template <class UseCase>
    Ref<UseCase> Use() const {
        return Make<UseCase>(container);
    }

    /// Throws before the app has loaded or made a profile.
    Ref<UserProfile> Profile() const;
    Ref<IAnalytics> Analytics() const;
    Ref<VtxConfig> Config() const;
    static Ref<IQdLogger> Logger();

    /// Logs the exception that is being handled, with the name of the running use case.
    void LogStandardError(const Args& args = {}) const;
    static Arg CharacterArg(CharacterId characterId);

    /// Runs an action whose failure is logged and must not reach the caller, who then gets an empty result.
    template <class Action>
    auto Guarded(Action action, const Args& args = {}) const {
        try {
            return action();
        } catch (...) {
            LogStandardError(args);
            return decltype(action())();
        }
    }

private:
    Ref<Container> container;
};

using IUseCase = UseCaseBase;
using IRule = UseCaseBase;

} // namespace Quandrel::Games::Vtx

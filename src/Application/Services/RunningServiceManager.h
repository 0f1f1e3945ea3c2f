#pragma once

#include "Application/Services/RunningService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// Starts the running services in their fixed order. One that is missing or fails is logged, and the rest still start.
class RunningServiceManager final : public virtual Object {
public:
    explicit RunningServiceManager(const Ref<Container>& container) : container(container) {}

    /// Over three frames: the backup, whose making maps the whole profile, has the second to itself.
    Task<> Start(Ref<IScope> scope);

private:
    template <class Service>
    void StartService(const Ref<IScope>& scope);

    Weak<Container> container;
    std::vector<Ref<IRunningService>> running; ///< Their subscriptions alone do not keep them alive.
};

using IRunningServiceManager = RunningServiceManager;

} // namespace Quandrel::Games::Vtx

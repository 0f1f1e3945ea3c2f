#pragma once

#include "Quandrel.Core/Ioc/Container.h"

#include <utility>

namespace Quandrel::Games {

/// Holds the container from which new components will resolve their services.
class LifetimeScopeProvider final : public virtual Object {
public:
    Ref<Container> GetScopeSnapshot() const { return currentScope.Lock(); }
    void SetScope(const Ref<Container>& scope) { currentScope = scope; }

private:
    Weak<Container> currentScope;
};

using ILifetimeScopeProvider = LifetimeScopeProvider;
using ILifetimeScopeStore = LifetimeScopeProvider;

} // namespace Quandrel::Games

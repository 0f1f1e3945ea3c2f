#pragma once

#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx {

/// Registers the application's services. Use cases and rules need no entry here.
struct ApplicationModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx

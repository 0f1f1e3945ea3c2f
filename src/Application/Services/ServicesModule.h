#pragma once

#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx {

/// Registers the application's services, analytics and account flows. Their adapters and stores come from higher layers.
struct ServicesModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx

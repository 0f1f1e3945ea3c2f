#pragma once

#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// Registers configuration, sign-in, adverts, analytics and the game service. The platform supplies the SDKs beneath them.
struct InfrastructureModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx::Infrastructure

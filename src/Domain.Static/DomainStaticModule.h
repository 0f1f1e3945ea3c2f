#pragma once

#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx {

/// Registers one shared repository for each design table.
/// The seasons need `ISeasonConfig` and `VipRewardVersionTracker`, which higher layers register.
struct DomainStaticModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx

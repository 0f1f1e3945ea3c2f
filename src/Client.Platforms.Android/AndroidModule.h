#pragma once

#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx::Android {

/// Registers the achievement and notification adapters.
struct AndroidModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx::Android

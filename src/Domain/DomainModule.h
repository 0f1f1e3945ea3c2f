#pragma once

#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx {

/// Registers the domain's services. They need the design tables, the bus, `IDomainConfig` and `IDomainAnalytics`.
/// Resolving `UserProfile` gives the profile that is live at that moment, and throws when there is none.
struct DomainModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx

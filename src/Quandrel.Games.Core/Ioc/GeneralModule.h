#pragma once

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games {

/// Registers the message bus and the two credential providers.
struct GeneralModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games

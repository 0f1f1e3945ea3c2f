#pragma once

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games::Vtx::Infrastructure {

/// Registers IGameService and ILeaderboardStorage. They need IHttpHandler, RuntimeConfig, DeviceInfo, the avatar table,
/// the storage module and the authenticator under its three narrower interfaces.
struct GameServiceModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx::Infrastructure

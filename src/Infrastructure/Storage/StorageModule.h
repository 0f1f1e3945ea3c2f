#pragma once

#include <filesystem>

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games::Vtx::Infrastructure {

/// Registers all that is kept between runs: the local stores, the profile with its migration, the side stores and the cloud
/// backup. It needs the domain's services, the bus, DeviceInfo and RuntimeConfig; the star league also needs its factory, and the
/// backup IHttpHandler, IAuthenticator and IIdTokenProvider.
struct StorageModule {
    std::filesystem::path PersistentDataPath;

    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx::Infrastructure

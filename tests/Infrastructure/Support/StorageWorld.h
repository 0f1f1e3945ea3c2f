#pragma once

#include "Domain/Support/ProfileWorld.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Infrastructure/Storage/StorageModule.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

#include <filesystem>
#include <functional>

namespace Quandrel::Games::Vtx::Infrastructure {

/// One run of the game's domain and storage over a folder. A second world on the same folder is the next run.
class StorageWorld : public ProfileWorld {
public:
    explicit StorageWorld(const std::filesystem::path& folder, const std::function<void(ContainerBuilder&)>& configure = nullptr)
        : ProfileWorld([&](ContainerBuilder& builder) {
              builder.RegisterSingleton<RuntimeConfig>(Make<RuntimeConfig>());
              builder.RegisterSingleton<DeviceInfo>(Make<DeviceInfo>(DeviceFacts{.DeviceId = "device", .DeviceName = "Mine"}));
              builder.RegisterModule<StorageModule>(folder);
              if (configure) {
                  configure(builder);
              }
          }) {}

    static StorageLocation LocationIn(const std::filesystem::path& folder) {
        return {folder, "device", RuntimeSettings().PasswordSuffix};
    }
};

} // namespace Quandrel::Games::Vtx::Infrastructure

#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Infrastructure/Sdk/PlatformSdk.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx::Desktop {

/// The cloud platform over its stand-in, for the start-up, which needs it before there is a container.
Ref<Infrastructure::PlatformSdk> CreateStandInSdk(const Ref<Infrastructure::GameSettings>& settings);

/// Registers the stand-ins for a phone's services and for the servers. The settings steer them.
struct DesktopModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games::Vtx::Desktop

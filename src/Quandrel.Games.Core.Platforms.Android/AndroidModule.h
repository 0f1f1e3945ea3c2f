#pragma once

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games {

/// Registers the device's adapters. They need an `IAndroidBridge` and the root `IScope`.
struct AndroidModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games

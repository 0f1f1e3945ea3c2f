#pragma once

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games {

/// Registers the engine layer's services. They need the root scope, the message bus and the locale manager.
struct EngineGeneralModule {
    void Load(ContainerBuilder& builder) const;
};

/// Registers the device's facts and screen, which the start-up must have filled by the time they are resolved.
struct DeviceModule {
    void Load(ContainerBuilder& builder) const;
};

/// Registers the editor's services.
struct DiagnosticsModule {
    void Load(ContainerBuilder& builder) const;
};

} // namespace Quandrel::Games

#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>
#include <utility>

namespace Quandrel::Games {

/// What the start-up finds out about the device. Memory sizes are in megabytes.
struct DeviceFacts {
    int AllowedAppMemorySize = 0;
    std::string DeviceId;
    std::string DeviceModel;
    std::string DeviceName;
    int GraphicsMemorySize = 0;
    bool IsApplePlatform = false;
    int MaxTextureSize = 0; ///< Pixels
    std::string OperatingSystem;
    std::string Platform;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0; ///< MHz
    std::string ProcessorType;
    float ScreenDpi = 0;
    std::string StoreName;
    bool Supports2DArrayTextures = false;
    bool SupportsInstancing = false;
    int SystemMemorySize = 0;
};

/// The facts about the device, shared by the whole process.
class DeviceInfo final : public Object, public DeviceFacts {
public:
    explicit DeviceInfo(DeviceFacts facts) : DeviceFacts(std::move(facts)) {}

    static const Ref<DeviceInfo>& Initialise(DeviceFacts facts) { return instance = Make<DeviceInfo>(std::move(facts)); }

    /// Null until Initialise.
    static const Ref<DeviceInfo>& Instance() { return instance; }

private:
    static inline Ref<DeviceInfo> instance;
};

} // namespace Quandrel::Games

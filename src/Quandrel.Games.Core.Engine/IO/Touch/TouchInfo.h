#pragma once

#include "Engine/Math/Vectors.h"
#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Instances.h"

#include <utility>

namespace Quandrel::Games {

/// What lies under a finger in the world.
struct TouchInfo {
    Engine::Vector2 DevicePos; ///< Screen pixels.
    Ref<IInstance> Instance;   ///< Null for a miss.
    Engine::Vector2 ScreenPos; ///< In the detector's units.
    QdVector3 WorldPos;

    static TouchInfo CreateForHit(Engine::Vector2 devicePos, Engine::Vector2 screenPos, QdVector3 worldPos,
                                  Ref<IInstance> instance) {
        return {devicePos, std::move(instance), screenPos, worldPos};
    }

    static TouchInfo CreateForMiss(Engine::Vector2 devicePos, Engine::Vector2 screenPos) {
        return {devicePos, nullptr, screenPos, {}};
    }

    bool IsHit() const { return static_cast<bool>(Instance); }
};

} // namespace Quandrel::Games

#pragma once

#include "Engine/Math/Rect.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/Screen/SafeArea.h"

namespace Quandrel::Games {

/// The screen's measures, taken once at start-up and read by every layout.
struct DeviceScreen final : Object {
    Engine::Rect PixelRect;
    Engine::Vector2 ReferenceResolution;
    int RefreshRate = 0; ///< Hertz.
    Games::SafeArea SafeArea;
    float AspectRatio = 0;
    float ScaleFactor = 1; ///< Pixels to a canvas unit.
    float ScreenDiagonal = 0;
    Engine::Vector2 ScreenSize;
    Engine::Vector2 ScreenSizeScaled;

    /// Null before `Initialise`.
    static const Ref<DeviceScreen>& Instance();

    static Ref<DeviceScreen> Initialise(Engine::Vector2 referenceResolution, const Engine::Rect& pixelRect, float scaleFactor,
                                        int screenWidth, int screenHeight, int refreshRate, const Games::SafeArea& safeArea);
};

} // namespace Quandrel::Games

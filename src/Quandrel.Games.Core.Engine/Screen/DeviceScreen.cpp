/*
 * Keeps the one current set of screen measures, which Initialise derives and replaces as a whole.
 */
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

#include <glm/geometric.hpp>

namespace Quandrel::Games {

namespace {

Ref<DeviceScreen> instance;

} // namespace

const Ref<DeviceScreen>& DeviceScreen::Instance() {
    return instance;
}

Ref<DeviceScreen> DeviceScreen::Initialise(Engine::Vector2 referenceResolution, const Engine::Rect& pixelRect, float scaleFactor,
                                           int screenWidth, int screenHeight, int refreshRate, const Games::SafeArea& safeArea) {
    const Engine::Vector2 size(screenWidth, screenHeight);

    // A new object each time, so a reference copied before a second call keeps the old measures.
    instance = Make<DeviceScreen>();
    instance->PixelRect = pixelRect;
    instance->ReferenceResolution = referenceResolution;
    instance->RefreshRate = refreshRate;
    instance->SafeArea = safeArea;
    instance->AspectRatio = size.x / size.y;
    instance->ScaleFactor = scaleFactor;
    instance->ScreenDiagonal = glm::length(size);
    instance->ScreenSize = size;
    // At a factor of 2, a screen of 1920 by 1080 pixels is 960 by 540 canvas units.
    instance->ScreenSizeScaled = size / scaleFactor;
    return instance;
}

} // namespace Quandrel::Games

#pragma once

#include "Engine/Math/Rect.h"

#include <string>

namespace Quandrel::Games {

/// The part of the screen that no notch or system bar covers, in pixels and ("scaled") in canvas units.
struct SafeArea {
    float AspectRatio = 0;
    Engine::Rect Body;
    Engine::Rect BodyScaled;
    float FullHeight = 0;
    float MarginBottom = 0;
    float MarginBottomScaled = 0;
    float MarginTop = 0;
    float MarginTopScaled = 0;

    SafeArea() = default;
    SafeArea(const Engine::Rect& body, float marginTop, float marginBottom, float scaleFactor);

    float Margin() const { return MarginTop + MarginBottom; }
    float MarginScaled() const { return MarginTopScaled + MarginBottomScaled; }

    std::string ToString() const;
};

namespace SafeAreaProvider {

/// The running display's safe area.
SafeArea Get(const Engine::Rect& pixelRect, float scaleFactor);

/// The safe area around a display's safe rectangle. A display without insets still gets a margin at the top.
SafeArea FromSafeRect(Engine::Rect safeRect, const Engine::Rect& pixelRect, float scaleFactor);

/// The safe rectangle of a phone with a notch and a home bar.
Engine::Rect GetForEditor(const Engine::Rect& pixelRect, float scaleFactor);

} // namespace SafeAreaProvider

} // namespace Quandrel::Games

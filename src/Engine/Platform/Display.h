#pragma once

#include "Engine/Math/Rect.h"

namespace Quandrel::Engine {

/// The screen as the game sees it. It never changes: resizing the window only draws the same screen larger or smaller.
struct Display {
    int Width = 0; ///< Pixels.
    int Height = 0;
    float PixelsPerUnit = 1;
    float Dpi = 96;
    int RefreshRate = 60; ///< Hertz.

    Vector2 Size() const { return {Width, Height}; }
    float AspectRatio() const { return Size().x / Size().y; }
    /// What no notch or system bar covers: all of it.
    Rect SafeRect() const { return Rect::Between({0, 0}, Size()); }
};

} // namespace Quandrel::Engine

#pragma once

#include "Assets/Bitmap.h"
#include "Assets/Drawings.h"
#include "Assets/Picture.h"

namespace Quandrel::Assets {

/// Makes the game's fonts the only ones that drawings can name, so that they look the same on every machine.
void UseFonts(const Path& folder);

/// Draws the drawing under the transform of the canvas, which it uses up, with the layer's colours, text and hidden parts.
void RenderDrawing(cairo_t* canvas, const Drawing& drawing, const Layer& layer);

/// The layer's lettering, far larger than any sprite shows it.
Bitmap RenderLettering(const Drawing& blank, const Layer& layer);

} // namespace Quandrel::Assets

#pragma once

#include "Assets/Bitmap.h"
#include "Assets/Drawings.h"
#include "Assets/Picture.h"
#include "Assets/Project.h"

namespace Quandrel::Assets {

/// A picture with its drawings looked up, ready to be painted on any thread.
class Painting {
public:
    /// The scale is in pixels per unit.
    Painting(std::string name, Picture picture, int scale, Drawings& drawings);

    /// The drawings that it names and nobody has drawn. While there is one, it is painted as a magenta box with its name.
    const Words& Missing() const { return missing; }

    const std::string& Key() const { return key; }

    /// Paints it, or fetches it from the cache.
    Bitmap Paint(const Project& project) const;

private:
    struct Sources {
        std::shared_ptr<const Assets::Drawing> Drawing;
        std::shared_ptr<const Assets::Drawing> Mask;
    };

    Bitmap Blank() const { return {picture.Width * scale, picture.Height * scale}; }
    Bitmap PaintLayers() const;
    Bitmap PaintLayer(const Layer& layer, const Drawing& drawing) const;
    Bitmap PaintPlaceholder() const;

    std::string name;
    Picture picture;
    int scale;
    std::vector<Sources> sources;
    Words missing;
    std::string key;
};

/// Writes a name in the plain font, on as many lines as the width calls for.
void DrawCaption(cairo_t* canvas, const std::string& text, double left, double top, double width, double size);

} // namespace Quandrel::Assets

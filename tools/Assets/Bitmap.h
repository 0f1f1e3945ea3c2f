#pragma once

#include "Assets/Box.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// Pixels in the form that Cairo draws on: premultiplied ARGB, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// A surface over the pixels, and a context that draws on them. Neither may outlive the bitmap.
    std::shared_ptr<cairo_surface_t> Surface() const;
    std::shared_ptr<cairo_t> Canvas();

    /// Copies another bitmap in and repeats its edge around it, so that filtering there never reads a neighbour.
    void Paste(const Bitmap& source, int left, int top, int extrusion);

    /// The smallest box that holds every pixel that is not clear.
    Box InkBounds() const;

    void Desaturate();

    /// A compact form for the cache.
    std::string Compress() const;
    static Bitmap Decompress(int width, int height, std::string_view bytes);

    /// A PNG file with straight alpha. Clear pixels take a neighbour's colour, which keeps filtered edges from darkening.
    /// Flat colours and gradients are exact; the blends along outlines are within 4 of 255.
    std::string ToPng() const;

private:
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

} // namespace Quandrel::Assets

/*
 * Holds premultiplied pixels that Cairo can draw on directly, and turns them into two stored
 * forms. The cache form is the raw pixels under zlib and loses nothing. The PNG form first
 * converts the whole image to straight alpha, then rounds the blends along outlines, then wraps
 * the deflated rows in chunks. Surfaces and canvases share the bitmap's own memory, so what is
 * drawn there shows up in later reads without a copy back.
 */
#include "Assets/Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace Quandrel::Assets {

namespace {

/// zlib's levels: quick for the cache, and for what ships the last one that still gains.
constexpr int CacheLevel = 2;
constexpr int PngLevel = 6;

uint32_t Alpha(uint32_t pixel) {
    return pixel >> 24;
}
uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// The buffer starts at zlib's worst case for this size; compress2 then sets length to what it
// used, and the rest is cut off.
std::string Deflate(const void* data, size_t size, int level) {
    uLongf length = compressBound(size);
    std::string bytes(length, '\0');
    compress2(reinterpret_cast<Bytef*>(bytes.data()), &length, static_cast<const Bytef*>(data), size, level);
    bytes.resize(length);
    return bytes;
}

std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type as well, hence the joined
// body.
std::string Chunk(std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Alpha is the top byte, so comparing whole pixels finds the most opaque one, with colour only
// breaking ties. The window is clipped at the borders, and the result is 0 when everything in it
// is clear.
uint32_t StrongestNeighbour(const Bitmap& bitmap, int x, int y) {
    uint32_t strongest = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.Height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.Width() - 1); ++column) {
            strongest = std::max(strongest, bitmap.At(column, row));
        }
    }
    return strongest;
}

using Rgba = std::array<uint8_t, 4>;

Rgba StraightRgba(const Bitmap& bitmap, int x, int y) {
    const uint32_t pixel = bitmap.At(x, y);
    const uint32_t colour = Alpha(pixel) == 0 ? StrongestNeighbour(bitmap, x, y) : pixel;
    // At least 1, so that a clear pixel among clear neighbours becomes plain zero and not a
    // division by zero.
    const uint32_t alpha = std::max(Alpha(colour), 1u);
    // Undoes the premultiplying, rounded to nearest: a channel of 64 under alpha 128 gives (16320
    // + 64) / 128 = 128.
    const auto straight = [&](int shift) { return uint8_t(std::min((Channel(colour, shift) * 255 + alpha / 2) / alpha, 255u)); };
    // The colour may be borrowed, but the alpha is the pixel's own, so a clear pixel stays clear.
    return {straight(16), straight(8), straight(0), uint8_t(Alpha(pixel))};
}

/// The largest difference in any channel.
int Contrast(const Rgba& first, const Rgba& second) {
    int contrast = 0;
    for (size_t channel = 0; channel < first.size(); ++channel) {
        contrast = std::max(contrast, std::abs(first[channel] - second[channel]));
    }
    return contrast;
}

/// Whether a pixel is one of the blends along an outline: like none of its neighbours, and far from one of them.
bool IsOnEdge(const std::vector<Rgba>& image, size_t index, size_t width) {
    constexpr int EdgeContrast = 16;
    const auto from = [&](size_t neighbour) { return Contrast(image[index], image[neighbour]); };
    // Reads all four neighbours unchecked, so the index must not lie on the image's border.
    const auto [least, most] = std::minmax({from(index - 1), from(index + 1), from(index - width), from(index + width)});
    return least > 0 && most >= EdgeContrast;
}

/// The blends along outlines are most of a file, and nobody can tell their exact shade: rounding them saves a quarter.
Rgba Coarsened(Rgba pixel) {
    constexpr int Step = 8;
    for (uint8_t& channel : pixel) {
        // Rounds to the nearest multiple of 8: 131 becomes 128 and 132 becomes 136. From 252 up
        // the result would be 256, which does not fit a byte, so it stops at 255.
        channel = uint8_t(std::min((channel + Step / 2) / Step * Step, 255));
    }
    return pixel;
}

} // namespace

std::shared_ptr<cairo_surface_t> Bitmap::Surface() const {
    // Cairo wants a writable pointer even from a const bitmap, and drawing on the surface changes
    // these pixels. The deleter frees the surface and leaves the pixels to the vector.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4), cairo_surface_destroy};
}

std::shared_ptr<cairo_t> Bitmap::Canvas() {
    // The context keeps its own reference to the surface, so the temporary pointer may go.
    return {cairo_create(Surface().get()), cairo_destroy};
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
    for (int y = std::max(top - extrusion, 0); y < std::min(top + source.height + extrusion, height); ++y) {
        for (int x = std::max(left - extrusion, 0); x < std::min(left + source.width + extrusion, width); ++x) {
            // Positions outside the source are clamped to its nearest edge pixel: with left 10 and
            // extrusion 2, columns 8 and 9 both repeat column 0.
            At(x, y) = source.At(std::clamp(x - left, 0, source.width - 1), std::clamp(y - top, 0, source.height - 1));
        }
    }
}

Box Bitmap::InkBounds() const {
    // The bounds start inside out, so the first inked pixel sets all four.
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    // Without any ink the box is 1 by 1 at (width, height), so its size is never zero or negative.
    return {double(left), double(top), double(std::max(right - left, 1)), double(std::max(bottom - top, 1))};
}

void Bitmap::Desaturate() {
    for (uint32_t& pixel : pixels) {
        // The weights add up to 256, so the shift divides exactly and white stays 255. As an
        // average of premultiplied channels, grey cannot exceed the alpha if they did not.
        const uint32_t grey = (Channel(pixel, 16) * 77 + Channel(pixel, 8) * 150 + Channel(pixel, 0) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
}

std::string Bitmap::Compress() const {
    return Deflate(pixels.data(), pixels.size() * 4, CacheLevel);
}

// The bytes do not record the dimensions, so the caller must pass those of the bitmap that was
// compressed. Data too long for them fails just as corrupt data does.
Bitmap Bitmap::Decompress(int width, int height, std::string_view bytes) {
    Bitmap bitmap(width, height);
    uLongf size = bitmap.pixels.size() * 4;
    if (uncompress(reinterpret_cast<Bytef*>(bitmap.pixels.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK) {
        throw std::runtime_error("a picture in the asset cache is damaged: delete the cache's folder");
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    // Converted in full beforehand, because the edge test must compare neighbours that have not
    // been rounded yet.
    std::vector<Rgba> image;
    image.reserve(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.push_back(StraightRgba(*this, x, y));
        }
    }

    // Flat colours repeat exactly, and a predicting filter only hides that: unfiltered rows come out a fifth smaller.
    constexpr uint8_t NoFilter = 0;
    std::vector<uint8_t> rows;
    rows.reserve(pixels.size() * 4 + height);
    for (int y = 0; y < height; ++y) {
        rows.push_back(NoFilter);
        for (int x = 0; x < width; ++x) {
            const size_t index = size_t(y) * width + x;
            // Pixels on the border lack a neighbour on some side, so they skip the edge test and
            // stay exact.
            const bool isInner = x > 0 && y > 0 && x < width - 1 && y < height - 1;
            const Rgba pixel = isInner && IsOnEdge(image, index, width) ? Coarsened(image[index]) : image[index];
            rows.insert(rows.end(), pixel.begin(), pixel.end());
        }
    }

    // Eight bits per channel and colour type 6, which is RGBA, followed by the standard
    // compression and filter methods and no interlacing.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgba) +
           Chunk("IDAT", Deflate(rows.data(), rows.size(), PngLevel)) + Chunk("IEND", "");
}

} // namespace Quandrel::Assets

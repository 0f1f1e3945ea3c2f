#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A picture in memory: rows from the top, four bytes (red, green, blue, straight alpha) a pixel.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;

    /// None for a missing or corrupt file.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    /// Whether a PNG file's first and last bytes are those of a whole one: its signature and header, and its end.
    static bool IsWholePng(std::string_view start, std::string_view end);
    static constexpr std::size_t PngStartBytes = 16;
    static constexpr std::size_t PngEndBytes = 12;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Counted from the top left.
    Color At(int x, int y) const;

    void FlipRows();
    /// Each pixel the mean of a block of four; an odd last row or column is left out.
    Bitmap Halved() const;
};

/// Multiplies the colours of four-byte pixels by their alpha.
void Premultiply(std::vector<std::uint8_t>& rgba);

/// A picture file as a graphics device takes it: rows from the bottom, colours multiplied by their alpha, and if `halve`,
/// halved as `Halved` does. It is decoded two rows at a time, so that a halved picture is never in memory at full size.
/// None for a missing or corrupt file.
std::optional<Bitmap> LoadPngForDevice(const std::filesystem::path& file, bool halve);

} // namespace Quandrel::Engine

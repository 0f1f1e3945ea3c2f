#include "Engine/Graphics/Bitmap.h"

#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace Quandrel::Engine {

namespace {

constexpr std::size_t Channels = 4;

} // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    // The rows are decoded straight into place: an atlas is too large to be in memory twice.
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return std::nullopt;
    }

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(Channels * image.width * image.height)};
    if (png_image_finish_read(&image, nullptr, bitmap.Bytes.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), 0) == 0) {
        throw std::runtime_error("Unable to write the picture '" + file.string() + "'.");
    }
}

Color Bitmap::At(int x, int y) const {
    const auto channel = [&](std::size_t index) {
        return static_cast<float>(Bytes.at(Channels * (y * Width + x) + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::FlipRows() {
    const auto row = [&](int y) { return Bytes.data() + Channels * Width * y; };
    for (int y = 0; y < Height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(Height - 1 - y));
    }
}

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel < end; pixel += 4) {
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

} // namespace Quandrel::Engine

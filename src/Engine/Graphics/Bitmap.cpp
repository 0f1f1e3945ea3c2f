#include "Engine/Graphics/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Quandrel::Engine {

namespace {

constexpr std::size_t Channels = 4;

} // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &bitmap.Width, &bitmap.Height, nullptr, Channels), stbi_image_free);
    if (!pixels) {
        return std::nullopt;
    }

    bitmap.Bytes.assign(pixels.get(), pixels.get() + Channels * bitmap.Width * bitmap.Height);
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

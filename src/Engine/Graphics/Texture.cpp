#include "Engine/Graphics/Texture.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Runtime.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

namespace {

std::atomic<std::uint64_t> lastId = 0;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::optional<Bitmap> Decode(const std::filesystem::path& file) {
    std::optional<Bitmap> bitmap = Bitmap::LoadPng(file);
    if (bitmap) {
        bitmap->FlipRows();
        Premultiply(bitmap->Bytes);
    }
    return bitmap;
}

} // namespace

struct Texture::Decoding {
    std::future<std::optional<Bitmap>> Result;
};

Ref<Texture> Texture::Load(std::string_view resourcePath) {
    const std::filesystem::path file = Resources::PathOf(std::string(resourcePath) + ".png");
    int width = 0;
    int height = 0;
    if (stbi_info(file.c_str(), &width, &height, nullptr) == 0) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }

    Ref<Texture> texture = Make<Texture>(file.stem().string(), width, height);
    texture->file = file;

    // A picture that is going to be drawn is decoded meanwhile, so that its first frame does not stall.
    if (Runtime::Exists() && Runtime::Current().DrawsEveryFrame()) {
        texture->decoding = std::make_unique<Decoding>(std::async(std::launch::async, Decode, file));
    }
    return texture;
}

Ref<Texture> Texture::FromBitmap(std::string name, Bitmap bitmap) {
    Ref<Texture> texture = Make<Texture>(std::move(name), bitmap.Width, bitmap.Height);
    bitmap.FlipRows();
    texture->Write(0, 0, bitmap.Width, bitmap.Height, bitmap.Bytes);
    return texture;
}

Ref<Texture> Texture::Solid(std::string name, Color color) {
    return FromBitmap(std::move(name), {1, 1, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
}

Texture::Texture(std::string name, int width, int height, PixelFormat format)
    : id(++lastId), name(std::move(name)), width(width), height(height), format(format) {}

Texture::~Texture() = default;

std::optional<Bitmap> Texture::TakeDecoded() {
    return decoding ? std::exchange(decoding, nullptr)->Result.get() : Decode(file);
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    const std::size_t pixelBytes = BytesPerPixel();
    const std::size_t rowBytes = pixelBytes * blockWidth;
    const bool fits =
        x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x + blockWidth <= width && y + blockHeight <= height;
    if (!fits || block.size() < rowBytes * blockHeight) {
        throw std::out_of_range("Unable to write outside the texture '" + name + "'.");
    }

    // Only the rows that have been reached take memory.
    pixels.resize(std::max(pixels.size(), pixelBytes * width * (y + blockHeight)));
    for (int row = 0; row < blockHeight; ++row) {
        std::ranges::copy(block.subspan(rowBytes * row, rowBytes), pixels.data() + pixelBytes * ((y + row) * width + x));
    }

    changedRowsBegin = changedRowsBegin < changedRowsEnd ? std::min(changedRowsBegin, y) : y;
    changedRowsEnd = std::max(changedRowsEnd, y + blockHeight);
}

} // namespace Quandrel::Engine

#include "Engine/Graphics/Texture.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/FoundResources.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/BegunInFrame.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/Meanwhile.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Quandrel::Engine {

namespace {

std::atomic<std::uint64_t> lastId = 0;

/// Room for a whole picture, set aside at once, so that growing into it never moves what is there.
template <typename Bytes>
Bytes& SetAsideWhole(Bytes& built, std::size_t bytes) {
    if (built.capacity() == 0) {
        built.reserve(bytes);
    }
    return built;
}

/// Copies a block's rows under one another, `pitch` bytes apart, turning them over unless they run upwards. A row is a
/// glyph's or a picture's width, tens to hundreds of bytes: the library's copy takes far fewer instructions for one than a
/// loop of the compiler's.
void CopyRows(std::span<const std::uint8_t> block, Texture::Rows rows, int height, std::size_t rowBytes, std::uint8_t* to,
              std::size_t pitch) {
    for (int row = 0; row < height; ++row) {
        const int from = rows == Texture::Rows::Upwards ? row : height - 1 - row;
        std::memcpy(to + pitch * row, block.data() + rowBytes * from, rowBytes);
    }
}

/// A picture file that comes with the game: where it is, its name and its size, from its header.
struct PictureFile {
    std::filesystem::path Path;
    std::string Name;
    int Width = 0;
    int Height = 0;
};

/// The sizes of the pictures that come with the game, as the asset build lists them beside the pictures, by resource path.
using PictureSizes = std::unordered_map<std::string, std::pair<int, int>>;

/// The sizes listed for the folder that holds the pictures, once they have been read. A change of the folder forgets them.
struct ListedSizes {
    std::mutex Mutex;
    std::string Root;
    std::optional<PictureSizes> Sizes;
};

ListedSizes& Listed() {
    static ListedSizes listed;
    return listed;
}

/// Forgets the sizes listed for another folder. Holds the list's lock.
void KeepTo(ListedSizes& listed, const std::string& root) {
    if (listed.Root != root) {
        listed.Sizes.reset();
        listed.Root = root;
    }
}

/// A whole count of pixels, more than none, or nothing.
std::optional<int> PixelsIn(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    return error == std::errc{} && end == text.data() + text.size() && pixels > 0 ? std::optional(pixels) : std::nullopt;
}

/// Each line of the list: a resource path, its width and its height, in pixels. A line that is not all three is left out,
/// and its picture's size read from its header as for a picture the list does not name.
PictureSizes ParseSizes(std::string_view list) {
    PictureSizes sizes;
    while (!list.empty()) {
        const std::string_view line = list.substr(0, list.find('\n'));
        list.remove_prefix(std::min(list.size(), line.size() + 1));
        const std::size_t heightAt = line.rfind(' ');
        if (heightAt == std::string_view::npos || heightAt == 0) {
            continue;
        }
        const std::size_t widthAt = line.rfind(' ', heightAt - 1);
        if (widthAt == std::string_view::npos || widthAt == 0) {
            continue;
        }
        const std::optional<int> width = PixelsIn(line.substr(widthAt + 1, heightAt - widthAt - 1));
        const std::optional<int> height = PixelsIn(line.substr(heightAt + 1));
        if (width && height) {
            sizes.emplace(line.substr(0, widthAt), std::pair(*width, *height));
        }
    }
    return sizes;
}

/// None until the list has been read, and for a picture that it does not name.
std::optional<std::pair<int, int>> ListedSize(std::string_view resourcePath) {
    ListedSizes& listed = Listed();
    const std::lock_guard lock(listed.Mutex);
    KeepTo(listed, Resources::Root().native());
    if (!listed.Sizes) {
        return std::nullopt;
    }
    const auto size = listed.Sizes->find(std::string(resourcePath));
    return size == listed.Sizes->end() ? std::nullopt : std::optional(size->second);
}

/// A picture's size as listed, or else from its file's header, which a folder without the list (or a picture the list
/// does not name) still has read in the frame that first shows the picture. Each picture is found once: a screen made anew
/// would otherwise work out the paths of all its pictures and open them again.
std::optional<PictureFile> FindPicture(std::string_view resourcePath) {
    static FoundResources<PictureFile> pictures;
    return pictures.Get(resourcePath, [](std::string_view path) -> std::optional<PictureFile> {
        PictureFile picture{.Path = Resources::PathOf(std::string(path) + ".png")};
        if (const std::optional<std::pair<int, int>> size = ListedSize(path)) {
            std::tie(picture.Width, picture.Height) = *size;
        } else if (stbi_info(picture.Path.c_str(), &picture.Width, &picture.Height, nullptr) == 0) {
            return std::nullopt;
        }
        picture.Name = picture.Path.stem().string();
        return picture;
    });
}

/// Reads the list of the folder's picture sizes, once; parsed outside the lock, so that a picture found meanwhile on the
/// main thread does not wait for it.
void ReadListedSizes() {
    ListedSizes& listed = Listed();
    const std::string root = Resources::Root().native();
    {
        const std::lock_guard lock(listed.Mutex);
        KeepTo(listed, root);
        if (listed.Sizes) {
            return;
        }
    }
    const std::optional<std::string> list = Resources::Read(Texture::SizesFile);
    PictureSizes sizes = list ? ParseSizes(*list) : PictureSizes();
    const std::lock_guard lock(listed.Mutex);
    KeepTo(listed, root);
    if (!listed.Sizes) {
        listed.Sizes = std::move(sizes);
    }
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

struct Texture::Decoding {
    WorkResult<std::optional<Bitmap>> Result;
    bool IsHalved = false;
    BegunInFrame Begun{};
};

Ref<Texture> Texture::Load(std::string_view resourcePath, int pixelsPerUnit) {
    std::optional<PictureFile> picture = FindPicture(resourcePath);
    if (!picture) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }

    Ref<Texture> texture = Make<Texture>(std::move(picture->Name), picture->Width, picture->Height);
    texture->file = std::move(picture->Path);
    const std::filesystem::path& file = texture->file;
    texture->pixelsPerUnit = pixelsPerUnit;

    // A picture that is going to be drawn is decoded meanwhile, so that its first frame does not stall, and it is halved
    // there too, so that the full size is never in memory for long.
    if (Runtime::Exists() && Runtime::Current().DrawsEveryFrame()) {
        const bool halve = texture->IsHalvedOn(Runtime::Current().Display().PixelsPerUnit);
        texture->decoding =
            std::make_unique<Decoding>(RunMeanwhile([file, halve] { return LoadPngForDevice(file, halve); }), halve);
    }
    return texture;
}

void Texture::ReadSizesMeanwhile() {
    static WorkResult<void> reading;
    MainThread::AtFrameEnd([] { reading = RunMeanwhile(ReadListedSizes); });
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

Texture::~Texture() {
    // Its thread brings in pages of the room, which must not go first.
    if (bringingIn.valid()) {
        bringingIn.wait();
    }
}

bool Texture::IsHalvedOn(float screenPixelsPerUnit) const {
    return !file.empty() && CanBeHalved() && 2 * screenPixelsPerUnit <= static_cast<float>(pixelsPerUnit);
}

bool Texture::IsBeingDecoded() const {
    return decoding &&
           (!decoding->Begun.IsPast() || decoding->Result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
}

std::optional<Bitmap> Texture::TakeDecoded(bool halved) {
    if (decoding) {
        const bool isHalved = decoding->IsHalved;
        std::optional<Bitmap> bitmap = std::exchange(decoding, nullptr)->Result.get();
        if (isHalved == halved) {
            return bitmap;
        }
        if (bitmap && halved) {
            return bitmap->Halved();
        }
    }
    return LoadPngForDevice(file, halved);
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block, Rows rows) {
    const std::size_t pixelBytes = BytesPerPixel();
    const std::size_t rowBytes = pixelBytes * blockWidth;
    const bool fits =
        x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x + blockWidth <= width && y + blockHeight <= height;
    if (!fits || block.size() < rowBytes * blockHeight) {
        throw std::out_of_range("Unable to write outside the texture '" + name + "'.");
    }

    if (device) {
        Block& written = blocks.emplace_back(Block{.X = x, .Y = y, .Width = blockWidth, .Height = blockHeight});
        written.Bytes.resize(rowBytes * blockHeight);
        CopyRows(block, rows, blockHeight, rowBytes, written.Bytes.data(), rowBytes);
        NoteChange();
        return;
    }

    // Only the rows that have been reached take memory. The whole picture is set aside at once, clear, so that reaching
    // further rows neither copies those before them nor writes zeros: untouched, the room costs no memory.
    PixelBytes& built = SetAsideWhole(Built(), pixelBytes * width * height);
    if (const std::size_t reached = pixelBytes * width * (y + blockHeight); reached > built.size()) {
        built.resize(reached);
        BringInRowsAhead(y + blockHeight);
    }
    CopyRows(block, rows, blockHeight, rowBytes, built.data() + pixelBytes * (std::size_t{1} * y * width + x),
             pixelBytes * width);

    changedRowsBegin = changedRowsBegin < changedRowsEnd ? std::min(changedRowsBegin, y) : y;
    changedRowsEnd = std::max(changedRowsEnd, y + blockHeight);
    NoteChange();
}

void Texture::Clear() {
    if (device) {
        blocks.clear();
        blocks.push_back({.Width = width,
                          .Height = height,
                          .Bytes = std::vector<std::uint8_t>(std::size_t{1} * BytesPerPixel() * width * height)});
        NoteChange();
        return;
    }
    Pixels() = {};
    rowsBroughtIn = 0;
    if (LeavesPixelsToDevice()) {
        // The rows that no `Write` has reached are clear; the first of them come in before a write reaches them.
        SetAsideWhole(Built(), std::size_t{1} * BytesPerPixel() * width * height);
        BringInRowsAhead(0);
        changedRowsBegin = changedRowsEnd = 0;
        NoteChange();
        return;
    }
    // Written, so that the pages come in there.
    clearing =
        RunMeanwhile([bytes = std::size_t{1} * BytesPerPixel() * width * height] { return PixelBytes(bytes, std::uint8_t{0}); });
    changedRowsBegin = 0;
    changedRowsEnd = height;
    NoteChange();
}

Texture::PixelBytes& Texture::Built() {
    if (clearing.valid()) {
        pixels = clearing.get();
    }
    return pixels;
}

Texture::PixelBytes& Texture::Pixels() {
    if (bringingIn.valid()) {
        bringingIn.get();
    }
    return Built();
}

void Texture::BringInRowsAhead(int reachedRows) {
    // What stays in memory ahead of the rows reached (512 KB on a one-byte page of 2048 columns): a new shelf of glyphs
    // starts where the rows reached end, and a shelf of the largest display lettering is some 150 rows high.
    constexpr int RowsAhead = 256;
    constexpr int RowsAheadAtLeast = RowsAhead * 3 / 4;
    const int from = std::max(reachedRows, rowsBroughtIn);
    const int to = std::min(height, reachedRows + RowsAhead);
    // A thread at a time, started once fewer than a shelf's rows and some are left ahead.
    const bool isNear = rowsBroughtIn < std::min(height, reachedRows + RowsAheadAtLeast);
    const bool isBusy = bringingIn.valid() && bringingIn.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    if (from >= to || !isNear || isBusy) {
        return;
    }
    const std::size_t rowBytes = std::size_t{1} * BytesPerPixel() * width;
    rowsBroughtIn = to;
    bringingIn = RunMeanwhile([room = pixels.data(), roomBytes = pixels.capacity(), begin = rowBytes * from,
                               end = rowBytes * to] { BringInZeroedRoom(room, roomBytes, begin, end); });
}

} // namespace Quandrel::Engine

/*
 * Holds a device texture for textures as they are drawn, and brings it up to date at the moment of
 * binding. Bind has Refresh find, take over or create the entry under the texture's id and upload
 * what has changed, then adds mipmaps if the sampling asks for them and sets a shared sampler.
 * Sweep takes the screen's density, which decides whether files are uploaded halved, and drops
 * entries whose texture is gone or whose halved copy has become too coarse. Entries from files
 * pass through a second store, where a new texture of the same file can take them until the next
 * sweep. Uploads act on whichever texture is bound to the active unit, so the order of the binds
 * matters throughout.
 */
#include "Engine/Renderer/TextureCache.h"

#include "Engine/Platform/Console.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Async/Meanwhile.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// Deeper levels would mix the neighbouring sprites of an atlas.
constexpr GLint DeepestMipmap = 3;

/// On a screen of one pixel to a unit, little in the world shows the finest level of a picture this large, and it takes 16 MB.
constexpr int SmallestHalvedSide = 2048;

// Gives 0 for neither flag, 1 for repeating, 2 for minifying and 3 for both. The constructor and
// BindHandle both go through it, so they agree on which sampler is which.
std::size_t SamplerIndex(Sampling sampling) {
    return (sampling.Repeats ? 1 : 0) + (sampling.Minifies ? 2 : 0);
}

// Leaves the new texture bound, which the uploads that follow rely on.
GLuint BindNewTexture() {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    return handle;
}

GLenum ChannelsOf(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

/// Null leaves the pixels to be uploaded later.
void Upload(int width, int height, PixelFormat format, const std::uint8_t* bytes, int level = 0) {
    const GLint storage = format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8;
    glTexImage2D(GL_TEXTURE_2D, level, storage, width, height, 0, ChannelsOf(format), GL_UNSIGNED_BYTE, bytes);
}

void Upload(int width, int height, PixelFormat format, const std::vector<std::uint8_t>& bytes, int level = 0) {
    Upload(width, height, format, bytes.data(), level);
}

void UploadRows(const Texture& texture, int first, int count, const std::uint8_t* bytes) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, ChannelsOf(texture.Format()), GL_UNSIGNED_BYTE, bytes);
}

/// The levels below a picture, each a quarter of the one above. A software device makes them hundreds of times slower.
std::vector<Bitmap> MipmapsOf(Bitmap picture, GLint deepest) {
    std::vector<Bitmap> levels;
    const auto count = static_cast<std::size_t>(deepest);
    levels.reserve(count);
    for (const Bitmap* above = &picture; levels.size() < count && above->Width >= 2 && above->Height >= 2;
         above = &levels.back()) {
        levels.push_back(above->Halved());
        // The full picture is let go as soon as its first level exists. `above` still points at it
        // here, but moves on to that level before it is read again.
        if (levels.size() == 1) {
            picture = {};
        }
    }
    return levels;
}

/// A halved copy keeps the coarsest level of the whole picture.
GLint DeepestMipmapOf(bool isHalved) {
    // From a side of 2048, three levels lead to 256; a halved copy starts at 1024 and gets there
    // in two.
    return isHalved ? DeepestMipmap - 1 : DeepestMipmap;
}

} // namespace

TextureCache::TextureCache() {
    // Rows are packed without padding. With the default alignment of 4, a one-channel row 5 pixels
    // wide would be read as if it took 8 bytes, and the following rows would be skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Bound in place of a null texture.
    white = BindNewTexture();
    Upload(1, 1, PixelFormat::Rgba, {255, 255, 255, 255});
    constexpr int SampleSide = 3;
    sample = BindNewTexture();
    Upload(SampleSide, SampleSide, PixelFormat::Rgba,
           std::vector<std::uint8_t>(static_cast<std::size_t>(SampleSide * SampleSide) * 4, 255));

    glGenSamplers(static_cast<GLsizei>(samplers.size()), samplers.data());
    for (const Sampling sampling : {Sampling{false, false}, {true, false}, {false, true}, {true, true}}) {
        const GLuint sampler = samplers[SamplerIndex(sampling)];
        const GLint wrap = sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        // Samplers override the texture's own filter, whose default expects mipmaps: without this,
        // a texture that has only its finest level would count as incomplete and not show its
        // picture.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.Minifies ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
}

TextureCache::~TextureCache() {
    for (const auto& [id, entry] : entries) {
        // Pixels that only this device holds must be read back before their handle is deleted. A
        // texture that has already gone needs nothing back.
        if (const Ref<Texture> texture = entry.Source.Lock(); texture && texture->device == this) {
            GiveBackPixels(*texture, entry.Handle);
        }
        glDeleteTextures(1, &entry.Handle);
    }
    FreeUntaken();
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &sample);
    glDeleteSamplers(static_cast<GLsizei>(samplers.size()), samplers.data());
}

void TextureCache::Bind(int unit, Texture* texture, Sampling sampling) {
    if (!texture) {
        BindHandle(unit, white);
        return;
    }

    // Refresh binds and uploads on the active unit, so the unit is chosen first; otherwise the
    // texture of another unit would be displaced.
    glActiveTexture(GL_TEXTURE0 + unit);
    Entry& entry = Refresh(*texture, sampling);

    // A texture that is written to would outdate its mipmaps.
    sampling.Minifies &= !texture->file.empty();
    if (sampling.Minifies && !entry.HasMipmaps) {
        // While the levels are still being made, this draw falls back to plain linear filtering,
        // and the flag records that a later frame will look different.
        sampling.Minifies = entry.HasMipmaps = TakeMipmaps(entry, *texture);
        awaitsMipmaps |= !entry.HasMipmaps;
    }
    BindHandle(unit, entry.Handle, sampling);
}

bool TextureCache::IsReady(const Texture* texture) const {
    return !texture || entries.contains(texture->id) || !texture->IsBeingDecoded();
}

void TextureCache::BindHandle(int unit, unsigned handle, Sampling sampling) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle);
    glBindSampler(unit, samplers[SamplerIndex(sampling)]);
}

void TextureCache::Sweep(float pixelsPerUnit) {
    // Set ahead of the loop, which compares against it, and used by Refresh until the next sweep.
    screenPixelsPerUnit = pixelsPerUnit;
    awaitsMipmaps = false;

    // Frees what the previous sweep kept and nobody took. It has to come before the loop, or it
    // would delete what this sweep is about to keep.
    FreeUntaken();
    for (auto item = entries.begin(); item != entries.end();) {
        Entry& entry = item->second;
        const bool isGone = entry.Source.IsExpired();
        // A picture of 100 pixels to a unit has a limit of 50: its halved copy stays while the
        // screen shows 40, and is dropped at 60, so that the next Refresh uploads it whole.
        if (!isGone && !(entry.IsHalved && screenPixelsPerUnit > entry.HalvedUpTo)) {
            ++item;
            continue;
        }
        if (isGone && !entry.File.empty()) {
            // The handle now belongs to the kept entry, and is therefore not deleted here.
            kept.emplace(entry.File, std::move(entry));
        } else {
            glDeleteTextures(1, &entry.Handle);
        }
        item = entries.erase(item);
    }
}

void TextureCache::FreeUntaken() {
    for (const auto& [file, entry] : kept) {
        glDeleteTextures(1, &entry.Handle);
    }
    kept.clear();
}

std::optional<TextureCache::Entry> TextureCache::TakeKept(const Texture& texture, float halvedUpTo) {
    const auto [first, last] = kept.equal_range(texture.file.string());
    for (auto found = first; found != last; ++found) {
        // The same file may be kept at different limits or sizes, so both must match what a fresh
        // upload would choose now.
        if (found->second.HalvedUpTo == halvedUpTo && found->second.IsHalved == (screenPixelsPerUnit <= halvedUpTo)) {
            Entry entry = std::move(found->second);
            kept.erase(found);
            return entry;
        }
    }
    return std::nullopt;
}

/// On another thread while frames are drawn one after another; else when they are first needed.
template <typename Make>
void TextureCache::ScheduleMipmaps(Entry& entry, Make make) {
    if (Runtime::Exists() && Runtime::Current().DrawsEveryFrame()) {
        entry.Mipmaps = RunMeanwhile(std::move(make));
        entry.MipmapsBegun.emplace();
    } else {
        // Runs inside `get`, on the thread that draws. Waiting on deferred work does not report a
        // timeout, so TakeMipmaps goes straight on to it.
        entry.Mipmaps = WorkResult<std::vector<Bitmap>>::Deferred(std::move(make));
        entry.MipmapsBegun.reset();
    }
}

TextureCache::Entry& TextureCache::Refresh(Texture& texture, Sampling sampling) {
    // A new entry has a handle of 0, which the device never gives to a texture; any other value
    // means that the picture has been uploaded already.
    Entry& entry = entries[texture.id];
    if (entry.Handle != 0) {
        glBindTexture(GL_TEXTURE_2D, entry.Handle);
    } else if (std::optional<Entry> same =
                   texture.file.empty() ? std::nullopt : TakeKept(texture, HalvingLimit(texture, sampling))) {
        // Mipmaps that were made or begun come along with the entry, so they are not made twice.
        entry = *std::move(same);
        entry.Source = &texture;
        if (texture.decoding) {
            texture.TakeDecoded(entry.IsHalved); // the same picture is on the device already
        }
        glBindTexture(GL_TEXTURE_2D, entry.Handle);
    } else if (!texture.file.empty()) {
        entry = {&texture, BindNewTexture()};
        entry.File = texture.file.string();
        entry.HalvedUpTo = HalvingLimit(texture, sampling);
        entry.IsHalved = screenPixelsPerUnit <= entry.HalvedUpTo;
        Bitmap uploaded = UploadFile(texture, entry.IsHalved);
        // Only a minified draw hands the pixels on; otherwise they are let go here, and
        // TakeMipmaps reads the file again if it comes to need them.
        if (sampling.Minifies) {
            ScheduleMipmaps(entry, [picture = std::move(uploaded), deepest = DeepestMipmapOf(entry.IsHalved)]() mutable {
                return MipmapsOf(std::move(picture), deepest);
            });
        }
    } else {
        // Its pixels are then held by another cache, and there is nothing here to upload.
        if (texture.device) {
            throw std::logic_error("Unable to draw the texture '" + texture.name + "' on a second device at once.");
        }
        entry = {&texture, BindNewTexture()};
        // The rows that the pixels hold are uploaded below; those beyond them are clear.
        const std::size_t rowBytes = std::size_t{1} * texture.BytesPerPixel() * texture.width;
        // Rows of 1024 bytes and 10240 bytes of pixels make 10 held rows. A width of 0 would
        // otherwise divide by zero.
        const int heldRows = rowBytes == 0 ? 0 : static_cast<int>(texture.Pixels().size() / rowBytes);
        Upload(texture.width, texture.height, texture.format, nullptr);
        // A band at a time, so that a whole clear picture is never in memory.
        constexpr int BandRows = 64;
        const std::vector<std::uint8_t> clear(rowBytes * std::min(BandRows, texture.height - heldRows));
        // With a height of 200 and 10 held rows, the bands start at 10, 74 and 138, and the last
        // has 62 rows.
        for (int first = heldRows; first < texture.height; first += BandRows) {
            UploadRows(texture, first, std::min(BandRows, texture.height - first), clear.data());
        }
        // Marks the held rows as changed so that the usual path sends them. This must happen
        // before TakePixels, which empties the pixels.
        texture.changedRowsBegin = 0;
        texture.changedRowsEnd = heldRows;
        UploadChangedRows(texture);
        TakePixels(texture);
    }

    UploadChangedRows(texture);
    UploadBlocks(texture);
    return entry;
}

void TextureCache::TakePixels(Texture& texture) {
    if (texture.LeavesPixelsToDevice()) {
        texture.Pixels() = {};
        // From here on the device has the only copy, until GiveBackPixels reads it back.
        texture.device = this;
    }
}

void TextureCache::UploadBlocks(Texture& texture) {
    for (const Texture::Block& block : texture.blocks) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.X, block.Y, block.Width, block.Height, ChannelsOf(texture.format),
                        GL_UNSIGNED_BYTE, block.Bytes.data());
    }
    texture.blocks.clear();
}

void TextureCache::GiveBackPixels(Texture& texture, unsigned handle) {
    glBindTexture(GL_TEXTURE_2D, handle);
    // Blocks still waiting are written first, so that the pixels read back include them.
    UploadBlocks(texture);

    GLuint framebuffer = 0;
    // OpenGL ES cannot read a texture directly, so it is attached to a framebuffer and read from
    // there.
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);

    // Read as four channels, which every device can, a band at a time.
    constexpr int BandRows = 64;
    const std::size_t pixelBytes = texture.BytesPerPixel();
    Texture::PixelBytes& pixels = texture.Pixels();
    pixels.assign(pixelBytes * texture.width * texture.height, 0);
    std::vector<std::uint8_t> band;
    for (int first = 0; first < texture.height; first += BandRows) {
        const int count = std::min(BandRows, texture.height - first);
        band.resize(std::size_t{4} * texture.width * count);
        glReadPixels(0, first, texture.width, count, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        std::uint8_t* row = pixels.data() + pixelBytes * texture.width * first;
        for (std::size_t pixel = 0; pixel < band.size() / 4; ++pixel) {
            // Keeps the first channels of the four that were read: all of them for Rgba, only red
            // for a one-channel texture, where pixel 5 goes from byte 20 of the band to byte 5 of
            // the row.
            std::copy_n(band.data() + 4 * pixel, pixelBytes, row + pixelBytes * pixel);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    // Lets another cache upload the texture, which Refresh would otherwise refuse.
    texture.device = nullptr;
}

float TextureCache::HalvingLimit(const Texture& texture, Sampling sampling) {
    if (texture.file.empty() || !texture.CanBeHalved()) {
        return 0;
    }
    // Up to half the picture's own density, a halved copy still has at least one pixel for each of
    // the screen's. A large minified picture of 1 pixel to a unit has its limit raised from 0.5 to
    // 1.
    const float limit = static_cast<float>(texture.pixelsPerUnit) / 2;
    const bool isLargeInTheWorld = sampling.Minifies && std::min(texture.width, texture.height) >= SmallestHalvedSide;
    return isLargeInTheWorld ? std::max(limit, 1.0f) : limit;
}

Bitmap TextureCache::UploadFile(Texture& texture, bool halve) {
    std::optional<Bitmap> bitmap = texture.TakeDecoded(halve);
    if (!bitmap) {
        Console::Write(Console::Kind::Error, "Unable to decode the picture '" + texture.file.string() + "'.");
        ContentReport::AddMissing(texture.file.string());
        // An opaque red pixel stands in for the picture. It is uploaded like any other, so
        // decoding is not tried again at each bind.
        bitmap = Bitmap{1, 1, {255, 0, 0, 255}};
    }

    Upload(bitmap->Width, bitmap->Height, PixelFormat::Rgba, bitmap->Bytes);
    return *std::move(bitmap);
}

bool TextureCache::TakeMipmaps(Entry& entry, const Texture& texture) {
    if (!entry.Mipmaps.valid()) {
        // First drawn flat, it has let go of its picture.
        ScheduleMipmaps(entry, [file = texture.file, halve = entry.IsHalved] {
            std::optional<Bitmap> picture = LoadPngForDevice(file, halve);
            return picture ? MipmapsOf(*std::move(picture), DeepestMipmapOf(halve)) : std::vector<Bitmap>();
        });
    }
    // Never blocks on the other thread: until the work is done, the caller draws without mipmaps
    // and asks again at a later bind.
    if ((entry.MipmapsBegun && !entry.MipmapsBegun->IsPast()) ||
        entry.Mipmaps.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        return false;
    }

    const std::vector<Bitmap> levels = entry.Mipmaps.get();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& picture = levels[level];
        // Level 0 is the picture itself, so the first of these goes to level 1.
        Upload(picture.Width, picture.Height, PixelFormat::Rgba, picture.Bytes, static_cast<int>(level + 1));
    }
    // The chain stops before a single pixel, and the device must be told where, or the texture
    // would be incomplete. With no levels, as for a picture of one pixel, this is 0 and the finest
    // level serves alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
    return true;
}

void TextureCache::UploadChangedRows(Texture& texture) {
    // The range is emptied as it is taken, so the same rows are not sent twice; `end` lies one
    // past the last row.
    const int begin = std::exchange(texture.changedRowsBegin, 0);
    const int end = std::exchange(texture.changedRowsEnd, 0);
    if (begin >= end) {
        return;
    }

    // Starting from a wide type keeps the offsets into a large picture from overflowing an int.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{1} * texture.BytesPerPixel() * texture.width;
    const Texture::PixelBytes& pixels = texture.Pixels();
    if (texture.format != PixelFormat::Rgba) {
        UploadRows(texture, begin, end - begin, pixels.data() + rowBytes * begin);
        return;
    }

    // Premultiplied a band at a time, so that a whole picture is never copied at once.
    constexpr int BandRows = 64;
    std::vector<std::uint8_t> band;
    for (int first = begin; first < end; first += BandRows) {
        const int count = std::min(BandRows, end - first);
        // Rows 10 to 99 go as 64 and then 26. Each band is a copy, so the texture's own pixels
        // stay as they were before premultiplying.
        band.assign(pixels.begin() + rowBytes * first, pixels.begin() + rowBytes * (first + count));
        Premultiply(band);
        UploadRows(texture, first, count, band.data());
    }
}

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/BegunInFrame.h"
#include "Quandrel.Core/Async/WorkResult.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quandrel::Engine {

struct Sampling {
    bool Repeats = false;
    bool Minifies = false; ///< Seen from afar or at a slant, which needs mipmaps.
};

/// The textures' copies on the graphics device. Colours are stored multiplied by their alpha, so that filtering leaves no
/// dark fringe around a sprite. While frames are drawn one after another, mipmaps are made meanwhile on another thread, and
/// until they are there the picture is drawn without them.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Null binds plain white.
    void Bind(int unit, Texture* texture, Sampling sampling);
    /// Whether it can be drawn without waiting for its picture to be decoded.
    bool IsReady(const Texture* texture) const;
    void BindHandle(int unit, unsigned handle, Sampling sampling = {}) const;
    /// Binds white of the shape that most pictures have, no side a power of two: what a software device compiles a shader
    /// for depends on it.
    void BindSample(int unit, Sampling sampling) const { BindHandle(unit, sample, sampling); }
    unsigned HandleOf(Texture& texture) { return Refresh(texture, {}).Handle; }
    /// Whether a texture bound since the last `Sweep` was drawn without the mipmaps that are on their way for it.
    bool AwaitsMipmaps() const { return awaitsMipmaps; }

    /// Frees the copies of textures that are gone, and those that are too coarse for a frame of this density. The copy of a
    /// picture file whose texture is gone is kept for this frame, for a texture of the same file that it draws.
    void Sweep(float pixelsPerUnit);
    /// Frees the kept copies that this frame has not taken up.
    void FreeUntaken();

private:
    struct Entry {
        Weak<Texture> Source;
        unsigned Handle = 0;
        bool HasMipmaps = false;
        bool IsHalved = false;
        float HalvedUpTo = 0;                       ///< The densest screen that the halved copy serves.
        WorkResult<std::vector<Bitmap>> Mipmaps{};  ///< The levels below the first, while they are being made.
        std::optional<BegunInFrame> MipmapsBegun{}; ///< When they are being made meanwhile.
        std::string File{};                         ///< The picture file it was made from, if any.
    };

    /// Leaves the texture bound.
    Entry& Refresh(Texture& texture, Sampling sampling);
    /// The densest screen on which the device keeps this picture at half its size; 0 for none.
    static float HalvingLimit(const Texture& texture, Sampling sampling);
    /// Returns the picture as it was uploaded.
    static Bitmap UploadFile(Texture& texture, bool halve);
    /// Whether the bound texture has its mipmaps now; else they are on their way.
    static bool TakeMipmaps(Entry& entry, const Texture& texture);
    template <typename Make>
    static void ScheduleMipmaps(Entry& entry, Make make);
    static void UploadChangedRows(Texture& texture);
    /// Lets the device's copy be the only one, once it holds every pixel.
    void TakePixels(Texture& texture);
    static void UploadBlocks(Texture& texture);
    /// Gives the pixels back to a texture that outlives this device's copy of it. Leaves it bound.
    static void GiveBackPixels(Texture& texture, unsigned handle);

    /// The one kept for this texture's file and density, if any.
    std::optional<Entry> TakeKept(const Texture& texture, float halvedUpTo);

    std::unordered_map<std::uint64_t, Entry> entries;
    /// By file: a screen made anew loads its pictures as new textures, which would otherwise upload them again.
    std::unordered_multimap<std::string, Entry> kept;
    std::array<unsigned, 4> samplers{}; ///< One for each kind of sampling.
    unsigned white = 0;
    unsigned sample = 0;
    float screenPixelsPerUnit = 1;
    bool awaitsMipmaps = false;
};

} // namespace Quandrel::Engine

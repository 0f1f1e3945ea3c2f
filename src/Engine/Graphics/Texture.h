#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Platform/ZeroedAllocator.h"
#include "Quandrel.Core/Async/WorkResult.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

class TextureCache;

enum class PixelFormat {
    Rgba, ///< Four bytes a pixel; shaders read it with `Sample`.
    Red,  ///< One byte a pixel; shaders read it with `texture(...).r`.
};

/// A picture that materials draw with. It reaches the graphics device when it is first drawn and leaves with its last `Ref`.
class Texture final : public Object {
public:
    /// The picture resource at a path such as "Textures/Home"; null when it is missing or no picture. `pixelsPerUnit`: how
    /// finely it was drawn.
    static Ref<Texture> Load(std::string_view resourcePath, int pixelsPerUnit = 1);
    /// The list that the game's pictures come with: a line for each, its resource path and its width and height in pixels.
    static constexpr std::string_view SizesFile = "Textures/Sizes.txt";
    /// Reads the list on another thread, once the frame's own work has ended, so that a picture first shown after it knows
    /// its size without its file being opened in that frame.
    static void ReadSizesMeanwhile();
    static Ref<Texture> FromBitmap(std::string name, Bitmap bitmap);
    static Ref<Texture> Solid(std::string name, Color color);

    /// A blank texture, to be filled by `Write` or by a frame capture.
    Texture(std::string name, int width, int height, PixelFormat format = PixelFormat::Rgba);
    ~Texture() override;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }
    PixelFormat Format() const { return format; }

    /// Tells this texture apart from every other one of the run.
    std::uint64_t Id() const { return id; }
    /// Counts the changes to its pixels: each `Write` and `Clear`, and each frame drawn into it.
    std::uint64_t Changes() const { return changes; }
    void NoteChange() { ++changes; }

    /// Whether a screen of this density shows no more than half of the picture's pixels in each direction, so that the
    /// device can keep it at half its size (a quarter of the memory) and draw the same.
    bool IsHalvedOn(float screenPixelsPerUnit) const;

    /// The order of a block's rows, as `Write` takes them.
    enum class Rows : std::uint8_t {
        Upwards,   ///< As v runs: row `y` of the texture takes the first row of the block.
        Downwards, ///< As a glyph's rows are made: row `y` of the texture takes the last row of the block.
    };
    /// Replaces a block of pixels. A one-byte texture that a device holds keeps no pixels of its own, only the blocks that
    /// the device has still to take.
    void Write(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block, Rows rows = Rows::Upwards);
    /// Clears every pixel, so that the whole picture is in memory from the start and no later `Write` touches a new
    /// page: for a texture that is filled bit by bit over a long game. The system gives the pages to another thread, so
    /// that the frame of the call does not wait for them; the first use of the pixels takes them up. A one-byte texture
    /// keeps its whole picture only on the device, which clears it there.
    void Clear();

private:
    friend class TextureCache;

    struct Decoding;
    /// Written while a device holds the texture, in rows as v runs.
    struct Block {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Bytes;
    };

    /// The file's pixels as the device takes them, at full or half size. They are handed over, so that they are in memory
    /// only once.
    std::optional<Bitmap> TakeDecoded(bool halved);
    bool IsBeingDecoded() const;
    /// Grows into room set aside whole, which is clear.
    using PixelBytes = std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>>;

    /// What `Write` has built up, once a `Clear` under way, and the pages being brought in, have ended.
    PixelBytes& Pixels();
    /// The pixels for `Write`, which does not wait for pages being brought in: it never moves them.
    PixelBytes& Built();
    /// Has the pages of the rows after those reached brought in on another thread, so that a frame that reaches them
    /// only copies its blocks.
    void BringInRowsAhead(int reachedRows);
    bool CanBeHalved() const { return width % 2 == 0 && height % 2 == 0 && width > 0 && height > 0; }
    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    /// Whether the device's copy is the pixels as written, so that they can be had back from it and need not be kept here
    /// too. Colours are multiplied by their alpha on the way.
    bool LeavesPixelsToDevice() const { return format == PixelFormat::Red; }

    std::uint64_t id;
    std::string name;
    int width;
    int height;
    PixelFormat format;
    int pixelsPerUnit = 1;
    std::filesystem::path file;
    std::unique_ptr<Decoding> decoding;
    PixelBytes pixels; ///< Through `Pixels()`.
    WorkResult<PixelBytes> clearing;
    WorkResult<void> bringingIn; ///< Ends before the room of the pixels goes.
    int rowsBroughtIn = 0;
    const TextureCache* device = nullptr; ///< The one that holds the pixels, if any.
    std::vector<Block> blocks;            ///< Written since the device last took them.
    std::uint64_t changes = 0;
    int changedRowsBegin = 0;
    int changedRowsEnd = 0;
};

} // namespace Quandrel::Engine

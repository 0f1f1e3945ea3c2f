/*
 * Reads PNG files into four-byte RGBA pixels and writes them back, through two paths into libpng.
 * The simple one keeps rows top first and alpha as the file has it. The one for the device streams
 * the rows, so that flipping, premultiplying and the optional halving happen as each row arrives.
 * When that path cannot set itself up, it loads the picture the simple way and applies the same
 * steps to the whole of it afterwards.
 */
#include "Engine/Graphics/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Quandrel::Engine {

namespace {

constexpr std::size_t Channels = 4;

void PremultiplyRow(std::uint8_t* pixel, std::size_t width) {
    for (const std::uint8_t* end = pixel + Channels * width; pixel < end; pixel += Channels) {
        // Adding 127 before the division rounds to the nearest value: a channel of 200 under an
        // alpha of 128 gives (25600 + 127) / 255 = 100. Opaque pixels leave the loop at once, as
        // they would not change.
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

/// The decoder's state. Its error handler jumps back into whichever of the functions below is running, so those hold
/// nothing that needs destroying.
struct PngReader {
    std::FILE* File = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;

    // Runs on every return from the loader, also when only some of the members were set; libpng
    // accepts null pointers here.
    ~PngReader() {
        png_destroy_read_struct(&Png, &Info, nullptr);
        if (File != nullptr) {
            std::fclose(File);
        }
    }
};

/// Reads the header and asks for four bytes a pixel. False for a damaged file, or an interlaced one, which cannot be
/// read a row at a time.
bool ReadHeader(PngReader& reader, png_uint_32& width, png_uint_32& height) {
    // Returns zero when first called; an error in any libpng call below comes back here with
    // another value.
    if (setjmp(png_jmpbuf(reader.Png)) != 0) {
        return false;
    }
    png_init_io(reader.Png, reader.File);
    png_read_info(reader.Png, reader.Info);
    if (png_get_interlace_type(reader.Png, reader.Info) != PNG_INTERLACE_NONE) {
        return false;
    }
    // Together these turn palette, grey, 16-bit and alpha-less pictures into 8-bit RGBA, with 255
    // where the file has no alpha.
    png_set_expand(reader.Png);
    png_set_strip_16(reader.Png);
    png_set_gray_to_rgb(reader.Png);
    png_set_add_alpha(reader.Png, 0xFF, PNG_FILLER_AFTER);
    // Without this the row size asked for below would still be that of the file's own format.
    png_read_update_info(reader.Png, reader.Info);
    width = png_get_image_width(reader.Png, reader.Info);
    height = png_get_image_height(reader.Png, reader.Info);
    // The row buffers are sized from this product, so a row of any other size must not get as far
    // as being read.
    return png_get_rowbytes(reader.Png, reader.Info) == Channels * width;
}

/// Fills `target` (of `height` rows, or half as many) from the bottom row up.
bool ReadRows(PngReader& reader, std::uint8_t* target, std::uint8_t* pair, png_uint_32 width, png_uint_32 height, bool halve) {
    // Set anew, since the jump target made in `ReadHeader` became invalid when that function
    // returned.
    if (setjmp(png_jmpbuf(reader.Png)) != 0) {
        return false;
    }
    const std::size_t rowBytes = Channels * width;
    if (!halve) {
        for (png_uint_32 y = 0; y < height; ++y) {
            std::uint8_t* row = target + rowBytes * (height - 1 - y);
            png_read_row(reader.Png, row, nullptr);
            PremultiplyRow(row, width);
        }
        return true;
    }

    // An odd last column or row is dropped: 5 by 5 pixels become 2 by 2.
    const std::size_t halfRowBytes = Channels * (width / 2);
    for (png_uint_32 y = 0; y < height / 2; ++y) {
        png_read_row(reader.Png, pair, nullptr);
        png_read_row(reader.Png, pair + rowBytes, nullptr);
        // Both rows lie end to end, so one call covers them. It comes before the averaging, so
        // that the colour of transparent pixels does not bleed into their neighbours.
        PremultiplyRow(pair, 2 * std::size_t{width});
        std::uint8_t* half = target + halfRowBytes * (height / 2 - 1 - y);
        const std::uint8_t* source = pair;
        // The inner loop moves `source` on by one pixel and this step by another, so each result
        // takes a block two pixels wide.
        for (std::size_t x = 0; x < width / 2; ++x, source += Channels) {
            for (std::size_t channel = 0; channel < Channels; ++channel, ++source) {
                *half++ = (source[0] + source[Channels] + source[rowBytes] + source[rowBytes + Channels] + 2) / 4;
            }
        }
    }
    return true;
}

} // namespace

// Compares only the two ends and decodes nothing between them. The literals hold zero bytes, so
// their lengths have to be given.
bool Bitmap::IsWholePng(std::string_view start, std::string_view end) {
    // The signature, then the header chunk's length and type; last, the empty end chunk with its checksum.
    constexpr std::string_view Opening("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", PngStartBytes);
    constexpr std::string_view Ending("\0\0\0\0IEND\xae\x42\x60\x82", PngEndBytes);
    return start.starts_with(Opening) && end.ends_with(Ending);
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    // The rows are decoded straight into place: an atlas is too large to be in memory twice.
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return std::nullopt;
    }

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(Channels * image.width * image.height)};
    // A row stride of 0 means rows packed without gaps, top row first.
    if (png_image_finish_read(&image, nullptr, bitmap.Bytes.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return bitmap;
}

// Writes the bytes as they stand, so a flipped or premultiplied picture is saved that way. Unlike
// loading, a failure throws.
void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Written a row at a time, so that saving a picture takes no second picture's worth of memory.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(Width),
                    .height = static_cast<png_uint_32>(Height),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, file.c_str(), 0, Bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error("Unable to write the picture '" + file.string() + "'.");
    }
}

// `x` must be below `Width`, as a larger one lands in a later row; only an index outside the whole
// buffer throws.
Color Bitmap::At(int x, int y) const {
    const auto channel = [&](std::size_t index) {
        return static_cast<float>(Bytes.at(Channels * (y * Width + x) + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::FlipRows() {
    const auto row = [&](int y) { return Bytes.data() + Channels * Width * y; };
    // The middle row of an odd height stays: of five rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < Height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(Height - 1 - y));
    }
}

std::optional<Bitmap> LoadPngForDevice(const std::filesystem::path& file, bool halve) {
    PngReader reader{.File = std::fopen(file.c_str(), "rb")};
    if (reader.File == nullptr) {
        return std::nullopt;
    }
    reader.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    reader.Info = reader.Png != nullptr ? png_create_info_struct(reader.Png) : nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // The fallback opens the file again by its path, so how far this reader got does not matter.
    if (reader.Info == nullptr || !ReadHeader(reader, width, height)) {
        std::optional<Bitmap> whole = Bitmap::LoadPng(file);
        if (whole) {
            whole->FlipRows();
            Premultiply(whole->Bytes);
        }
        return whole && halve ? whole->Halved() : whole;
    }

    // A picture one pixel wide or high keeps its size, as halving would leave nothing of it.
    halve &= width >= 2 && height >= 2;
    Bitmap bitmap{static_cast<int>(halve ? width / 2 : width), static_cast<int>(halve ? height / 2 : height), {}};
    bitmap.Bytes.resize(Channels * bitmap.Width * bitmap.Height);
    // Owned here and not in `ReadRows`, where a jump out of libpng would skip its destructor.
    std::vector<std::uint8_t> pair(halve ? 2 * Channels * width : 0);
    if (!ReadRows(reader, bitmap.Bytes.data(), pair.data(), width, height, halve)) {
        return std::nullopt;
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    const std::size_t rowBytes = Channels * Width;
    Bitmap half{Width / 2, Height / 2, {}};
    half.Bytes.resize(Channels * half.Width * half.Height);
    std::uint8_t* target = half.Bytes.data();
    for (int y = 0; y < half.Height; ++y) {
        // Found afresh for each row, which skips the odd last column.
        const std::uint8_t* source = &Bytes[2 * rowBytes * y];
        for (int x = 0; x < half.Width; ++x, source += Channels) {
            for (std::size_t channel = 0; channel < Channels; ++channel, ++source) {
                *target++ = (source[0] + source[Channels] + source[rowBytes] + source[rowBytes + Channels] + 2) / 4;
            }
        }
    }
    return half;
}

// Must run once per picture: a second pass would turn the 100 from a 200 at alpha 128 into 50.
void Premultiply(std::vector<std::uint8_t>& rgba) {
    PremultiplyRow(rgba.data(), rgba.size() / Channels);
}

} // namespace Quandrel::Engine

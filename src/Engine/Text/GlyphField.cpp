#include "Engine/Text/GlyphField.h"

#include <cstring>
#include <limits>

namespace Quandrel::Engine {

namespace {

/// Precedes each glyph's samples. The file is baked by the build that reads it, so it is in the machine's byte order.
struct EntryHeader {
    GlyphId Glyph;
    std::int16_t Left;
    std::int16_t Top;
    std::uint8_t Width;
    std::uint8_t Height;
    std::uint16_t Mark;
};

constexpr std::uint16_t EntryMark = 0x5DF1;

/// Whether the header can hold the field's place and size.
bool FitsHeader(const GlyphField& field) {
    const auto fits = [](int value, auto limit) {
        return value >= std::numeric_limits<decltype(limit)>::min() && value <= std::numeric_limits<decltype(limit)>::max();
    };
    return fits(field.Left, std::int16_t()) && fits(field.Top, std::int16_t()) && fits(field.Width, std::uint8_t()) &&
           fits(field.Height, std::uint8_t());
}

} // namespace

std::string WriteBakedGlyphs(const GlyphFields& fields) {
    std::string bytes;
    for (const auto& [glyph, field] : fields) {
        if (!FitsHeader(field)) {
            continue; // made on demand instead
        }
        const EntryHeader header{.Glyph = glyph,
                                 .Left = static_cast<std::int16_t>(field.Left),
                                 .Top = static_cast<std::int16_t>(field.Top),
                                 .Width = static_cast<std::uint8_t>(field.Width),
                                 .Height = static_cast<std::uint8_t>(field.Height),
                                 .Mark = EntryMark};
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
        bytes.append(field.Samples.begin(), field.Samples.end());
    }
    return bytes;
}

GlyphFields ReadBakedGlyphs(std::string_view bytes) {
    GlyphFields fields;
    while (bytes.size() >= sizeof(EntryHeader)) {
        EntryHeader header;
        std::memcpy(&header, bytes.data(), sizeof header);
        bytes.remove_prefix(sizeof header);

        const std::size_t count = std::size_t{header.Width} * header.Height;
        if (header.Mark != EntryMark || bytes.size() < count) {
            break;
        }

        const auto* samples = reinterpret_cast<const std::uint8_t*>(bytes.data());
        fields[header.Glyph] = {header.Left, header.Top, header.Width, header.Height, {samples, samples + count}};
        bytes.remove_prefix(count);
    }
    return fields;
}

} // namespace Quandrel::Engine

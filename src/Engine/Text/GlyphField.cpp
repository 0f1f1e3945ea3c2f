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

BakedGlyphIndex IndexBakedGlyphs(std::string_view bytes) {
    BakedGlyphIndex index;
    for (std::size_t offset = 0; bytes.size() - offset >= sizeof(EntryHeader);) {
        EntryHeader header;
        std::memcpy(&header, bytes.data() + offset, sizeof header);
        const std::size_t end = offset + sizeof header + std::size_t{header.Width} * header.Height;
        if (header.Mark != EntryMark || end > bytes.size()) {
            break;
        }
        index[header.Glyph] = offset;
        offset = end;
    }
    return index;
}

std::optional<GlyphField> ReadBakedGlyph(std::istream& file, std::size_t offset) {
    EntryHeader header;
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.Mark != EntryMark) {
        return std::nullopt;
    }

    GlyphField field{header.Left, header.Top, header.Width, header.Height,
                     std::vector<std::uint8_t>(std::size_t{header.Width} * header.Height)};
    if (!file.read(reinterpret_cast<char*>(field.Samples.data()), static_cast<std::streamsize>(field.Samples.size()))) {
        return std::nullopt;
    }
    return field;
}

} // namespace Quandrel::Engine

/*
 * Packs a font's glyph fields into one string of bytes and views them in place again. The bytes
 * are a table header, glyph and offset pairs in ascending glyph order, then the entries. A reader
 * makes an index from the table, asks it for a glyph's offset, and passes that offset with the
 * same bytes to `ViewBakedGlyph`. What does not fit or bears the wrong mark gives an empty index
 * or no view, not an error.
 */
#include "Engine/Text/GlyphField.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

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

/// Opens the file, and is followed by one place for each entry.
struct TableHeader {
    std::uint32_t Mark;
    std::uint32_t Count;
};

constexpr std::uint32_t TableMark = 0x5DF1'7AB1;

/// Whether the header can hold the field's place and size.
bool FitsHeader(const GlyphField& field) {
    // `limit` serves only for its type. A width of 256 is turned down here, where the cast to a
    // byte would make it 0.
    const auto fits = [](int value, auto limit) {
        return value >= std::numeric_limits<decltype(limit)>::min() && value <= std::numeric_limits<decltype(limit)>::max();
    };
    return fits(field.Left, std::int16_t()) && fits(field.Top, std::int16_t()) && fits(field.Width, std::uint8_t()) &&
           fits(field.Height, std::uint8_t());
}

} // namespace

std::string WriteBakedGlyphs(const GlyphFields& fields) {
    std::vector<std::pair<GlyphId, std::uint32_t>> places;
    std::string entries;
    for (const auto& [glyph, field] : fields) {
        if (!FitsHeader(field)) {
            continue; // made on demand instead
        }
        // Counted from the first entry for now: the table's length is unknown until every field
        // that does not fit has been left out.
        places.emplace_back(glyph, static_cast<std::uint32_t>(entries.size()));
        const EntryHeader header{.Glyph = glyph,
                                 .Left = static_cast<std::int16_t>(field.Left),
                                 .Top = static_cast<std::int16_t>(field.Top),
                                 .Width = static_cast<std::uint8_t>(field.Width),
                                 .Height = static_cast<std::uint8_t>(field.Height),
                                 .Mark = EntryMark};
        entries.append(reinterpret_cast<const char*>(&header), sizeof header);
        // No padding follows, so the next header may start at an odd address. The reader takes the
        // number of samples from width times height, which `Samples` must match.
        entries.append(field.Samples.begin(), field.Samples.end());
    }

    const auto append = [](std::string& bytes, const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::string bytes;
    append(bytes, TableHeader{.Mark = TableMark, .Count = static_cast<std::uint32_t>(places.size())});
    // With three places the table ends at 8 + 3 * 8 = 32, so the first entry, at 0 among the
    // entries, is written as 32.
    const auto tableEnd = static_cast<std::uint32_t>(sizeof(TableHeader) + places.size() * 2 * sizeof(std::uint32_t));
    for (const auto& [glyph, offset] : places) {
        append(bytes, glyph);
        append(bytes, tableEnd + offset);
    }
    return bytes + entries;
}

BakedGlyphIndex BakedGlyphIndex::Read(std::string_view bytes) {
    static_assert(sizeof(Place) == 2 * sizeof(std::uint32_t));
    BakedGlyphIndex index;
    TableHeader header{};
    if (bytes.size() < sizeof header) {
        return index;
    }
    std::memcpy(&header, bytes.data(), sizeof header);

    // The count is checked against what the file holds before anything is made of that size.
    if (header.Mark != TableMark || std::uint64_t{header.Count} * sizeof(Place) > bytes.size() - sizeof header) {
        return index;
    }
    index.places.resize(header.Count);
    std::memcpy(index.places.data(), bytes.data() + sizeof header, header.Count * sizeof(Place));
    // With `less_equal`, equal neighbours count as unsorted too: 3, 5, 5 is refused. `Find`
    // searches by halves and needs this order.
    if (!std::ranges::is_sorted(index.places, std::ranges::less_equal{}, &Place::Glyph)) {
        index.places.clear();
    }
    return index;
}

std::optional<std::size_t> BakedGlyphIndex::Find(GlyphId glyph) const {
    const auto found = std::ranges::lower_bound(places, glyph, {}, &Place::Glyph);
    return found != places.end() && found->Glyph == glyph ? std::optional<std::size_t>(found->Offset) : std::nullopt;
}

std::optional<GlyphFieldView> ViewBakedGlyph(std::string_view bytes, std::size_t offset) {
    EntryHeader header{};
    // The offset is compared first, since the subtraction would wrap round for one beyond the end.
    if (offset > bytes.size() || bytes.size() - offset < sizeof header) {
        return std::nullopt;
    }
    std::memcpy(&header, bytes.data() + offset, sizeof header);

    const std::size_t size = std::size_t{header.Width} * header.Height;
    if (header.Mark != EntryMark || bytes.size() - offset - sizeof header < size) {
        return std::nullopt;
    }
    const auto* samples = reinterpret_cast<const std::uint8_t*>(bytes.data() + offset + sizeof header);
    // The samples still lie in `bytes`, which must outlive the view.
    return GlyphFieldView{header.Left, header.Top, header.Width, header.Height, std::span(samples, size)};
}

} // namespace Quandrel::Engine

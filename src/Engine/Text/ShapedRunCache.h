#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Text/GlyphField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A glyph as the font wants it set among its neighbours. Lengths are in ems, y up from the pen position.
struct ShapedGlyph {
    GlyphId Id = 0;
    std::uint32_t Character = 0; ///< Index of the first character that it shows; 32 bits keep a font's room a quarter smaller.
    float Advance = 0;
    Vector2 Offset{};
    Vector2 InkMin{};
    Vector2 InkMax{};

    bool HasInk() const { return InkMax.x > InkMin.x; }
};

/// The runs that a typeface has shaped, for the screens that lay out the same texts again. Its room is set aside once, at
/// its bounds, with the first run, and it starts again when one is reached: a long game keeps adding runs (counters, clocks,
/// names), and kept one block each they would stay behind among the heap's short-lived blocks and leave it full of holes.
/// Of its 1.4 MB only what runs have reached is in memory: a home screen's texts take a few kilobytes, thirty matches about
/// a seventh of the main font's.
class ShapedRunCache {
public:
    static constexpr std::size_t MaxRuns = 4096;
    static constexpr std::size_t MaxCharacters = std::size_t{32} * 1024;
    static constexpr std::size_t MaxGlyphs = std::size_t{32} * 1024;

    /// Sets the room aside as the first `Add` would, so that the first run need not.
    void SetAside();
    /// Valid until the next `Add`.
    std::optional<std::span<const ShapedGlyph>> Find(std::u32string_view run) const;
    /// A run longer than the bounds is not kept.
    void Add(std::u32string_view run, std::span<const ShapedGlyph> shaped);

private:
    static constexpr std::uint32_t Unused = UINT32_MAX;

    struct Slot {
        std::uint32_t CharactersBegin = 0;
        std::uint32_t GlyphsBegin = Unused;
        std::uint16_t CharacterCount = 0;
        std::uint16_t GlyphCount = 0;

        bool IsUsed() const { return GlyphsBegin != Unused; }
    };
    static_assert(MaxCharacters <= UINT16_MAX && MaxGlyphs <= UINT16_MAX);

    /// The slot that holds the run, else the free one where it would go.
    std::size_t SlotOf(std::u32string_view run) const;
    std::u32string_view RunIn(const Slot& slot) const;
    void Clear();

    std::vector<Slot> slots; ///< Open addressing at half load at most, so a probe ends soon.
    std::vector<char32_t> characters;
    std::vector<ShapedGlyph> glyphs;
    std::size_t runs = 0;
};

} // namespace Quandrel::Engine

/*
 * Builds the glyphs of short runs of figures and signs from tables learnt beforehand. `Learn`
 * fills the tables through the shaper it is given, and `Compose` only reads them, so a run can be
 * composed only once learning has covered its characters and pairs. Both find a character by its
 * position in `Characters`.
 */
#include "Engine/Text/FigureRuns.h"

#include <algorithm>
#include <cstdint>

namespace Quandrel::Engine {

namespace {

bool SameShape(const ShapedGlyph& a, const ShapedGlyph& b) {
    return a.Id == b.Id && a.Advance == b.Advance && a.Offset == b.Offset;
}

} // namespace

std::size_t FigureRuns::IndexOf(char32_t character) {
    static constexpr std::array<std::uint8_t, 128> indices = [] {
        std::array<std::uint8_t, 128> table{};
        table.fill(NotAFigure);
        for (std::size_t index = 0; index < Count; ++index) {
            table[Characters[index]] = static_cast<std::uint8_t>(index);
        }
        return table;
    }();
    // The table covers codes below 128; anything higher is answered before it could index past the
    // end.
    return character < indices.size() ? indices[character] : NotAFigure;
}

void FigureRuns::Learn(const Shaper& shape) {
    for (std::size_t index = 0; index < Count; ++index) {
        const std::vector<ShapedGlyph> glyphs = shape(Characters.substr(index, 1));
        if (glyphs.size() == 1 && glyphs.front().Character == 0) {
            alone[index] = glyphs.front();
            shapedAlone.set(index);
        }
    }
    // Pairs wait until the first loop has ended, as each is compared with the glyphs of both its
    // characters alone.
    for (std::size_t first = 0; first < Count; ++first) {
        for (std::size_t second = 0; second < Count; ++second) {
            if (!shapedAlone[first] || !shapedAlone[second]) {
                continue;
            }
            const char32_t pair[] = {Characters[first], Characters[second]};
            const std::vector<ShapedGlyph> glyphs = shape({pair, 2});
            // With 21 characters, "1," has the bit 1 * 21 + 12 = 33. A pair that is kerned or
            // joined into one glyph leaves its bit unset.
            setAsAlone[first * Count + second] = glyphs.size() == 2 && glyphs[0].Character == 0 && glyphs[1].Character == 1 &&
                                                 SameShape(glyphs[0], alone[first]) && SameShape(glyphs[1], alone[second]);
        }
    }
}

std::optional<std::vector<ShapedGlyph>> FigureRuns::Compose(std::u32string_view run) const {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(run.size());
    std::size_t previous = NotAFigure;
    for (const char32_t character : run) {
        const std::size_t index = IndexOf(character);
        // The first character has no neighbour before it to check. An empty run never gets here
        // and gives an empty list, not none.
        if (index == NotAFigure || !shapedAlone[index] || (previous != NotAFigure && !setAsAlone[previous * Count + index])) {
            return std::nullopt;
        }
        ShapedGlyph& glyph = glyphs.emplace_back(alone[index]);
        // Each learnt glyph says character 0, so it is renumbered to its place in the run: the
        // third gets 2.
        glyph.Character = static_cast<std::uint32_t>(glyphs.size() - 1);
        previous = index;
    }
    return glyphs;
}

} // namespace Quandrel::Engine

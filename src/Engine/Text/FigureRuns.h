#pragma once

#include "Engine/Text/ShapedRunCache.h"

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// How a typeface sets the figures and signs of counts, scores, clocks, prices and multiples ("x1,300"): each alone, and which
/// of their pairs it sets as it sets the two alone. A count changes in each frame of its counting, a shop shows a price and
/// a multiple on each card, and a run of these characters whose every neighbour is set as if alone is put together from the
/// glyphs of its characters, as the shaper would give it, without asking it.
class FigureRuns {
public:
    static constexpr std::u32string_view Characters = U"0123456789+-,.:/% $xX";

    using Shaper = std::function<std::vector<ShapedGlyph>(std::u32string_view)>;
    /// Shapes each character and each pair of them once: some four hundred and fifty short runs, for a thread that prepares
    /// the typeface.
    void Learn(const Shaper& shape);

    /// The run's glyphs, unless nothing was learnt or the run holds another character or a pair that is set otherwise.
    std::optional<std::vector<ShapedGlyph>> Compose(std::u32string_view run) const;

private:
    static constexpr std::size_t Count = Characters.size();
    static constexpr std::size_t NotAFigure = Count;
    static std::size_t IndexOf(char32_t character);

    std::array<ShapedGlyph, Count> alone{};
    std::bitset<Count> shapedAlone;        ///< Those that the typeface shows with one glyph.
    std::bitset<Count * Count> setAsAlone; ///< The pair of indices `first * Count + second`.
};

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextLayout.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace Quandrel::Engine {

/// The texts shaped and laid out lately, shared by the graphics that show them: a screen makes the same labels each time it
/// is built, and a text's glyphs and their places depend on nothing but its characters, its settings and its rectangle.
/// Each kind keeps a thousand in fixed slots, a text in one of the few slots of its hash, where it takes the place of the
/// one used longest ago: a long game keeps making new texts (counters, clocks, names), and they should neither pile up nor
/// cost a search. The labels that the home screen, the shop and the season pass show again come to a few hundred, and as
/// many texts shown once (counts, prices, times) come between two visits, so that fewer slots would lose most of them
/// before they are shown again. Main thread only.
class RecentTexts {
public:
    static constexpr std::size_t Slots = 1024;

    /// Makes the slots on another thread, rather than in the frames that first shape, measure and lay out a text, which would
    /// otherwise write all their 560 KB. Whatever comes first takes them, waiting for them if need be. For the start of the
    /// game, before any text is shown; of no effect when called again.
    static void MakeSlotsMeanwhile();

    using Shaped = std::shared_ptr<const ShapedText>;
    using LaidOut = std::shared_ptr<const TextLayout>;

    /// As `ShapeText` gives it, from the runs made ahead if given. A text that has reported something missing is shaped anew
    /// each time, so that it is reported again wherever it is shown.
    static Shaped Shape(std::string_view text, const TextSettings& settings, const TextRuns* runs = nullptr);

    /// As `LayOutText` gives it, for glyphs that came from `Shape`.
    static LaidOut LayOut(const Shaped& glyphs, const TextSettings& settings, const Rect& rectangle);

    /// As `MeasureText` gives it, for glyphs that came from `Shape`.
    static Vector2 Measure(const Shaped& glyphs, const TextSettings& settings, float width);
};

} // namespace Quandrel::Engine

#include "Engine/Text/RecentTexts.h"

#include "Engine/Platform/ContentReport.h"
#include "Quandrel.Core/Async/Meanwhile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// A text may go in any slot of the set of its hash; the one used longest ago gives way. Sixteen to a set: a screen's few
/// hundred labels and as many texts shown once fill under half the slots, yet with four to a set about a fifth of the labels
/// had lost their glyphs or their layout to newer texts by the time they were shown again.
constexpr std::size_t SetSize = 16;

std::size_t Mixed(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2));
}

/// Every bit of a hash moved into the low ones, which choose the set. A set is chosen by what a text is, never by where it
/// lies, so that one run of the game finds and gives up the same texts as another.
std::size_t Spread(std::size_t hash) {
    std::uint64_t bits = hash;
    bits = (bits ^ (bits >> 33U)) * 0xFF51AFD7ED558CCDU;
    bits = (bits ^ (bits >> 33U)) * 0xC4CEB9FE1A85EC53U;
    return static_cast<std::size_t>(bits ^ (bits >> 33U));
}

std::size_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

/// Glyphs that are neither kept nor shown any longer take their layouts and sizes with them.
using Seen = std::weak_ptr<const ShapedText>;

bool IsSeen(const Seen& seen, const RecentTexts::Shaped& glyphs) {
    return !seen.expired() && !seen.owner_before(glyphs) && !glyphs.owner_before(seen);
}

/// What a slot holds, told by its hash and when it was last used, kept apart from the slots themselves so that looking
/// through a set reads four cache lines rather than a line of each slot.
struct Tag {
    std::size_t Hash = 0;
    std::uint64_t Used = 0; // 0 for a slot that holds nothing
};

struct ShapedSlot {
    std::string Text;
    TextSettings Settings;
    RecentTexts::Shaped Glyphs;
};

/// What was worked out from kept glyphs under some settings and a bound: a rectangle to lay them out in, a width to measure
/// them by.
template <typename Bound, typename Result>
struct FromGlyphsSlot {
    Seen Glyphs;
    TextSettings Settings;
    Bound Within{};
    Result Kept{};
};

/// A slot's layout, changed only while the slot alone holds it.
using KeptLayout = std::shared_ptr<TextLayout>;
using LaidOutSlot = FromGlyphsSlot<TextBox, KeptLayout>;
using MeasuredSlot = FromGlyphsSlot<float, Vector2>;

template <typename Slot>
struct Place {
    Slot& Held;
    Tag& Told;
    bool Found;
};

/// Whether glyphs laid out by one and by the other in the same area come to the same layout.
bool LaysOutAlike(const TextSettings& kept, TextSettings settings) {
    settings.Margin = kept.Margin;
    return kept == settings;
}

/// The slots of one kind and their tags, a set's tags side by side.
template <typename Slot>
struct SlotTable {
    alignas(64) std::array<Tag, RecentTexts::Slots> Tags{};
    std::array<Slot, RecentTexts::Slots> Held{};
    std::uint64_t Uses = 0;
};

/// Every kind's slots, some 560 KB: made at once, each slot written as it is made.
struct KeptSlots {
    SlotTable<ShapedSlot> Shaped;
    SlotTable<LaidOutSlot> LaidOut;
    SlotTable<MeasuredSlot> Measured;
};

WorkResult<std::unique_ptr<KeptSlots>>& SlotsBeingMade() {
    static WorkResult<std::unique_ptr<KeptSlots>> making;
    return making;
}

KeptSlots& AllSlots() {
    // Made with the first text, unless they were being made meanwhile; then that text waits for them if need be.
    static const std::unique_ptr<KeptSlots> kept =
        SlotsBeingMade().valid() ? SlotsBeingMade().get() : std::make_unique<KeptSlots>();
    return *kept;
}

template <typename Slot>
SlotTable<Slot>& SlotsOf() {
    KeptSlots& all = AllSlots();
    if constexpr (std::is_same_v<Slot, ShapedSlot>) {
        return all.Shaped;
    } else if constexpr (std::is_same_v<Slot, LaidOutSlot>) {
        return all.LaidOut;
    } else {
        return all.Measured;
    }
}

/// The slot that holds what `holds` looks for, else the one to fill with it.
template <typename Slot, typename Holds>
Place<Slot> SlotFor(std::size_t hash, const Holds& holds) {
    SlotTable<Slot>& slots = SlotsOf<Slot>();
    static_assert(RecentTexts::Slots % SetSize == 0);

    const std::size_t first = Spread(hash) % (RecentTexts::Slots / SetSize) * SetSize;
    const std::span<Tag, SetSize> set(&slots.Tags[first], SetSize);
    for (std::size_t way = 0; way < SetSize; ++way) {
        Tag& tag = set[way];
        if (tag.Used != 0 && tag.Hash == hash && holds(slots.Held[first + way])) {
            tag.Used = ++slots.Uses;
            return {slots.Held[first + way], tag, true};
        }
    }
    Tag& oldest = *std::ranges::min_element(set, {}, &Tag::Used);
    oldest.Used = ++slots.Uses;
    oldest.Hash = hash;
    return {slots.Held[first + static_cast<std::size_t>(&oldest - set.data())], oldest, false};
}

/// Works something out and keeps it in its slot, unless working it out reported something missing, which is then worked
/// out again wherever it is shown so that it is reported there too.
template <typename Slot, typename Work, typename Keep>
auto KeptUnlessReported(const Place<Slot>& place, const Work& work, const Keep& keep) {
    const std::size_t reportsBefore = ContentReport::MissingReports();
    auto made = work();
    if (ContentReport::MissingReports() == reportsBefore) {
        keep(place.Held, made);
    } else {
        place.Told.Used = 0;
    }
    return made;
}

/// Lays a text out anew in the storage of the layout that its slot gives up, when nothing else holds that one any longer.
KeptLayout LaidOutInPlaceOf(KeptLayout given, const ShapedText& glyphs, const TextSettings& settings, const Rect& rectangle) {
    if (given.use_count() != 1) {
        return std::make_shared<TextLayout>(LayOutText(glyphs, settings, rectangle));
    }
    *given = LayOutText(glyphs, settings, rectangle, std::move(*given));
    return given;
}

} // namespace

void RecentTexts::MakeSlotsMeanwhile() {
    static bool begun = false;
    if (!std::exchange(begun, true)) {
        SlotsBeingMade() = RunMeanwhile([] { return std::make_unique<KeptSlots>(); });
    }
}

RecentTexts::Shaped RecentTexts::Shape(std::string_view text, const TextSettings& settings, const TextRuns* runs) {
    const std::size_t hash = ShapingHash(text, settings);
    const Place<ShapedSlot> place = SlotFor<ShapedSlot>(
        hash, [&](const ShapedSlot& kept) { return kept.Text == text && ShapesAlike(kept.Settings, settings); });
    if (place.Found) {
        return place.Held.Glyphs;
    }

    return KeptUnlessReported(
        place, [&] { return std::make_shared<const ShapedText>(ShapeText(text, settings, runs)); },
        [&](ShapedSlot& kept, const Shaped& made) {
            kept.Text = text;
            kept.Settings = settings;
            kept.Glyphs = made;
        });
}

RecentTexts::LaidOut RecentTexts::LayOut(const Shaped& glyphs, const TextSettings& settings, const Rect& rectangle) {
    // Told by its area rather than by its rectangle and margin: a label cropped close to its text moves its margins out as
    // far as its sides come in, and its text stays where it was laid out.
    const TextBox area = TextArea(rectangle, settings.Margin);
    std::size_t hash = glyphs->Source;
    hash = Mixed(hash, Bits(area.Size().x));
    hash = Mixed(hash, Bits(area.Size().y));
    hash = Mixed(hash, Bits(settings.FontSize));
    const Place<LaidOutSlot> place = SlotFor<LaidOutSlot>(hash, [&](const LaidOutSlot& kept) {
        return IsSeen(kept.Glyphs, glyphs) && kept.Within == area && LaysOutAlike(kept.Settings, settings);
    });
    if (place.Found) {
        return place.Held.Kept;
    }

    // A line cut short may take an ellipsis that no font has.
    return KeptUnlessReported(
        place, [&] { return LaidOutInPlaceOf(std::move(place.Held.Kept), *glyphs, settings, rectangle); },
        [&](LaidOutSlot& kept, const KeptLayout& made) {
            kept.Glyphs = glyphs;
            kept.Settings = settings;
            kept.Within = area;
            kept.Kept = made;
        });
}

Vector2 RecentTexts::Measure(const Shaped& glyphs, const TextSettings& settings, float width) {
    std::size_t hash = glyphs->Source;
    hash = Mixed(hash, Bits(width));
    hash = Mixed(hash, Bits(settings.FontSize));
    const Place<MeasuredSlot> place = SlotFor<MeasuredSlot>(hash, [&](const MeasuredSlot& kept) {
        return IsSeen(kept.Glyphs, glyphs) && kept.Within == width && kept.Settings == settings;
    });
    MeasuredSlot& slot = place.Held;
    if (!place.Found) {
        // Measuring reports nothing: it shortens no line.
        slot.Glyphs = glyphs;
        slot.Settings = settings;
        slot.Within = width;
        slot.Kept = MeasureText(*glyphs, settings, width);
    }
    return slot.Kept;
}

} // namespace Quandrel::Engine

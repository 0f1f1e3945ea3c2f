/*
 * Keeps shaped runs in a hash table whose slots point into two shared arrays, one of characters
 * and one of glyphs. `Add` appends to both and notes where the run begins, and `Find` gives a view
 * into the glyphs. Runs are not removed singly, so the arrays have no gaps.
 */
#include "Engine/Text/ShapedRunCache.h"

#include <algorithm>
#include <functional>

namespace Quandrel::Engine {

std::optional<std::span<const ShapedGlyph>> ShapedRunCache::Find(std::u32string_view run) const {
    if (slots.empty()) {
        return std::nullopt;
    }
    const Slot& slot = slots[SlotOf(run)];
    if (!slot.IsUsed()) {
        return std::nullopt;
    }
    return std::span(glyphs).subspan(slot.GlyphsBegin, slot.GlyphCount);
}

void ShapedRunCache::Add(std::u32string_view run, std::span<const ShapedGlyph> shaped) {
    // Turned away before anything is cleared, as even an empty cache could not hold it.
    if (run.size() > MaxCharacters || shaped.size() > MaxGlyphs) {
        return;
    }
    if (slots.empty()) {
        // Set aside with the first run, as many a typeface is only asked whether it has a character.
        SetAside();
    } else if (runs >= MaxRuns || characters.size() + run.size() > MaxCharacters || glyphs.size() + shaped.size() > MaxGlyphs) {
        // Comes before the slot is sought, as it frees them all. With 32760 characters kept, a run
        // of 10 would make 32770, over 32768, so the cache is emptied first.
        Clear();
    }

    Slot& slot = slots[SlotOf(run)];
    if (slot.IsUsed()) {
        return;
    }
    slot = {.CharactersBegin = static_cast<std::uint32_t>(characters.size()),
            .GlyphsBegin = static_cast<std::uint32_t>(glyphs.size()),
            .CharacterCount = static_cast<std::uint16_t>(run.size()),
            .GlyphCount = static_cast<std::uint16_t>(shaped.size())};
    characters.insert(characters.end(), run.begin(), run.end());
    glyphs.insert(glyphs.end(), shaped.begin(), shaped.end());
    ++runs;
}

void ShapedRunCache::SetAside() {
    if (!slots.empty()) {
        return;
    }
    // Reserved, not written: a page of it comes into memory when runs first reach it.
    slots.resize(2 * MaxRuns);
    characters.reserve(MaxCharacters);
    glyphs.reserve(MaxGlyphs);
}

std::size_t ShapedRunCache::SlotOf(std::u32string_view run) const {
    // The 8192 slots are a power of two, so the mask wraps 8191 round to 0. At most 4096 are used,
    // so a free one ends the loop. The slots must be set aside before this is called.
    const std::size_t mask = slots.size() - 1;
    for (std::size_t index = std::hash<std::u32string_view>{}(run)&mask;; index = (index + 1) & mask) {
        const Slot& slot = slots[index];
        if (!slot.IsUsed() || RunIn(slot) == run) {
            return index;
        }
    }
}

std::u32string_view ShapedRunCache::RunIn(const Slot& slot) const {
    return {characters.data() + slot.CharactersBegin, slot.CharacterCount};
}

void ShapedRunCache::Clear() {
    std::ranges::fill(slots, Slot{});
    characters.clear();
    glyphs.clear();
    runs = 0;
}

} // namespace Quandrel::Engine

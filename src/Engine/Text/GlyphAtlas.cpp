/*
 * Packs the fields of glyphs into shared texture pages and remembers where each one stands. A
 * glyph asked for is looked up among its font's entries, then at the front of the queue of glyphs
 * placed ahead, and is written at the shelf's position only if neither has it. Placing ahead moves
 * the same shelf on, so each queued glyph keeps the position before it, to which taking back
 * returns.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Text/Font.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    // The first page has to exist before the material can take it as its texture.
    AddPage();
    textMaterial = Make<Material>(Shader::Find("Engine/Text"), "Text");
    textMaterial->SetMainTexture(pages.front());
}

const GlyphAtlas::Entry& GlyphAtlas::FindAnew(const Font& font, GlyphId glyph) {
    Entry& entry = EntriesOf(font).EntryOf(glyph);
    // `Find` looks only at the font asked about last, so a glyph of another font may turn out here
    // to have been added already.
    if (entry.Page) {
        return entry;
    }
    if (!ahead.empty() && ahead.front().Of == &font && ahead.front().Glyph == glyph) {
        entry = std::move(ahead.front().Placed);
        ahead.pop_front();
        return entry;
    }
    // With A, B and C placed ahead, drawing B first clears all three and writes B where A stood.
    TakeBackAhead(ahead.cbegin());
    entry = WriteNext(font, glyph);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::WriteNext(const Font& font, GlyphId glyph) {
    // A baked field goes from the font's file straight into the page.
    const std::optional<GlyphFieldView> baked = font.BakedFieldOf(glyph);
    // A field made now is a temporary that lives until `Add` has returned, so the view of it holds
    // throughout.
    return baked ? Add(*baked, font.SamplesPerEm()) : Add(GlyphFieldView::Of(font.FieldOf(glyph)), font.SamplesPerEm());
}

std::size_t GlyphAtlas::PlaceAhead(const ShapedText& text, Drawn when) {
    // The predicate does the placing, so the count is of the glyphs newly written.
    return std::ranges::count_if(text.Glyphs, [this, when](const TextGlyph& glyph) { return PlaceAhead(glyph, when); });
}

std::size_t GlyphAtlas::PlaceAhead(const TextLayout& text, Drawn when) {
    return std::ranges::count_if(text.Glyphs, [this, when](const PlacedGlyph& glyph) { return PlaceAhead(glyph.Glyph, when); });
}

bool GlyphAtlas::PlaceAhead(const TextGlyph& glyph, Drawn when) {
    const Font& font = *glyph.Font;
    const GlyphId id = glyph.Shape.Id;
    const auto isIt = [&font, id](const Ahead& each) { return each.Of == &font && each.Glyph == id; };
    if (!glyph.Shape.HasInk() || EntriesOf(font).Known(id)) {
        return false;
    }
    // Those placed for later give way, as they would to the first glyph drawn; those placed for the next frame before them
    // stay.
    if (when == Drawn::Next) {
        // The queue thus keeps all glyphs for the next frame in front of those for later.
        TakeBackAhead(std::ranges::find(ahead, Drawn::Later, &Ahead::When));
    }
    // Asked only after the taking back: a glyph that was placed for later may just have left the
    // queue and has to be placed again.
    if (std::ranges::any_of(ahead, isIt)) {
        return false;
    }
    // Its entry's block is made now too, so that drawing it only moves the entry there.
    EntriesOf(font).EntryOf(id);
    // Copied before `WriteNext` moves the shelf on, and possibly to a new page.
    const Shelf before = shelf;
    ahead.push_back({.Of = &font, .Glyph = id, .Placed = WriteNext(font, id), .Before = before, .When = when});
    return true;
}

void GlyphAtlas::TakeBackAhead(std::deque<Ahead>::const_iterator first) {
    if (first == ahead.end()) {
        return;
    }
    ++takeBacks;
    // Those on a page that one of them began are let go of with it.
    const Ref<Texture> kept = pages[first->Before.Pages - 1];
    std::vector<std::uint8_t> clear;
    for (const Ahead& each : std::ranges::subrange(first, ahead.cend())) {
        const Rect block = each.Placed.Uvs * PageSize; // whole texels, as placed
        const auto width = static_cast<int>(block.width);
        const auto height = static_cast<int>(block.height);
        // Glyphs without area wrote nothing, and those on later pages need no clearing, as the
        // resize below drops their pages.
        if (width > 0 && height > 0 && each.Placed.Page == kept) {
            clear.assign(std::size_t{1} * width * height, 0);
            each.Placed.Page->Write(static_cast<int>(block.x), static_cast<int>(block.y), width, height, clear);
        }
    }
    // `first` is read here for the last time, as the erase invalidates it.
    shelf = first->Before;
    pages.resize(shelf.Pages);
    ahead.erase(first, ahead.cend());
}

void GlyphAtlas::AddAsDrawn(const TextLayout& text) {
    for (const PlacedGlyph& glyph : text.Glyphs) {
        if (glyph.Glyph.Shape.HasInk()) {
            Find(*glyph.Glyph.Font, glyph.Glyph.Shape.Id);
        }
    }
}

// Looks the font up without `EntriesOf`, which would add it. A pointer to a glyph placed ahead
// holds only until that glyph is drawn or taken back, as either removes it from the queue.
const GlyphAtlas::Entry* GlyphAtlas::Standing(const Font& font, GlyphId glyph) const {
    const auto found = std::ranges::find(fonts, &font, &FontEntries::Of);
    if (const Entry* const known = found != fonts.end() ? found->Known(glyph) : nullptr) {
        return known;
    }
    const auto placed =
        std::ranges::find_if(ahead, [&font, glyph](const Ahead& each) { return each.Of == &font && each.Glyph == glyph; });
    return placed != ahead.end() ? &placed->Placed : nullptr;
}

bool GlyphAtlas::Holds(const Font& font, GlyphId glyph) const {
    const auto found = std::ranges::find(fonts, &font, &FontEntries::Of);
    return found != fonts.end() && found->Known(glyph) != nullptr;
}

GlyphAtlas::FontEntries& GlyphAtlas::EntriesOf(const Font& font) {
    if (lastFont < fonts.size() && fonts[lastFont].Of() == &font) {
        return fonts[lastFont];
    }
    const auto found = std::ranges::find(fonts, &font, &FontEntries::Of);
    // For a new font this is the index at which it is about to be appended: 3 when three are
    // known. Appending may move the others, so references to them do not outlast it.
    lastFont = static_cast<std::size_t>(found - fonts.begin());
    return found != fonts.end() ? *found : fonts.emplace_back(font);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphFieldView& field, int samplesPerEm) {
    // At 2020, a field 40 wide would end at 2060, past 2048, so it starts a new shelf on top of
    // the tallest field of this one. One ending at exactly 2048 still fits.
    if (shelf.Left + field.Width > PageSize) {
        shelf.Bottom += std::exchange(shelf.Height, 0);
        shelf.Left = 0;
    }
    if (shelf.Bottom + field.Height > PageSize) {
        AddPage();
    }

    // A field without height writes nothing, yet its entry gets a page below and so counts as
    // added.
    if (field.Height > 0) {
        pages.back()->Write(shelf.Left, shelf.Bottom, field.Width, field.Height, field.Samples, Texture::Rows::Downwards);
    }

    const auto block = [&field](int left, int bottom) {
        return Rect::Between({left, bottom}, {left + field.Width, bottom + field.Height});
    };
    // `Top` is measured upwards from the baseline: with a top of 30, a height of 40 and 50 samples
    // per em, the field spans -0.2 to 0.6 em. A left edge at texel 512 becomes 0.25 in `Uvs`.
    Entry entry{.Page = pages.back(),
                .Ems = block(field.Left, field.Top - field.Height) / static_cast<float>(samplesPerEm),
                .Uvs = block(shelf.Left, shelf.Bottom) / PageSize};
    shelf.Left += field.Width;
    shelf.Height = std::max(shelf.Height, field.Height);
    return entry;
}

void GlyphAtlas::AddPage() {
    // Whole in memory from the start: a page takes the glyphs of each new text well into a long game, and its memory should
    // not creep up meanwhile.
    pages.push_back(Make<Texture>("Glyphs", PageSize, PageSize, PixelFormat::Red));
    pages.back()->Clear();
    // Counted after the page is added; the other members return to zero, so the next glyph goes to
    // the page's corner.
    shelf = {.Pages = pages.size()};
}

} // namespace Quandrel::Engine

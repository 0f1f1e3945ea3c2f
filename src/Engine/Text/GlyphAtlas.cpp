#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Text/Font.h"

#include <algorithm>

namespace Quandrel::Engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    AddPage();
    textMaterial = Make<Material>(Shader::Find("Engine/Text"), "Text");
    textMaterial->SetMainTexture(pages.front());
}

const GlyphAtlas::Entry& GlyphAtlas::FindAnew(const Font& font, GlyphId glyph) {
    Entry& entry = EntriesOf(font).EntryOf(glyph);
    if (!entry.Page) {
        // A baked field goes from the font's file straight into the page.
        const std::optional<GlyphFieldView> baked = font.BakedFieldOf(glyph);
        entry = baked ? Add(*baked, font.SamplesPerEm()) : Add(GlyphFieldView::Of(font.FieldOf(glyph)), font.SamplesPerEm());
    }
    return entry;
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
    lastFont = static_cast<std::size_t>(found - fonts.begin());
    return found != fonts.end() ? *found : fonts.emplace_back(font);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphFieldView& field, int samplesPerEm) {
    if (shelfLeft + field.Width > PageSize) {
        shelfBottom += std::exchange(shelfHeight, 0);
        shelfLeft = 0;
    }
    if (shelfBottom + field.Height > PageSize) {
        AddPage();
    }

    if (field.Height > 0) {
        pages.back()->Write(shelfLeft, shelfBottom, field.Width, field.Height, field.Samples, Texture::Rows::Downwards);
    }

    const auto block = [&field](int left, int bottom) {
        return Rect::Between({left, bottom}, {left + field.Width, bottom + field.Height});
    };
    Entry entry{.Page = pages.back(),
                .Ems = block(field.Left, field.Top - field.Height) / static_cast<float>(samplesPerEm),
                .Uvs = block(shelfLeft, shelfBottom) / PageSize};
    shelfLeft += field.Width;
    shelfHeight = std::max(shelfHeight, field.Height);
    return entry;
}

void GlyphAtlas::AddPage() {
    // Whole in memory from the start: a page takes the glyphs of each new text well into a long game, and its memory should
    // not creep up meanwhile.
    pages.push_back(Make<Texture>("Glyphs", PageSize, PageSize, PixelFormat::Red));
    pages.back()->Clear();
    shelfLeft = 0;
    shelfBottom = 0;
    shelfHeight = 0;
}

} // namespace Quandrel::Engine

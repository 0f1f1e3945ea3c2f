#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Text/Font.h"

#include <algorithm>

namespace Quandrel::Engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, GlyphId glyph) {
    const std::pair key(&font, glyph);
    if (const auto known = entries.find(key); known != entries.end()) {
        return known->second;
    }
    return entries.emplace(key, Add(font.FieldOf(glyph), font.SamplesPerEm())).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphField& field, int samplesPerEm) {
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

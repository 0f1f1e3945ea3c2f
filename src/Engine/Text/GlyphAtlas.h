#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Rect.h"
#include "Engine/Text/GlyphBlocks.h"
#include "Engine/Text/GlyphField.h"

#include <cstddef>
#include <vector>

namespace Quandrel::Engine {

class Font;

/// The textures that hold every glyph drawn so far. All fonts share them, so that all text can share a draw call.
class GlyphAtlas {
public:
    static constexpr int PageSize = 2048;

    struct Entry {
        Ref<Texture> Page;
        Rect Ems; ///< What the field covers, from the pen position.
        Rect Uvs;
    };

    static GlyphAtlas& Shared();

    const Ref<Texture>& FirstPage() const { return pages.front(); }
    /// The text shader over the first page, which texts share unless one needs a material of its own: a screen makes hundreds.
    const Ref<Material>& TextMaterial() const { return textMaterial; }

    /// Adds the glyph when it is asked for the first time.
    const Entry& Find(const Font& font, GlyphId glyph) {
        if (lastFont < fonts.size() && fonts[lastFont].Of() == &font) {
            if (const Entry* const known = fonts[lastFont].Known(glyph)) {
                return *known;
            }
        }
        return FindAnew(font, glyph);
    }
    /// Whether the glyph has been added; asking adds nothing.
    bool Holds(const Font& font, GlyphId glyph) const;

private:
    GlyphAtlas();

    const Entry& FindAnew(const Font& font, GlyphId glyph);
    Entry Add(const GlyphFieldView& field, int samplesPerEm);
    void AddPage();

    /// The entries of a font's glyphs, made as their first glyph is drawn: a label's glyphs are looked up in every filling of
    /// its mesh.
    class FontEntries {
    public:
        explicit FontEntries(const Font& font) : font(&font) {}
        const Font* Of() const { return font; }
        /// The glyph's entry, if it has been added.
        const Entry* Known(GlyphId glyph) const {
            const Entry* const entry = entries.Find(glyph);
            return entry && entry->Page ? entry : nullptr;
        }
        /// Without a page until the glyph is added.
        Entry& EntryOf(GlyphId glyph) { return entries.At(glyph); }

    private:
        const Font* font;
        GlyphBlocks<Entry> entries;
    };

    FontEntries& EntriesOf(const Font& font);

    std::vector<Ref<Texture>> pages;
    Ref<Material> textMaterial;
    std::vector<FontEntries> fonts;
    std::size_t lastFont = 0; ///< Where the font last asked about is: a label asks about one font for all its glyphs.

    // Glyphs stand side by side on shelves, which are stacked from the bottom of the last page.
    int shelfLeft = 0;
    int shelfBottom = 0;
    int shelfHeight = 0;
};

} // namespace Quandrel::Engine

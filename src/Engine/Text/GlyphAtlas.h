#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Rect.h"
#include "Engine/Text/GlyphBlocks.h"
#include "Engine/Text/GlyphField.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace Quandrel::Engine {

class Font;

/// The textures that hold every glyph drawn so far. All fonts share them, so that all text can share a draw call. Glyphs
/// stand in the order in which they are first drawn, as where a glyph stands changes, by a bit here and there, what is
/// sampled of it.
class GlyphAtlas {
public:
    static constexpr int PageSize = 2048;

    struct Entry {
        Ref<Texture> Page;
        Rect Ems; ///< What the field covers, from the pen position.
        Rect Uvs;
    };

    static GlyphAtlas& Shared();
    /// Tests make atlases of their own; the game shares one.
    GlyphAtlas();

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
    /// Whether the glyph has been added; asking adds nothing. A glyph placed ahead is not added until it is drawn.
    bool Holds(const Font& font, GlyphId glyph) const;

    /// When a text whose glyphs are placed ahead is to be drawn.
    enum class Drawn : std::uint8_t {
        Later, ///< as a part that is hidden now is shown, after the texts placed before it
        Next,  ///< in the next frame, before the hidden parts whose glyphs were placed ahead
    };

    /// For a quiet frame before the one that first draws a text: writes the glyphs that it lacks, in the text's order, where
    /// they will stand if they are the next glyphs drawn, so that drawing them then only takes them up. A glyph drawn first
    /// that is not the next of those placed ahead takes all of them away again, as it stands where the first of them did,
    /// and they are added anew as they are drawn. A text drawn `Next` takes away first those placed for later, when one of
    /// them comes first: a hidden part may never be shown. Where a glyph stands depends only on the order in which glyphs
    /// are first drawn. Gives how many it placed.
    std::size_t PlaceAhead(const ShapedText& text, Drawn when = Drawn::Later);
    /// The same in the order in which a layout draws them, which shortening a text can change.
    std::size_t PlaceAhead(const TextLayout& text, Drawn when = Drawn::Later);

    /// Adds the glyphs of a text that the atlas lacks as drawing it does, in the order in which filling its quads asks for
    /// them: for a text filled ahead where its glyphs stand, as it is drawn.
    void AddAsDrawn(const TextLayout& text);
    /// Where a glyph stands, added or placed ahead, without adding it; none if it is neither.
    const Entry* Standing(const Font& font, GlyphId glyph) const;
    /// How many times glyphs placed ahead have been taken back: while it stays the same, every glyph placed ahead stands
    /// where it was placed, added since or not.
    std::uint64_t TakeBacks() const { return takeBacks; }

private:
    /// Where the next glyph goes: glyphs stand side by side on shelves, which are stacked from the bottom of the last page.
    struct Shelf {
        std::size_t Pages = 0;
        int Left = 0;
        int Bottom = 0;
        int Height = 0;
    };
    /// A glyph written ahead of its first drawing, and where the next glyph went before it.
    struct Ahead {
        const Font* Of = nullptr;
        GlyphId Glyph = 0;
        Entry Placed;
        Shelf Before;
        Drawn When = Drawn::Later;
    };

    const Entry& FindAnew(const Font& font, GlyphId glyph);
    bool PlaceAhead(const TextGlyph& glyph, Drawn when);
    /// Writes the glyph's field where the next glyph goes.
    Entry WriteNext(const Font& font, GlyphId glyph);
    Entry Add(const GlyphFieldView& field, int samplesPerEm);
    void AddPage();
    /// Clears what the glyphs placed ahead from `first` on wrote, as the room after the glyphs drawn is clear, and goes back
    /// to where `first` stands.
    void TakeBackAhead(std::deque<Ahead>::const_iterator first);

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
    Shelf shelf;
    std::deque<Ahead> ahead; ///< In the order placed, which is the order in which they are to be drawn.
    std::uint64_t takeBacks = 0;
};

} // namespace Quandrel::Engine

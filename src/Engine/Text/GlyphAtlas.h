#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Rect.h"
#include "Engine/Text/GlyphField.h"

#include <map>
#include <utility>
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

    /// Adds the glyph when it is asked for the first time.
    const Entry& Find(const Font& font, GlyphId glyph);

private:
    GlyphAtlas() { AddPage(); }

    Entry Add(const GlyphField& field, int samplesPerEm);
    void AddPage();

    std::vector<Ref<Texture>> pages;
    std::map<std::pair<const Font*, GlyphId>, Entry> entries;

    // Glyphs stand side by side on shelves, which are stacked from the bottom of the last page.
    int shelfLeft = 0;
    int shelfBottom = 0;
    int shelfHeight = 0;
};

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Rect.h"
#include "Engine/Text/GlyphField.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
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

    using Key = std::pair<const Font*, GlyphId>;
    /// Asked of every glyph of every label whose mesh is filled.
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Font*>{}(key.first) ^ (std::size_t{key.second} * 0x9E3779B97F4A7C15u);
        }
    };

    std::vector<Ref<Texture>> pages;
    std::unordered_map<Key, Entry, KeyHash> entries; ///< An entry stays where it is as others are added.

    // Glyphs stand side by side on shelves, which are stacked from the bottom of the last page.
    int shelfLeft = 0;
    int shelfBottom = 0;
    int shelfHeight = 0;
};

} // namespace Quandrel::Engine

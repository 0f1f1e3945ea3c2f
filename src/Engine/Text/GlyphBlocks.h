#pragma once

#include "Engine/Text/GlyphField.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Quandrel::Engine {

/// A value for each glyph of a font, kept in blocks of consecutive glyphs, each made as the first of its glyphs is asked for:
/// what is asked of every glyph of every text is then two reads away rather than a walk through a hash's nodes, and a font
/// of thousands of glyphs of which a game shows a few hundred keeps only their blocks. A value stays where it is as others
/// are added.
template <typename Value>
class GlyphBlocks {
public:
    /// Null until the glyph's block has been made.
    const Value* Find(GlyphId glyph) const {
        const std::size_t block = glyph / BlockSize;
        return block < blocks.size() && blocks[block] ? &(*blocks[block])[glyph % BlockSize] : nullptr;
    }

    /// A value made as its block is, value-initialised.
    Value& At(GlyphId glyph) {
        const std::size_t block = glyph / BlockSize;
        if (block >= blocks.size()) {
            blocks.resize(block + 1);
        }
        if (!blocks[block]) {
            blocks[block] = std::make_unique<Block>();
        }
        return (*blocks[block])[glyph % BlockSize];
    }

private:
    static constexpr std::size_t BlockSize = 64;
    using Block = std::array<Value, BlockSize>;

    std::vector<std::unique_ptr<Block>> blocks;
};

} // namespace Quandrel::Engine

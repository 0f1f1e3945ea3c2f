#pragma once

#include "Engine/Text/GlyphField.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

namespace Quandrel::Engine {

/// A value for each glyph of a font, kept in blocks of consecutive glyphs, each made as the first of its glyphs is asked for:
/// what is asked of every glyph of every text is then two reads away rather than a walk through a hash's nodes, and a font
/// of thousands of glyphs of which a game shows a few hundred keeps only their blocks. A value stays where it is as others
/// are added. A block is a few hundred bytes: a Japanese or Korean text's glyphs lie far apart, one or two to a block, and
/// a block that size is cut and cleared in a few instructions, where one of kilobytes went to the heap and was cleared byte
/// by byte.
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
    static constexpr std::size_t BlockBytes = 320;
    static constexpr std::size_t BlockSize = std::bit_floor(std::max(BlockBytes / sizeof(Value), std::size_t{1}));
    using Block = std::array<Value, BlockSize>;

    std::vector<std::unique_ptr<Block>> blocks;
};

} // namespace Quandrel::Engine

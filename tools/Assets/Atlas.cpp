#include "Assets/Atlas.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace Quandrel::Assets {

namespace {

constexpr int Margin = 2;

/// Room for both neighbours' extruded edges and a clear unit between them.
constexpr int Gap = 3;

/// In units: 4096 pixels, which every GPU that runs the game can take.
constexpr int LargestSide = 2048;

/// A width that leaves the packed rectangles roughly square.
int WidthFor(const std::vector<stbrp_rect>& rects) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += double(rect.w) * rect.h;
        widest = std::max(widest, int(rect.w));
    }
    return std::max(widest, std::min(int(std::sqrt(area) * 1.1), LargestSide - Margin));
}

} // namespace

std::string Atlas::File() const {
    if (Scale == 1) {
        return Texture + ".png";
    }
    return fmt::format("{}/{}@{}x.png", Texture, Path(Texture).filename().string(), Scale);
}

void Atlas::Pack() {
    double top = Margin;
    std::map<std::string, size_t> rectOfRecipe;
    std::vector<stbrp_rect> rects;
    for (const PackedSprite& sprite : Sprites) {
        if (sprite.IsPinned) {
            top = std::max(top, sprite.Rect.Bottom() + Gap);
        } else if (rectOfRecipe.emplace(sprite.Picture.Recipe, rects.size()).second) {
            rects.push_back({.w = sprite.Picture.Width + Gap, .h = sprite.Picture.Height + Gap});
        }
    }

    const int width = WidthFor(rects);
    std::vector<stbrp_node> nodes(width + 1);
    stbrp_context context{};
    stbrp_init_target(&context, width, LargestSide - int(top), nodes.data(), int(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));

    for (PackedSprite& sprite : Sprites) {
        if (!sprite.IsPinned) {
            const stbrp_rect& rect = rects[rectOfRecipe.at(sprite.Picture.Recipe)];
            if (!rect.was_packed) {
                throw SourceError(sprite.Picture.Place, fmt::format("{} has no room for '{}'", Name, sprite.Name));
            }
            sprite.Rect.X = Margin + rect.x;
            sprite.Rect.Y = top + rect.y;
        }

        // A sprite pinned to the corner is the whole texture, without a margin.
        const int margin = sprite.Rect.X == 0 && sprite.Rect.Y == 0 ? 0 : Margin;
        Width = std::max(Width, int(sprite.Rect.Right()) + margin);
        Height = std::max(Height, int(sprite.Rect.Bottom()) + margin);
    }
}

} // namespace Quandrel::Assets

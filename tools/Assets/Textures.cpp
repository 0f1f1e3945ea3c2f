#include "Assets/Textures.h"

#include "Assets/Manifests.h"
#include "Assets/Painting.h"

#include <fmt/format.h>

#include <map>
#include <string_view>

namespace Quandrel::Assets {

namespace {

/// Raise it when the same paintings are to give another file.
constexpr std::string_view Version = "texture 3";

/// In pixels.
constexpr int Extrusion = 2;

/// A painting and the pixel that its top left corner goes to.
struct Tile {
    Assets::Painting Painting;
    int Left;
    int Top;
};

std::string Compose(const Project& project, const std::vector<Tile>& tiles, int width, int height) {
    std::vector<Bitmap> bitmaps;
    bitmaps.reserve(tiles.size());
    for (const Tile& tile : tiles) {
        bitmaps.push_back(tile.Painting.Paint(project));
    }

    // Pinned sprites can lie closer than two extrusions, so the sprites themselves go in last.
    Bitmap texture(width, height);
    for (const int extrusion : {Extrusion, 0}) {
        for (size_t index = 0; index < tiles.size(); ++index) {
            texture.Paste(bitmaps[index], tiles[index].Left, tiles[index].Top, extrusion);
        }
    }
    return texture.ToPng();
}

void PlanTexture(const Project& project, const Atlas& atlas, Drawings& drawings, Plan& plan) {
    const int width = atlas.Width * atlas.Scale;
    const int height = atlas.Height * atlas.Scale;
    std::string layout = fmt::format("{}x{}", width, height);
    std::vector<Tile> tiles;

    for (const PackedSprite& sprite : atlas.Sprites) {
        const Tile& tile = tiles.emplace_back(Painting(sprite.Name, sprite.Picture, atlas.Scale, drawings),
                                              int(sprite.Rect.X) * atlas.Scale, int(sprite.Rect.Y) * atlas.Scale);
        layout += fmt::format(" {} {} {}", tile.Painting.Key(), tile.Left, tile.Top);

        if (!tile.Painting.Missing().empty()) {
            plan.Missing.push_back(fmt::format("{}{}{}: no drawing {}", atlas.Name, atlas.Name.empty() ? "" : ".", sprite.Name,
                                               fmt::join(tile.Painting.Missing(), ", ")));
        }
    }

    plan.Outputs.push_back({atlas.File(), Hash({Version, layout}), [&project, tiles = std::move(tiles), width, height] {
                                return Compose(project, tiles, width, height);
                            }});
}

} // namespace

void PlanTextures(const Project& project, Plan& plan) {
    Drawings drawings(project.Sources("Art"));
    const Manifests manifests = Manifests::Read(project.Sources("Atlases"));
    // The game knows a picture's size from this list, by the path that it asks for, without opening the picture's file.
    std::map<std::string, std::string> sizes;
    for (const Manifest& manifest : manifests.Files) {
        for (const Atlas& atlas : manifest.Atlases) {
            if (!atlas.Texture.empty()) {
                PlanTexture(project, atlas, drawings, plan);
                const std::string file = atlas.File();
                sizes.emplace(file.substr(0, file.size() - std::string_view(".png").size()),
                              fmt::format("{} {}", atlas.Width * atlas.Scale, atlas.Height * atlas.Scale));
            }
        }
    }
    std::string list;
    for (const auto& [path, size] : sizes) {
        list += fmt::format("{} {}\n", path, size);
    }
    plan.Add("Textures/Sizes.txt", std::move(list));
}

} // namespace Quandrel::Assets

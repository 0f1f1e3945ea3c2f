#pragma once

#include "Assets/Picture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// A named picture and its rectangle in the texture, in units.
struct PackedSprite {
    std::string Name;
    Assets::Picture Picture;
    Box Rect;

    /// The manifest gave the position, because code or a model relies on it.
    bool IsPinned = false;
};

/// A member that has no picture of its own: another name for a sprite, a set of three or nine, or a bare rectangle.
struct Member {
    Assets::Place Place;
    std::string Name;
    Words Parts;

    /// With one part, the piece of it that is meant; with none, the rectangle itself.
    std::optional<Box> Rect;
};

/// A member that picks a sprite by a key.
struct Lookup {
    Assets::Place Place;
    std::string Name;
    std::string KeyType;
    std::vector<std::pair<std::string, std::string>> Cases;
    std::string Fallback;
};

/// One texture and the descriptor class that names its sprites. Either can be absent.
struct Atlas {
    /// The name of the class; empty for a texture that is drawn whole.
    std::string Name;

    /// The texture's path as the texture library writes it; empty for a class without a texture.
    std::string Texture;

    /// Pixels per unit.
    int Scale = 2;
    int Width = 0;
    int Height = 0;

    Words Interfaces;
    std::vector<PackedSprite> Sprites;
    std::vector<Member> Members;
    std::vector<Lookup> Lookups;

    /// The texture's file below the resources folder.
    std::string File() const;

    /// Places the sprites that are not pinned and sets the texture's size. Sprites with one recipe share a rectangle.
    void Pack();
};

} // namespace Quandrel::Assets

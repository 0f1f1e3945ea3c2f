#pragma once

#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>

namespace Quandrel::Games {

/// Two caps and the piece that stretches between them, all equally high.
struct Image3PatchSprites {
    Sprite Left;
    Sprite Center;
    Sprite Right;

    static const Image3PatchSprites None;

    bool operator==(const Image3PatchSprites&) const = default;
};

inline const Image3PatchSprites Image3PatchSprites::None{};

/// Four corners, four edges and a centre.
struct Image9PatchSprites {
    Sprite BottomLeft, BottomCenter, BottomRight;
    Sprite MiddleLeft, MiddleCenter, MiddleRight;
    Sprite TopLeft, TopCenter, TopRight;

    bool operator==(const Image9PatchSprites&) const = default;
};

/// A centre picture and what fills the room beside it: without sides of its own, its outermost pixel columns.
struct ImagePillarboxSprites {
    std::optional<Sprite> Left;
    Sprite Center;
    std::optional<Sprite> Right;

    ImagePillarboxSprites(Sprite center) : Center(center) {}
    ImagePillarboxSprites(Sprite left, Sprite center, Sprite right) : Left(left), Center(center), Right(right) {}
};

} // namespace Quandrel::Games

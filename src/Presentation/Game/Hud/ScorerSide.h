#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

namespace Quandrel::Games::Vtx {

/// One player's half of the scorer. Its parts are laid out for player 1, on the left, and mirrored for player 2.
struct ScorerSide {
    int PlayerNum = 1;

    bool IsMirrored() const { return PlayerNum != 1; }
    float Direction() const { return IsMirrored() ? -1 : 1; }

    /// Takes player 1's anchor, pivot and offset.
    Layout Place(Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 offset = {}) const {
        return LayoutBuilder::Anchor(Mirror(anchor)).Pivot(Pivot::Custom(Mirror(pivot))).Offset(offset.x * Direction(), offset.y);
    }

private:
    Engine::Vector2 Mirror(Engine::Vector2 point) const { return {IsMirrored() ? 1 - point.x : point.x, point.y}; }
};

} // namespace Quandrel::Games::Vtx

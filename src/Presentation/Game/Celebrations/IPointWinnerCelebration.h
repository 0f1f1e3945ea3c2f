#pragma once

#include "Engine/Math/Vectors.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx {

/// What an arena does when player 1 wins a point in style, or the match.
class IPointWinnerCelebration : public virtual Object {
public:
    /// Starts from the beginning, even while an earlier run still plays.
    virtual void Animate(Engine::Vector3 ballPos, Engine::Vector3 ballVel) = 0;

    /// The umpire's wipe now covers the scene.
    virtual void ScreenWiped() {}
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Presentation/Bases/VtxProp.h"
#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// The way that the ball has come, as a string of faint balls.
class BallFlight final : public VtxProp {
public:
    static Ref<BallFlight> Create(const CreateArgs& args);

    /// Makes hidden balls until there are `count`, so that showing a way that many positions long makes none. A way grows
    /// by a position a step or two as the ball flies, so this makes a ball in a frame at most.
    void Reserve(std::size_t count);
    void Show(const std::vector<QdVector3>& positions);
    IPromise<> Hide();

private:
    void AddBall();

    Ref<QdMaterial> ballMat;
    std::vector<Ref<Prop>> balls;
};

} // namespace Quandrel::Games::Vtx

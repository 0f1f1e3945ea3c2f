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

    void Show(const std::vector<QdVector3>& positions);
    IPromise<> Hide();

private:
    void AddBall();

    Ref<QdMaterial> ballMat;
    std::vector<Ref<Prop>> balls;
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Presentation/Game/Scene/SpriteQuad.h"

#include <array>

namespace Quandrel::Games::Vtx {

/// Marks the toss: a streak under the ball, and dots that pop where it has passed.
class BallServeEffect final : public VtxProp {
public:
    static Ref<BallServeEffect> Create(const CreateArgs& args);

    void Tossed();

    /// From 0 to 1 over the toss.
    void UpdateProgress(float progress);

private:
    struct Dot {
        Ref<SpriteQuad> Picture;
        Engine::Vector3 FixedPos{};
        bool Animating = false;
    };

    void Build();
    void OnLateFrame(float deltaTime) override;
    IPromise<> AnimateIn(Ref<SpriteQuad> dot);

    Ref<SpriteQuad> streak;
    std::array<Dot, 5> dots;
};

} // namespace Quandrel::Games::Vtx

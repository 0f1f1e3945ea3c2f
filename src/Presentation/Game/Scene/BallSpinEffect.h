#pragma once

#include "Presentation/Bases/VtxProp.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games::Vtx {

/// A rolling cloud over a ball with heavy topspin, or under one with backspin. It lasts until the ball has bounced so often.
class BallSpinEffect final : public VtxProp {
public:
    static Ref<BallSpinEffect> Create(const CreateArgs& args);

    void BallHit_WithTopspin(int threshold) { EnableSpin(threshold, 0, 0.04f, 1); }
    void BallHit_WithBackspin(int threshold) { EnableSpin(threshold, 180, 0.03f, 0.5f); }
    void BallHitTable(int bounceNum);

private:
    void Build();
    void EnableSpin(int threshold, float roll, float delta, float alpha);
    void OnLateFrame(float deltaTime) override;

    Ref<QdMaterial> matCloud;
    int bounceThreshold = 0;
    float rotation = 0;
    float rotDelta = 0; ///< Texture heights a frame.
};

} // namespace Quandrel::Games::Vtx

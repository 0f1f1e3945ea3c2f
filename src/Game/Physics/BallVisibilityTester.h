#pragma once

#include "Quandrel.Core/Math/QdMatrix4x4.h"
#include "Quandrel.Core/Math/QdQuaternion.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// Tells whether the ball would be on screen through the match camera placed at a player's eyes.
class BallVisibilityTester {
public:
    // Fractions of the viewport by which it is widened on each side.
    static inline float ToleranceX = 0.05f;
    static inline float ToleranceY = 0.05f;

    explicit BallVisibilityTester(const QdMatrix4x4& projectionMatrix) : projectionMatrix(projectionMatrix) {}

    bool IsBallVisible(QdVector3 ballPos, QdVector3 playerPos, QdQuaternion playerRot) const;

    /// Points ahead of the player get a negative z.
    static QdVector3 Step1_WorldToViewSpace(QdVector3 playerPos, QdQuaternion playerRot, QdVector3 ballPos);
    QdVector3 Step2_ViewSpaceToClipSpace(QdVector3 viewPos) const;
    static QdVector3 Step3_ClipSpaceToViewport(QdVector3 clipPos);

private:
    QdMatrix4x4 projectionMatrix;
};

} // namespace Quandrel::Games::Vtx::Game

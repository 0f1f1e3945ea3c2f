/*
 * Carries the ball through the player's view space and the projection into viewport coordinates,
 * where 0 to 1 is on screen, and compares it with that range widened by the tolerances.
 */
#include "Game/Physics/BallVisibilityTester.h"

namespace Quandrel::Games::Vtx::Game {

bool BallVisibilityTester::IsBallVisible(QdVector3 ballPos, QdVector3 playerPos, QdQuaternion playerRot) const {
    const QdVector3 view = Step1_WorldToViewSpace(playerPos, playerRot, ballPos);
    const QdVector3 viewport = Step3_ClipSpaceToViewport(Step2_ViewSpaceToClipSpace(view));

    const bool withinX = -ToleranceX < viewport.x && viewport.x < 1 + ToleranceX;
    const bool withinY = -ToleranceY < viewport.y && viewport.y < 1 + ToleranceY;
    // Depth is tested apart, since a perspective projection can also bring a point behind the
    // player into the viewport range.
    return withinX && withinY && view.z <= 0;
}

QdVector3 BallVisibilityTester::Step1_WorldToViewSpace(QdVector3 playerPos, QdQuaternion playerRot, QdVector3 ballPos) {
    // The right-hand factor acts first: the eyes must move to the origin before the turn is
    // undone.
    const QdMatrix4x4 toPlayerFrame =
        QdMatrix4x4::Rotate(QdQuaternion::Inverse(playerRot)) * QdMatrix4x4::Translate(playerPos * -1.0f);
    const QdVector3 local = toPlayerFrame.MultiplyPoint(ballPos);
    return local.SetZ(-local.z);
}

QdVector3 BallVisibilityTester::Step2_ViewSpaceToClipSpace(QdVector3 viewPos) const {
    return projectionMatrix.MultiplyPoint(viewPos);
}

QdVector3 BallVisibilityTester::Step3_ClipSpaceToViewport(QdVector3 clipPos) {
    // With `ToleranceX` at 0.05, a clip x of 1.08 becomes 1.04 and counts as visible, while 1.12
    // becomes 1.06 and does not.
    return {clipPos.x * 0.5f + 0.5f, clipPos.y * 0.5f + 0.5f, clipPos.z};
}

} // namespace Quandrel::Games::Vtx::Game

/*
 * Switches the camera rig between scripted flights and the position the match dictates, with
 * underExplicitControl deciding whether ExplicitPosition has an effect.
 */
#include "Presentation/Game/Scene/Player1Viewpoint.h"

#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"

namespace Quandrel::Games::Vtx {

void Player1Viewpoint::TakeExplicitControl() {
    underExplicitControl = true;
    cameraRig->DestroyAllTweens();
    cameraRig->DestroyAllWaits();
    cameraRig->SetWorldRotEuler({0, 0, 0}); // in case that has cut a shake short
}

void Player1Viewpoint::ExplicitPosition(const Game::PlayerTransform& transform) {
    if (underExplicitControl) {
        cameraRig->SetWorldPos(ToEngine(transform.Position));
        // The yaw goes to the camera and not the rig, whose rotation belongs to Shake.
        cameraRig->Camera()->SetLocalRotEuler({0, transform.RotationD, 0});
    }
}

// Control does not return when the flight ends; TakeExplicitControl has to be called again.
IPromise<> Player1Viewpoint::MoveTo(float time, Engine::Vector3 position, Ease::Function easing) {
    underExplicitControl = false;
    return cameraRig->MoveTo(time, PropAxes::Of(position), {.Easing = easing});
}

} // namespace Quandrel::Games::Vtx

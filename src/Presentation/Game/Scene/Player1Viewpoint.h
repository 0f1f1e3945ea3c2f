#pragma once

#include "Game/Physics/PhysicalPlayer.h"
#include "Presentation/Game/Scene/MatchCamera.h"

namespace Quandrel::Games::Vtx {

/// Moves the camera: along a flight of its own, or wherever the match puts player 1.
class Player1Viewpoint final : public virtual Object {
public:
    explicit Player1Viewpoint(Ref<MatchCameraRig> cameraRig) : cameraRig(std::move(cameraRig)) {}

    void TakeExplicitControl();

    /// Ignored during a flight.
    void ExplicitPosition(const Game::PlayerTransform& transform);

    IPromise<> MoveTo(float time, Engine::Vector3 position, Ease::Function easing);

private:
    Ref<MatchCameraRig> cameraRig;
    bool underExplicitControl = false;
};

} // namespace Quandrel::Games::Vtx

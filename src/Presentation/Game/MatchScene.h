#pragma once

#include "Presentation/Game/Scene/Arena.h"
#include "Presentation/Game/Scene/Ball.h"
#include "Presentation/Game/Scene/Player1Viewpoint.h"
#include "Presentation/Game/Scene/Player2VisualRepresentation.h"
#include "Presentation/Game/Scene/ShotIndicator.h"
#include "Presentation/Game/Scene/TableMarkers.h"

namespace Quandrel::Games::Vtx {

/// The world in which a match is played. It is made in two halves, each in a frame of its own.
struct MatchScene {
    /// The camera and the arena.
    static MatchScene Create(const Ref<IScope>& scope, const Ref<IPropContainer>& parent, ArenaId arenaId);

    /// The ball, the opponent and the signs of the shots, seen by the camera.
    void AddPlay(const Ref<IPropContainer>& parent, const std::string& opponentName);

    Ref<BallTableContactMarkers> ContactMarkers;
    Ref<MatchCameraRig> CameraRig;
    Ref<Vtx::Arena> Arena;
    Ref<Player1Viewpoint> Viewpoint;
    Ref<Vtx::Ball> Ball;
    Ref<Player2VisualRepresentation> Opponent;
    Ref<ShotIndicator> P1ShotIndicator;
    Ref<ShotIndicator> P2ShotIndicator;
    Ref<ShortBallIndicator> NearShortBallIndicator;
    Ref<ShortBallIndicator> FarShortBallIndicator;
};

} // namespace Quandrel::Games::Vtx

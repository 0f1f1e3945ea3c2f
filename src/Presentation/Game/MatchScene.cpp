/*
 * Places the props of a match in the world, with the camera rig as the piece that the others refer
 * to. Create makes the rig before the viewpoint and the arena, which are connected to it; AddPlay
 * points the ball and the shot indicators at its camera. AddPlay reads CameraRig without a check,
 * so it needs a scene that Create has returned.
 */
#include "Presentation/Game/MatchScene.h"

#include "Game/Consts.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"

namespace Quandrel::Games::Vtx {

MatchScene MatchScene::Create(const Ref<IScope>& scope, const Ref<IPropContainer>& parent, ArenaId arenaId) {
    MatchScene scene;
    scene.ContactMarkers = Make<BallTableContactMarkers>(parent, 1);

    scene.CameraRig = MatchCameraRig::Create({.Prop = {.Parent = parent, .WorldPos = {1, 1.7f, -4}},
                                              .BackgroundColor = VtxColors::Arena_BackdropFill(arenaId),
                                              .AddAudioListener = true});
    const Ref<MatchCamera>& camera = scene.CameraRig->Camera();
    scene.Viewpoint = Make<Player1Viewpoint>(scene.CameraRig);

    scene.Arena = Make<Vtx::Arena>(scope, parent, arenaId);
    // The camera follows the arena's lighting through this event, so both must exist by now.
    scene.Arena->LightingChanged().Add(scope, {camera, &MatchCamera::LightingChanged});
    return scene;
}

void MatchScene::AddPlay(const Ref<IPropContainer>& parent, const std::string& opponentName) {
    const Ref<MatchCamera>& camera = CameraRig->Camera();
    Ball = Vtx::Ball::Create(
        {.Prop = {.Name = "Ball", .Parent = parent, .WorldPos = ToEngine(Game::Consts::BallServePos)}, .LookAtTarget = camera});
    // Render queues are set relative to the ball's, which fixes the drawing order: if the ball had
    // 3000, the opponent would have 2998, player 2's indicator 2999 and player 1's 3001.
    Opponent = Player2VisualRepresentation::Create(
        {.Prop = {.Name = "Player2", .Parent = parent}, .PlayerName = opponentName, .RenderQueue = Vtx::Ball::RenderQueue - 2});

    P1ShotIndicator = ShotIndicator::Create({.Prop = {.Name = "p1ShotIndicator", .Parent = parent},
                                             .TargetTrans = camera,
                                             .GeneralScale = 0.002f,
                                             .RenderQueue = Vtx::Ball::RenderQueue + 1});
    P2ShotIndicator = ShotIndicator::Create({.Prop = {.Name = "p2ShotIndicator", .Parent = parent},
                                             .TargetTrans = camera,
                                             .GeneralScale = 0.003f,
                                             .LobScale = 0.0015f,
                                             .RenderQueue = Vtx::Ball::RenderQueue - 1});

    // The camera starts at z -4, so the negative PosZ lies on player 1's side of the table and the
    // positive one on player 2's.
    NearShortBallIndicator = ShortBallIndicator::Create(
        {.Prop = {.Name = "nearShortBallIndicator", .Parent = parent}, .Height = 0.015f, .MaxAlpha = 0.5f, .PosZ = -1.3f});
    FarShortBallIndicator = ShortBallIndicator::Create(
        {.Prop = {.Name = "farShortBallIndicator", .Parent = parent}, .Height = 0.01f, .MaxAlpha = 0.8f, .PosZ = 1.115f});
}

} // namespace Quandrel::Games::Vtx

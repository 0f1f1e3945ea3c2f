#pragma once

#include "Game/Shots/Shot.h"
#include "Presentation/Game/Hud/MatchCommentary.h"

namespace Quandrel::Games::Vtx {

/// Shows a commentary beside the ball, with the meter and the emphasis that suit the shot.
namespace ShotRemarks {

void ShowServe(MatchCommentary& display, const Commentary& commentary, const Game::ServeShot& shot, int playerNum,
               Engine::Vector3 ballPos);
void ShowReturn(MatchCommentary& display, const Commentary& commentary, const Game::ReturnShot& shot, int playerNum,
                Engine::Vector3 ballPos);

/// Throws for the type `None`.
ShotQualityMode GetShotQualityMode(Game::ShotType type);

} // namespace ShotRemarks

} // namespace Quandrel::Games::Vtx

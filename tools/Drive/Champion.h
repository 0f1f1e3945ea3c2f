#pragma once

#include "Drive/HeadlessGame.h"
#include "Presentation/Game/MatchView.h"
#include "Presentation/Tutorial/Script/TutorialMatchController.h"

#include <string>

namespace Quandrel::Games::Vtx::Drive {

/// Null when no match or tutorial is on the screen.
Ref<MatchView> VisibleMatchView();

/// Watches the ball and taps the shot buttons, as a flawless player would.
class Champion {
public:
    Champion(HeadlessGame& game, const Ref<Game::MatchControllerBase>& match);

    /// A tap lands in the next frame, before the ball moves on.
    void LookAndTap();

private:
    std::string ChooseButton() const;
    bool TryPress(const std::string& button);
    void Tap(Engine::Vector2 point);

    HeadlessGame& game;
    const Game::PlayerController& player;
    Ref<TutorialMatchController> tutorial;
    int frames = 0;
};

} // namespace Quandrel::Games::Vtx::Drive

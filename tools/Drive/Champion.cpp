/*
 * Plays a match through its screen: each look reads the player's state, chooses a button by it and
 * posts touches to the game's input, as a finger would. The tutorial pointer is null in other
 * matches, which turns off the idle taps and the pause check.
 */
#include "Drive/Champion.h"

#include "Drive/ControlTree.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// Clear of every button, for tapping the coach's speeches away.
constexpr Engine::Vector2 EmptySpot{195, 400};
constexpr int FramesBetweenIdleTaps = 30;

} // namespace

Ref<MatchView> VisibleMatchView() {
    const std::vector<VisibleControl> views = VisibleControlsNamed("MatchView");
    return views.empty() ? nullptr : views.front().Object->GetComponent<MatchView>();
}

Champion::Champion(HeadlessGame& game, const Ref<Game::MatchControllerBase>& match)
    : game(game), player(match->P1Controller()), tutorial(match.As<TutorialMatchController>()) {}

void Champion::LookAndTap() {
    const bool isPaused = tutorial && tutorial->IsSimulationPaused();
    // Frames are counted only in a tutorial. Calls 30, 60 and so on tap the empty spot and press
    // no button, even at perfect timing.
    if (tutorial && ++frames % FramesBetweenIdleTaps == 0) {
        Tap(EmptySpot);
    } else if (isPaused || player.CurrentTiming() == Game::ShotTiming::Perfect) {
        // The tutorial may have covered the button of choice.
        TryPress(ChooseButton()) || TryPress("btnBackspin");
    }
}

std::string Champion::ChooseButton() const {
    const Game::ReturnShotGuidance& guidance = player.IncomingGuidance();
    // A boost goes before the guided mode, but on a return only if the guidance allows it.
    if (player.IsBoostAvailable() && (player.IsServing() || guidance.IsBoostPossible)) {
        return "btnBoost";
    }
    return guidance.Mode == Game::ShotMode::Backspin ? "btnBackspin" : "btnAttack";
}

// Taps the first tappable match and stops; false lets the caller fall back on another button.
bool Champion::TryPress(const std::string& button) {
    for (const VisibleControl& bevel : VisibleControlsNamed(button + "/imgBevel")) {
        if (bevel.IsTappable()) {
            Tap(bevel.Rect.Center());
            return true;
        }
    }
    return false;
}

void Champion::Tap(Engine::Vector2 point) {
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
        game.Runtime().Input().Post(Engine::Touch{phase, ToScreenPoint(point)});
    }
}

} // namespace Quandrel::Games::Vtx::Drive

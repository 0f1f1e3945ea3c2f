#include "Drive/Command.h"
#include "Drive/ControlTree.h"
#include "Presentation/Game/MatchView.h"
#include "Presentation/Tutorial/Script/TutorialMatchController.h"

#include <optional>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Game::ShotMode;

constexpr double LongestMatch = 30 * 60;
constexpr double LeavingPatience = 10;

/// Clear of every button, for tapping the coach's speeches away.
constexpr Engine::Vector2 EmptySpot{195, 400};
constexpr int FramesBetweenIdleTaps = 30;

Ref<MatchView> AwaitMatchView(HeadlessGame& game) {
    std::vector<VisibleControl> views;
    if (!game.RunUntil([&] { return !(views = VisibleControlsNamed("MatchView")).empty(); }, LeavingPatience)) {
        throw DriveException("No match is being played on '{}'.", game.TopScreen());
    }
    return views.front().Object->GetComponent<MatchView>();
}

/// Watches the ball and taps the shot buttons, as a flawless player would.
class Champion {
public:
    Champion(HeadlessGame& game, const Ref<Game::MatchControllerBase>& match)
        : game(game), player(match->P1Controller()), tutorial(match.As<TutorialMatchController>()) {}

    /// A tap lands in the next frame, before the ball moves on.
    void LookAndTap() {
        const bool isPaused = tutorial && tutorial->IsSimulationPaused();
        if (tutorial && ++frames % FramesBetweenIdleTaps == 0) {
            Tap(EmptySpot);
        } else if (isPaused || player.CurrentTiming() == Game::ShotTiming::Perfect) {
            // The tutorial may have covered the button of choice.
            TryPress(ChooseButton()) || TryPress("btnBackspin");
        }
    }

private:
    std::string ChooseButton() const {
        const Game::ReturnShotGuidance& guidance = player.IncomingGuidance();
        if (player.IsBoostAvailable() && (player.IsServing() || guidance.IsBoostPossible)) {
            return "btnBoost";
        }
        return guidance.Mode == ShotMode::Backspin ? "btnBackspin" : "btnAttack";
    }

    bool TryPress(const std::string& button) {
        for (const VisibleControl& bevel : VisibleControlsNamed(button + "/imgBevel")) {
            if (bevel.IsTappable()) {
                Tap(bevel.Rect.Center());
                return true;
            }
        }
        return false;
    }

    void Tap(Engine::Vector2 point) {
        for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            game.Runtime().Input().Post(Engine::Touch{phase, ToScreenPoint(point)});
        }
    }

    HeadlessGame& game;
    const Game::PlayerController& player;
    Ref<TutorialMatchController> tutorial;
    int frames = 0;
};

const Command PlayCommand("play", [](HeadlessGame& game, Arguments& arguments, Json& answer) {
    const std::string goal = arguments.Word();
    if (goal != "win" && goal != "lose") {
        throw DriveException("The goal is 'win' or 'lose'.");
    }
    const std::optional<double> stopAfter = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Seconds());

    const Ref<MatchView> view = AwaitMatchView(game);
    const Ref<Game::MatchControllerBase> match = view->Controller();
    std::optional<Game::MatchStats> outcome;
    const LocalScope playing;
    if (const auto realMatch = match.As<Game::MatchController>()) {
        realMatch->MatchComplete().Add(playing, [&](const Game::MatchSummary& summary) { outcome = summary.Stats; });
    }

    Champion champion(game, match);
    for (int frame = 0; !outcome && !view->IsDisposed(); ++frame) {
        if (frame >= stopAfter.value_or(LongestMatch) * HeadlessGame::FramesPerSecond) {
            if (stopAfter) {
                return;
            }
            throw DriveException("The match has not ended after {} s.", LongestMatch);
        }
        if (goal == "win") {
            champion.LookAndTap();
        }
        game.Step();
    }

    if (outcome) {
        const std::string score = fmt::format("{}-{}", outcome->Player1.PointsScored, outcome->Player2.PointsScored);
        if ((outcome->WinnerPlayerNum() == 1) != (goal == "win")) {
            throw DriveException("The match ended {}.", score);
        }
        answer.Set("score", score);
    }
    game.RunUntil([&] { return view->IsDisposed(); }, LeavingPatience);
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

/*
 * Plays the match on the screen to a wanted result. It waits for a match view, subscribes to the
 * end of the match and steps the game frame by frame, with the champion tapping if the goal is to
 * win. The loop ends with an outcome, a disposed view or a time limit.
 */
#include "Drive/Champion.h"
#include "Drive/Command.h"
#include "Presentation/Game/MatchView.h"

#include <optional>

namespace Quandrel::Games::Vtx::Drive {

namespace {

constexpr double LongestMatch = 30 * 60;
constexpr double LeavingPatience = 10;

Ref<MatchView> AwaitMatchView(HeadlessGame& game) {
    if (!game.RunUntil([] { return VisibleMatchView() != nullptr; }, LeavingPatience)) {
        throw DriveException("No match is being played on '{}'.", game.TopScreen());
    }
    return VisibleMatchView();
}

const Command PlayCommand("play", [](HeadlessGame& game, Arguments& arguments, Json& answer) {
    const std::string goal = arguments.Word();
    if (goal != "win" && goal != "lose") {
        throw DriveException("The goal is 'win' or 'lose'.");
    }
    const std::optional<double> stopAfter = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Seconds());

    const Ref<MatchView> view = AwaitMatchView(game);
    const Ref<Game::MatchControllerBase> match = view->Controller();
    std::optional<Game::MatchStats> outcome;
    // Declared after the outcome and so destroyed before it, as the handler writes to the outcome
    // by reference.
    const LocalScope playing;
    // Another kind of controller leaves the outcome empty; the loop then ends with the view, and
    // no score is checked.
    if (const auto realMatch = match.As<Game::MatchController>()) {
        realMatch->MatchComplete().Add(playing, [&](const Game::MatchSummary& summary) { outcome = summary.Stats; });
    }

    Champion champion(game, match);
    for (int frame = 0; !outcome && !view->IsDisposed(); ++frame) {
        if (frame >= stopAfter.value_or(LongestMatch) * HeadlessGame::FramesPerSecond) {
            // A limit given by the script is a normal end without a score, while running into the
            // default one is a failure.
            if (stopAfter) {
                return;
            }
            throw DriveException("The match has not ended after {} s.", LongestMatch);
        }
        // For "lose" nothing is tapped at all.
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
    // The result is ignored: a view that stays longer does not fail the command.
    game.RunUntil([&] { return view->IsDisposed(); }, LeavingPatience);
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

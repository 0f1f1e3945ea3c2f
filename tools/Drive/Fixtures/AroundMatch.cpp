/*
 * Opens the screens before and after a match, with results that come from the real use cases but
 * with made-up scores. `FinishMatch` requests, starts and completes a match, which changes the
 * current profile, and returns the results model without opening it. `LevelUpAt` and `WithStreak`
 * first load a stored profile, then adjust either the profile before the match or the model after
 * it. The fixtures at the end choose the figures.
 */
#include "Application/UseCases/MatchCompletion.h"
#include "Application/UseCases/MatchRequest.h"
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Game/Controllers/MatchStats.h"
#include "Presentation/Game/MatchModel.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Screens::Matchmaking::MatchmakingModelBuilder;
using Screens::MatchResults::MatchResultsModel;
using Screens::MatchResults::MatchResultsModelBuilder;
using Screens::MatchResults::WinStreakModel;

enum class Outcome { Won, Lost };

// Called once for each player with opposite flags, so the score is 7 to 2 one way or the other.
// Both players hit 24 balls whatever the outcome.
void Score(Game::MatchStatsPlayer& stats, bool hasWon) {
    stats.PointsScored = hasWon ? 7 : 2;
    stats.NumBallsHitThisMatch = 24;
    stats.NumPerfectShots = hasWon ? 21 : 9;
    stats.NumForcedErrors = hasWon ? 1 : 5;
}

/// Takes the profile through a whole match without playing it.
MatchResultsModel FinishMatch(Stage& stage, Outcome outcome) {
    // The steps build on each other: the model is made from the request, the match must be started
    // before it can be completed, and the results carry the request's `MatchId`.
    const UserRequestsMatchSummary request = stage.Use<UserRequestsMatch>()->Execute();
    const MatchModel match = stage.BuildModel<MatchModelBuilder>(request);
    stage.Use<UserStartsMatch>()->Execute();
    stage.Game().RunFor(0.5); // for the game service to issue its token

    Game::MatchStats stats(match.Player1.Character, match.Player2.Character);
    Score(stats.Player1, outcome == Outcome::Won);
    Score(stats.Player2, outcome == Outcome::Lost);

    const CharacterId playedAs = request.P1.Character.Id;
    // The points are copied from `stats`, so the use case that completes the match and the builder
    // that shows it work from the same score.
    const MatchResults results{.Duration = TimeSpan::FromSeconds(60),
                               .MatchId = request.MatchId,
                               .Player1 = {.CharacterId = playedAs,
                                           .NumBallsHit = stats.Player1.NumBallsHitThisMatch,
                                           .PointsScored = stats.Player1.PointsScored,
                                           .PowerLevel = request.P1.PowerLevel},
                               .Player2 = {.CharacterId = request.P2.Character.Id,
                                           .PointsScored = stats.Player2.PointsScored,
                                           .PowerLevel = request.P2.PowerLevel}};

    const auto builder = stage.Construct<MatchResultsModelBuilder>();
    if (outcome == Outcome::Won) {
        return builder->Build_ForWin(match.Player1, match.Player2, stats,
                                     stage.Use<UserWinsMatch>()->Execute(playedAs, {}, results, 0));
    }
    return builder->Build_ForLoss(match.Player1, match.Player2, stats,
                                  stage.Use<UserLosesMatch>()->Execute(playedAs, {}, results, 0));
}

/// A win by a player who is one trophy short of a level.
void LevelUpAt(Stage& stage, int trophies) {
    stage.LoadProfile("onboarded");
    stage.EditProfile([trophies](UserProfileState& state) {
        auto& characters = state.Inventory.Characters.Edit();
        characters.at(0).TrophyCount = trophies / 2;
        // The halves add up to one less than `trophies`, odd or even. For 23 they are 11 and 23 -
        // 11 - 1 = 11, so 22 in all; for 34 they are 17 and 16, so 33. The profile must hold at
        // least two characters, or `at` throws.
        characters.at(1).TrophyCount = trophies - trophies / 2 - 1;
        // The best count is kept equal to the sum of the two, so that the win sets a new best.
        state.Inventory.BestTrophyCount = trophies - 1;
    });
    stage.Open(FinishMatch(stage, Outcome::Won));
}

void WithStreak(Stage& stage, Outcome outcome, WinStreakModel streak) {
    streak.Target1 = 2;
    streak.Target2 = 4;
    streak.Target3 = 6;

    stage.LoadProfile("mid-game");
    MatchResultsModel model = FinishMatch(stage, outcome);
    // The streak replaces the one in the finished model, so what the screen shows does not depend
    // on the streak stored in the profile.
    model.WinStreak = streak;
    stage.Open(model);
}

// These three take the player that the driver was started with.
const Fixture Matchmaking("Matchmaking", [](Stage& stage) { stage.Open(stage.BuildModel<MatchmakingModelBuilder>()); });
const Fixture Won("ResultsWon", [](Stage& stage) { stage.Open(FinishMatch(stage, Outcome::Won)); });
const Fixture Lost("ResultsLost", [](Stage& stage) { stage.Open(FinishMatch(stage, Outcome::Lost)); });

// The bonus is offered only after the day's first few matches.
const Fixture Bonus("ResultsBonus", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    // Only the effect on the profile matters here, so the four models are dropped. The win below
    // is then the fifth match since the profile was loaded.
    for (int match = 0; match < 4; ++match) {
        FinishMatch(stage, Outcome::Lost);
    }
    stage.Open(FinishMatch(stage, Outcome::Won));
});

const Fixture Character("LevelUpCharacter", [](Stage& stage) { LevelUpAt(stage, 23); });
const Fixture Coins("LevelUpCoins", [](Stage& stage) { LevelUpAt(stage, 34); });
const Fixture Gems("LevelUpGems", [](Stage& stage) { LevelUpAt(stage, 85); });
const Fixture Credits("LevelUpCredits", [](Stage& stage) { LevelUpAt(stage, 141); });
const Fixture League("LevelUpLeague", [](Stage& stage) { LevelUpAt(stage, 399); });
const Fixture PowerPack("LevelUpPowerPack", [](Stage& stage) { LevelUpAt(stage, 417); });

// Going from 3 to 4 wins reaches `Target2`, which is 4, and the bonus rises from 20 to 40.
const Fixture StreakGrows("ResultsStreakGrows",
                          [](Stage& stage) { WithStreak(stage, Outcome::Won, {.BonusPct = {20, 40}, .Progress = {3, 4}}); });
const Fixture StreakBreaks("ResultsStreakBreaks",
                           [](Stage& stage) { WithStreak(stage, Outcome::Lost, {.BonusPct = {40, 0}, .Progress = {4, 0}}); });
// The match is lost, but with a shield the progress goes from 3 to 3 instead of falling to 0 as in
// the fixture above.
const Fixture StreakSaved("ResultsStreakSaved",
                          [](Stage& stage) { WithStreak(stage, Outcome::Lost, {.HasShield = true, .Progress = {3, 3}}); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

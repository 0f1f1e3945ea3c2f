/*
 * Opens matches and the tutorial. Each match model comes from the use case that a player's request
 * goes through, and is opened as it is or changed first. A template makes one more match fixture
 * for each listed arena, while the tutorial has its own builder.
 */
#include "Application/UseCases/MatchRequest.h"
#include "Drive/Fixture.h"
#include "Presentation/Tutorial/TutorialModel.h"
#include "Quandrel.Core/Text/Enum.h"

#include <array>

namespace Quandrel::Games::Vtx::Drive {

namespace {

// Executes the request anew on each call, so a fixture can change its model without affecting
// another.
MatchModel RequestMatch(const Stage& stage) {
    return stage.BuildModel<MatchModelBuilder>(stage.Use<UserRequestsMatch>()->Execute());
}

const Fixture Match("Match", [](Stage& stage) { stage.Open(RequestMatch(stage)); });

/// Boosts come quickly, both players tire within a few shots, and there are things to collect.
const Fixture MatchEventful("MatchEventful", [](Stage& stage) {
    MatchModel model = RequestMatch(stage);
    model.Config.BoostPerfectThreshold = 2;
    model.Config.Health.DepletionTime = {8, 8};
    model.Player1.ExhaustionThreshold = 2;
    model.Player2.ExhaustionThreshold = 4;
    model.GuidanceEnabled = true;
    model.ShowMissionNotifications = true;
    model.SkinEventId = SkinEventId::Halloween;
    model.SkinEvent = {.Current = 2, .Target = 5};
    model.WelcomeParty = {.Current = 1, .Target = 3};
    stage.Open(model);
});

/// A single point, which ends in the arena's celebration when it is won.
template <ArenaId Arena>
void OpenArena(Stage& stage) {
    MatchModel model = RequestMatch(stage);
    model.ArenaId = Arena;
    model.FirstTo = 1;
    stage.Open(model);
}

// Expands to one fixture per arena, named by joining "Match" and the enum name, so Coach gives
// "MatchCoach". With the arena as a template argument, each OpenArena is a plain function that
// needs no capture.
template <ArenaId... Arenas>
const std::array ArenaFixtures{Fixture("Match" + std::string(EnumName(Arenas)), OpenArena<Arenas>)...};

using enum ArenaId;
// A variable template is instantiated only where it is used, so this reference is what creates the
// arena fixtures. An arena left out of the list gets none.
[[maybe_unused]] const auto& Arenas = ArenaFixtures<Coach, Marva, Brody, Sherman, Jatt, Nana, JiYu, Rune, Kosmo, Romy, Cho>;

const Fixture Tutorial("Tutorial", [](Stage& stage) {
    stage.Open(stage.BuildModel<TutorialModelBuilder>(TutorialReturnTarget::Home, false));
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

/*
 * Plays the screens before and after a match in a headless game, and checks what the player is
 * shown when a service or the star league report fails. The matchmaking tests swap a service for
 * one that can be made to throw, open the screen and then read the game's findings. The results
 * tests share a fixture that stores a report before the screen opens; the outcome then comes over
 * the message bus or is marked on the report itself. League unlocking is checked on the model
 * builder alone.
 */
#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/UseCases/Summaries/MatchCompletedSummaries.h"
#include "Domain/Profile/RandomNameGenerator.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Game/MatchBuilder.h"
#include "Presentation/Bases/Catalogues.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"
#include "Presentation/Screens/Matchmaking/Searching.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Screens::MatchResults::MatchResultsModel;
using Screens::MatchResults::MatchResultsRewardsModelBuilder;
using Screens::MatchResults::StarPointsModel;

/// Opens matchmaking in a game where asking for `Service` throws.
template <class Service>
void ExpectOneBoxAndThenHomeWithout() {
    // The flag is shared so that the test can break the service after the game is made; it starts
    // false, so that loading the profile still gets a real one.
    const auto isBroken = std::make_shared<bool>(false);
    HeadlessGame game({.Overrides = [isBroken](ContainerBuilder& builder) {
        builder.RegisterInstance<Service>([isBroken](Container& container) {
            return *isBroken ? throw QdException("Out of balls.") : container.Create<Service>();
        });
    }});
    Stage stage(game);
    stage.LoadProfile("onboarded");
    *isBroken = true;

    stage.Open(stage.BuildModel<Screens::Matchmaking::MatchmakingModelBuilder>());
    // The wait of 8 before the tap leaves room for a second box to turn up, which the count of
    // screens below would catch.
    ASSERT_TRUE(Runs(game, "await MessageBoxScreen; wait 8; tap btnClose; await HomeScreen"));

    const Json findings = game.Findings().Take();
    EXPECT_EQ(std::ranges::count(findings["screens"].Items(), "MessageBoxScreen", &Json::AsString), 1);
    ASSERT_EQ(findings["errors"].Items().size(), 1u);
    EXPECT_THAT(findings["errors"].Dump(), testing::HasSubstr("Unable to get match."));
}

TEST(Matchmaking, AFailedRequestShowsOneBoxAndLeadsHome) {
    ExpectOneBoxAndThenHomeWithout<RandomNameGenerator>();
}

TEST(Matchmaking, AMatchThatCannotBeBuiltShowsOneBoxAndLeadsHome) {
    ExpectOneBoxAndThenHomeWithout<Game::MatchConfigProvider>();
}

TEST(Matchmaking, ASearchingTitleNeedsNoPlaceForTheShield) {
    HeadlessGame game({});
    Stage stage(game);
    Screens::Matchmaking::Searching::Create(
        {.Control = {.Parent = stage.Gallery()}, .Texture = Catalogues::TextureLibrary().Matchmaking(), .Title = "Searching"},
        {});

    EXPECT_TRUE(Runs(game, "wait 0.1; see Searching; clean"));
}

TEST(MatchResults, ALeagueIsUnlockedByANewMilestoneOrANewLegendStatus) {
    // Each pair is the value before and the value after: {Juniors, Pros} unlocks Pros, while the
    // fall {Pros, Juniors} unlocks nothing. Legend to Legend still counts when the status goes
    // from 1 to 2.
    const auto unlocked = [](UpdatedField<Milestone> milestone, UpdatedField<int> legendStatus) {
        return MatchResultsRewardsModelBuilder::Build({.LegendStatus = legendStatus, .Milestone = milestone}).UnlockedLeague;
    };

    using enum Milestone;
    EXPECT_EQ(unlocked({Pros, Pros}, {}), std::nullopt);
    EXPECT_EQ(unlocked({Pros, Juniors}, {}), std::nullopt);
    EXPECT_EQ(unlocked({Juniors, Pros}, {}), UnlockedLeague::Pros);
    EXPECT_EQ(unlocked({Pros, Golden}, {}), UnlockedLeague::Golden);
    EXPECT_EQ(unlocked({Legend, Legend}, {1, 2}), UnlockedLeague::Legend);
}

/// The results of a lost match whose report to the star league is still on its way.
class StarPoints : public testing::Test {
protected:
    StarPoints() {
        stage.LoadProfile("onboarded");
        // The member keeps the same report, so a test can still fail it once it is stored.
        game.Resolve<RemoteMatchContextStore>()->Store(report);
    }

    void OpenResults() {
        stage.Open(MatchResultsModel{.Player1 = {.CharacterId = CharacterId::Marva, .PlayerNum = 1},
                                     .Player2 = {.CharacterId = CharacterId::Nana, .PlayerNum = 2},
                                     .StarPoints = StarPointsModel(true)});
    }

    HeadlessGame game{{}};
    Stage stage{game};
    Ref<RemoteMatchContext> report = Make<RemoteMatchContext>(MatchToken::From("token"));
};

TEST_F(StarPoints, ALateAnswerIsCountedOnceAndDoesNotHoldUpTheScreen) {
    OpenResults();
    ASSERT_TRUE(Runs(game, "wait 4; see Next"));

    // Only the first answer may count: were the second added to it, the awards would read 68 and
    // 112, and were it to replace it, 56 and 78.
    game.Resolve<IMessageBus>()->Broadcast(StarPointsUpdated{{12}, {34}});
    game.Resolve<IMessageBus>()->Broadcast(StarPointsUpdated{{56}, {78}});
    EXPECT_TRUE(Runs(game, "wait 2; see + 12; see + 34; clean"));
}

TEST_F(StarPoints, AFailureOnScreenShowsNoConnection) {
    OpenResults();
    game.Resolve<IMessageBus>()->Broadcast(StarPointsUpdateFailed{});
    game.RunFor(4);

    EXPECT_EQ(VisibleControlsNamed("noConnection").size(), 2u);
}

TEST_F(StarPoints, AFailureBeforeTheScreenOpensHidesTheAwards) {
    // The screen is not open yet to hear a message, so it has to learn of the failure from the
    // stored report.
    report->UpdateFailed();
    OpenResults();
    game.RunFor(4);

    EXPECT_THAT(VisibleControlsNamed("starEventAward/title"), testing::IsEmpty());
    EXPECT_TRUE(Runs(game, "see Next"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

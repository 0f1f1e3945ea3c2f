#include "Application/UseCases/MatchRequest.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Presentation/Game/MatchView.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

class MatchScreenTest : public testing::Test {
protected:
    HeadlessGame game{{}};
    Stage stage{game};
    UserRequestsMatchSummary request = stage.Use<UserRequestsMatch>()->Execute();
};

TEST_F(MatchScreenTest, TheCoachsArenaReplacesTheRequestedOne) {
    request.ArenaId = ArenaId::Nana;
    const auto builder = stage.Construct<MatchModelBuilder>();
    EXPECT_EQ(builder->Build(request).ArenaId, ArenaId::Nana);
    EXPECT_FALSE(builder->Build(request).ArenaChanged);

    builder->UseCoachsArena();
    EXPECT_EQ(builder->Build(request).ArenaId, ArenaId::Coach);
    EXPECT_TRUE(builder->Build(request).ArenaChanged);
}

TEST_F(MatchScreenTest, ATouchHitsInTheFrameThatReceivesItAndOnlyOnTheFallingToss) {
    request.ServerNum = 1;
    stage.Open(stage.BuildModel<MatchModelBuilder>(request));
    const Ref<MatchView> view = VisibleControlsNamed("MatchView").at(0).Object->GetComponent<MatchView>();
    Game::PlayerController& player = view->Controller()->P1Controller();

    Game::ServeShotPtr serve;
    player.BallServed().Add(view, [&](const Game::ServeShotPtr& shot) { serve = shot; });
    ASSERT_TRUE(game.RunUntil([&] { return !VisibleControlsNamed("btnAttack/imgBevel").empty(); }));
    game.RunFor(0.6);
    const Engine::Vector2 attack = VisibleControlsNamed("btnAttack/imgBevel").at(0).Rect.Center();

    // The ball is on its way up.
    game.Tap(attack);
    EXPECT_FALSE(serve);

    ASSERT_TRUE(game.RunUntil([&] { return player.CurrentTiming() == Game::ShotTiming::Perfect; }));
    game.Touch(Engine::TouchPhase::Began, attack);
    ASSERT_TRUE(serve);
    EXPECT_EQ(serve->HitTiming, Game::ShotTiming::Perfect);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

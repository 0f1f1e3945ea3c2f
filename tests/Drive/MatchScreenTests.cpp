#include "Application/UseCases/MatchRequest.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Game/MatchDebugFactory.h"
#include "Presentation/Game/MatchModel.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

class ServeCounter final : public Game::IMatchDiagnostics {
public:
    int Serves = 0;

    void Player1ServedBall(const Game::ServeShot&) override { ++Serves; }
    void Player2ServedBall(const Game::ServeShot&) override { ++Serves; }
};

class DebugTools final : public IMatchDebugFactory {
public:
    const Ref<ServeCounter> Counter = Make<ServeCounter>();
    Action EndMatch;

    Ref<Game::IMatchDiagnostics> CreateDiagnostics(const Ref<IScope>&, const PropContainerFactory& createPropContainer,
                                                   const MatchModel&) override {
        EXPECT_TRUE(createPropContainer("markers"));
        return Counter;
    }

    void CreateMenu(const Ref<IScope>&, Game::PlayerController&, Game::PlayerController&, const Action& onEnd) override {
        EndMatch = onEnd;
    }
};

TEST(MatchScreen, DebuggingToolsFollowTheMatchAndCanEndIt) {
    const auto tools = Make<DebugTools>();
    HeadlessGame game(
        {.Overrides = [tools](ContainerBuilder& builder) { builder.RegisterSingleton<IMatchDebugFactory>(tools); }});
    Stage stage(game);
    stage.LoadProfile("onboarded");
    stage.Open(stage.BuildModel<MatchModelBuilder>(stage.Use<UserRequestsMatch>()->Execute()));

    ASSERT_TRUE(Runs(game, "play win 15"));
    EXPECT_GT(tools->Counter->Serves, 0);

    std::exchange(tools->EndMatch, {})();
    EXPECT_TRUE(Runs(game, "await MatchResultsScreen 5; clean"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

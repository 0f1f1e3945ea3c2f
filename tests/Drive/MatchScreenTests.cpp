#include "Application/UseCases/MatchRequest.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/TextGraphic.h"
#include "Game/Physics/SimulationStep.h"
#include "Presentation/Game/MatchDebugFactory.h"
#include "Presentation/Game/MatchModel.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Engine::SceneObject* FindObject(const Engine::SceneObject& object, std::string_view name) {
    if (object.Name() == name) {
        return &object;
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        if (const Engine::SceneObject* found = FindObject(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

const Engine::SceneObject* FindObject(std::string_view name) {
    for (const Ref<Engine::SceneObject>& root : Engine::Scene::Current().Roots()) {
        if (const Engine::SceneObject* found = FindObject(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

/// As the player who has played the tutorial asks for one: the camera then moves to the table.
void OpenMatch(HeadlessGame& game) {
    Stage stage(game);
    stage.LoadProfile("onboarded");
    stage.Open(stage.BuildModel<MatchModelBuilder>(stage.Use<UserRequestsMatch>()->Execute()));
}

class ServeCounter final : public Game::IMatchDiagnostics {
public:
    int Serves = 0;
    std::vector<QdVector3> BallPath; ///< Where each step of the ball's flights took it.

    void Player1ServedBall(const Game::ServeShot&) override { ++Serves; }
    void Player2ServedBall(const Game::ServeShot&) override { ++Serves; }
    void SimulationStepped(const Game::SimulationStep& step) override { BallPath.push_back(step.Position); }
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

// Frames of a sixtieth of a second take the match's steps of a hundredth by turns of two, two and one. Unless the turns
// start with the match, one begun a frame later meets a tap with the ball a step further on or back, and plays otherwise.
TEST(MatchScreen, TheSameTapsPlayTheSameMatchWhateverFrameItBeginsIn) {
    std::vector<std::vector<QdVector3>> paths;
    for (const int framesBefore : {0, 1, 2}) {
        SCOPED_TRACE(framesBefore);
        const auto tools = Make<DebugTools>();
        HeadlessGame game(
            {.Overrides = [tools](ContainerBuilder& builder) { builder.RegisterSingleton<IMatchDebugFactory>(tools); }});
        Stage stage(game);
        stage.LoadProfile("onboarded");
        for (int frame = 0; frame < framesBefore; ++frame) {
            game.Step();
        }
        stage.Open(stage.BuildModel<MatchModelBuilder>(stage.Use<UserRequestsMatch>()->Execute()));

        ASSERT_TRUE(Runs(game, "play win 20"));
        ASSERT_GT(tools->Counter->Serves, 1);
        paths.push_back(tools->Counter->BallPath);
    }
    EXPECT_EQ(paths[1], paths[0]);
    EXPECT_EQ(paths[2], paths[0]);
}

TEST(MatchScreen, TheScorersPartsAreFilledDuringTheCamerasMoveSoThatItsEntranceOnlyPlacesThem) {
    HeadlessGame game({});
    OpenMatch(game);
    ASSERT_TRUE(Runs(game, "wait 1.6"));

    // The scorer comes in some 1.7 s after the match opens. Only the texts whose glyphs are new to the game are filled
    // then, rather than some 35 meshes.
    const std::uint64_t before = Engine::Graphic::Fillings();
    ASSERT_TRUE(Runs(game, "wait 0.2"));
    EXPECT_LT(Engine::Graphic::Fillings() - before, 16U);
}

TEST(MatchScreen, TheOpponentsNameIsLaidOutBeforeTheFirstWipeBringsTheOpponentIn) {
    HeadlessGame game({});
    OpenMatch(game);
    ASSERT_TRUE(Runs(game, "wait 3"));

    // The umpire's first message is still on the screen: the opponent comes in as its wipe covers the screen.
    const Engine::SceneObject* name = FindObject("lblPlayer2Name");
    ASSERT_NE(name, nullptr);
    ASSERT_FALSE(name->IsActiveInHierarchy());
    ASSERT_EQ(name->GraphicCount(), 1U);
    const auto* text = dynamic_cast<const Engine::TextGraphic*>(&name->GraphicAt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsLaidOut());
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

/*
 * Sets up a small world with the match's camera and checks the things that stand or move in it:
 * celebrations, the opponent, table marks, shot signs, the ball and the table. Some tests read
 * positions and scales directly. Others capture a picture, let something happen and count how many
 * sampled pixels have changed, which shows both that an effect is visible and that it leaves
 * nothing behind. The earlier picture has to be taken before the effect starts.
 */
#include "Presentation/Bases/VtxLayers.h"
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"
#include "Presentation/Game/Scene/Arena.h"
#include "Presentation/Game/Scene/Ball.h"
#include "Presentation/Game/Scene/BlockProps.h"
#include "Presentation/Game/Scene/Player2VisualRepresentation.h"
#include "Presentation/Game/Scene/ShotIndicator.h"
#include "Presentation/Game/Scene/TableMarkers.h"
#include "Presentation/Resources/ModelLibrary.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Props/LabelProp.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games::Vtx {

namespace {

class MatchScene : public GuiTest {
protected:
    // The three kinds of prop are initialised before the first prop, the world, is created. The
    // view is switched off, so the pictures that the tests compare are of the world.
    MatchScene() {
        Prop::Initialise(services, {.DefaultLayer = VtxLayers::Default});
        LabelProp::Initialise(services, Make<PlainLabels>());
        VtxProp::Initialise(
            services, {Make<AudioClipLibrary>(), Make<ModelLibrary>(), Make<TextureLibrary>(Make<TextureLoader>(services))});
        view->Disable();

        world = EmptyProp::Create({.Name = "World"});
        rig = MatchCameraRig::Create({.Prop = {.Parent = world, .WorldPos = {0, 1.7f, -3}}, .BackgroundColor = Color::Black});
    }

    Ref<IPointWinnerCelebration> CelebrationIn(ArenaId arenaId) {
        const auto arena = Make<Arena>(world, world, arenaId);
        // The celebration gets the backdrop and barrier of the arena it plays in, along with the
        // shared world and camera.
        return PointWinnerCelebrationFactory::CreateFor(arenaId, {world, rig, arena->Backdrop(), arena->Barrier(), 690});
    }

    /// How many of the sampled pixels differ from those of an earlier picture.
    int ChangesSince(const Engine::Bitmap& before) {
        const Engine::Bitmap now = Capture();
        int changes = 0;
        // Looks at every third pixel both ways: 130 columns by 282 rows, 36,660 samples. A
        // difference that IsColor still accepts doesn't count as a change, and both pictures must
        // be at least 390 by 844.
        for (int y = 0; y < 844; y += 3) {
            for (int x = 0; x < 390; x += 3) {
                changes += testing::Value(now.At(x, y), IsColor(before.At(x, y))) ? 0 : 1;
            }
        }
        return changes;
    }

    Ref<EmptyProp> world;
    Ref<MatchCameraRig> rig;
};

TEST_F(MatchScene, ACaptureHasTheScreensShapeUnlessGivenBothSides) {
    const auto sizeOf = [](const Ref<Engine::Texture>& texture) { return std::pair(texture->Width(), texture->Height()); };

    EXPECT_EQ(sizeOf(rig->Camera()->Capture()), std::pair(390, 844));
    // A side that isn't given follows from the screen's shape: 844 * 195 / 390 = 422, and the
    // other way round 422 gives 195. With both sides given, the shape may differ, as in 64 by 32.
    EXPECT_EQ(sizeOf(rig->Camera()->Capture(195)), std::pair(195, 422));
    EXPECT_EQ(sizeOf(rig->Camera()->Capture({}, 422)), std::pair(195, 422));
    EXPECT_EQ(sizeOf(rig->Camera()->Capture(64, 32)), std::pair(64, 32));
}

class Celebration : public MatchScene, public testing::WithParamInterface<ArenaId> {};

TEST_P(Celebration, ShowsAndLeavesTheArenaAsItWasEvenWhenRestarted) {
    const auto celebration = CelebrationIn(GetParam());
    const Engine::Bitmap before = Capture();

    celebration->Animate({0, 1, 1}, {0, 0, 5});
    RunFor(0.85f);
    // Started again in the midst of the first run and in another direction, so whatever the first
    // run has changed must be put back too.
    celebration->Animate({0, 1, 1}, {0.5f, 0, 5});

    // Keeps the largest change of three moments, 0.3, 1 and 1.5 s after the restart, so the test
    // doesn't depend on an effect being at its height at one given time.
    int mostChanges = 0;
    for (const float time : {0.3f, 0.7f, 0.5f}) {
        RunFor(time);
        mostChanges = std::max(mostChanges, ChangesSince(before));
    }
    EXPECT_GT(mostChanges, 40);

    RunFor(3);
    // Not one sample may differ from the picture taken before the first run.
    EXPECT_EQ(ChangesSince(before), 0);
}

// Leaves out the first value of ArenaId and runs the test for the rest. The enum's names become
// part of the test names, so they must be unique and made of characters that GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(Arenas, Celebration, testing::ValuesIn(EnumValues<ArenaId>.begin() + 1, EnumValues<ArenaId>.end()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(MatchScene, BallWithoutLevelSpeedHasNoExit) {
    using Celebrations::PointWinnerCelebrationBase;

    // The ball moves straight down, so it never reaches the barrier and the result is empty.
    EXPECT_FALSE(PointWinnerCelebrationBase::GetBallBarrierIntersect({1, 1, 1}, {0, -2, 0}));
    // From z = 1 the ball flies along z and meets the barrier at 4.207. The result lies at height
    // 0 although the ball started at 1.
    EXPECT_THAT(*PointWinnerCelebrationBase::GetBallBarrierIntersect({0, 1, 1}, {0, 0, 3}), IsNear(Vector3(0, 0, 4.207f)));
}

TEST_F(MatchScene, CameraSeesWhatTheRulesAssume) {
    const QdMatrix4x4& projection = rig->Camera()->ProjectionMatrix();

    // The first two values hold the screen's shape: 1.0399 * 844 / 390 is about 2.2504. The third
    // isn't zero, so the view is shifted vertically and not centred.
    EXPECT_THAT(Vector3(projection.m00, projection.m11, projection.m12), IsNear(Vector3(2.2504f, 1.0399f, -0.5544f)));
}

TEST_F(MatchScene, OpponentStandsAheadOfWhereTheyFace) {
    const auto figure = Player2VisualRepresentation::Create({.Prop = {.Parent = world}, .PlayerName = "Swift Otter"});

    // The facing must not matter: for both yaws the figure keeps x, stands at the fixed height of
    // 0.76 and is 0.8 nearer along z than the given 3.
    for (const float yaw : {180.0f, 0.0f}) {
        figure->Position({{0.2f, 1.7f, 3}, yaw});
        EXPECT_THAT(figure->WorldPos(), IsNear(Vector3(0.2f, 0.76f, 2.2f))) << yaw;
    }
}

TEST_F(MatchScene, OnlyBouncesLeaveMarks) {
    const auto markers = Make<BallTableContactMarkers>(world, 1);
    const Engine::Bitmap empty = Capture();

    markers->ServingMode();
    // Serving mode by itself leaves the picture untouched.
    EXPECT_EQ(ChangesSince(empty), 0);

    markers->ShowMarker(1, {0, 0.76f, -1});
    RunFor(0.2f);
    EXPECT_GT(ChangesSince(empty), 0);
}

TEST_F(MatchScene, EverySignEndsHidden) {
    const auto indicator =
        ShotIndicator::Create({.Prop = {.Parent = world}, .TargetTrans = rig->Camera(), .GeneralScale = 0.003f});

    // Starts at 1, leaving out the value 0, and ends with WarningGeneral, so a sign added after
    // that one isn't covered. The same indicator serves for all, so each sign must be hidden
    // before the next is shown.
    for (int sign = 1; sign <= static_cast<int>(ShotIndication::WarningGeneral); ++sign) {
        indicator->Show({0, 1, 1}, static_cast<ShotIndication>(sign));
        RunFor(0.2f);
        EXPECT_TRUE(indicator->Enabled()) << sign;
        // Together with the 0.2 s above, a sign has 3.4 s to come and go.
        RunFor(3.2f);
        EXPECT_FALSE(indicator->Enabled()) << sign;
    }
}

TEST_F(MatchScene, GlowOutlivesAnEarlierHit) {
    const auto ball = Ball::Create({.Prop = {.Parent = world}, .LookAtTarget = rig->Camera()});
    ball->Enable();

    // The perfect window opens right after the hit, in the same frame. The scale of 0.1 shows that
    // the end of the earlier hit doesn't take the glow away.
    ball->HitWell({}, Game::ShotMode::Attack);
    ball->PerfectWindowEnteredHuman();
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(ball->LocalScale().x, 0.1f);

    // A later hit does end the glow, and the ball shrinks to 0.04.
    ball->HitWell({}, Game::ShotMode::None);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(ball->LocalScale().x, 0.04f);
}

TEST_F(MatchScene, BlockTableStandsWhereTheRealOneDoes) {
    Table_Proto::Create({.Parent = world, .WorldPos = {0, 0.76f, 0}});
    Barriers::Create({.Parent = world});
    const auto bat = Bat::Create({.Parent = world, .WorldPos = {0.3f, 1, -1}});

    // One picture of the table, barriers and bat together. The two sampled points depend on the
    // camera's place and projection as well as on the props, so moving either changes what they
    // hit.
    const Engine::Bitmap picture = Capture();
    EXPECT_THAT(picture.At(120, 400), IsColor(QdColor::FromHex("1C86BF")));
    EXPECT_THAT(picture.At(261, 342), IsColor(QdColor::FromHex("15")));
    EXPECT_EQ(bat->Position(), QdVector3(0.3f, 1, -1));
}

} // namespace

} // namespace Quandrel::Games::Vtx

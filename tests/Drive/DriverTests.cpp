/*
 * Drives a headless game with text commands and checks the driver itself: what it can tap, what it
 * reports as visible, its random play, its clock and its seeding. The fixture puts plain buttons
 * on a gallery view, and a tap on one appends its name to a shared string, so the tests can read
 * off which buttons were reached and in what order. The tests at the end build games of their own,
 * since they compare whole runs with one another.
 */
#include "Application/UseCases/Onboarding.h"
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    /// A square that notes its taps, placed from the safe area's top left.
    Ref<Panel> AddButton(const std::string& name, float x, float y) {
        const auto button = Panel::Create(
            {.Control = {.Parent = view, .Layout = TopLeft().Offset(x, -y).Size(50, 50), .Name = name}, .Interactable = true});
        button->Tapped().Add(view, [this, name] { taps += name + " "; });
        return button;
    }

    std::string ErrorOf(std::string_view command) { return RunCommand(game, command)["error"].ToString(); }

    // The stage is built on the game and the view comes from the stage, so these three must stay
    // declared in this order.
    HeadlessGame game{{.Scale = 2}};
    Stage stage{game};
    Ref<View> view = stage.Gallery();
    std::string taps;
};

TEST_F(DriverTest, TapsOnlyWhatOneFingerCouldReach) {
    AddButton("play", 0, 0);
    AddButton("replay", 100, 0);
    AddButton("twin", 0, 100);
    AddButton("twin", 100, 100);
    AddButton("under", 0, 200);
    AddButton("over", 0, 200);
    // Starts at x 2000 and needs a second to reach x 100, yet its name must come first in the
    // taps, so the command has to cope with a control still on the move.
    AddButton("arriving", 2000, 300)->MoveTo(1, {.x = 100});

    // The bare point is the middle of the last pair: 25 across, and 200 + 25 down plus the 20 by
    // which the safe area starts lower. "over" was made after "under" in the same place, so it
    // takes the tap.
    EXPECT_TRUE(Runs(game, "tap arriving; tap play; tap GalleryView/replay; tap 25 245"));
    EXPECT_THAT(ErrorOf("tap twin"), HasSubstr("Several"));
    EXPECT_THAT(ErrorOf("tap under"), HasSubstr("would not reach"));
    // Part of a name is no match: "lay" must not find "play".
    EXPECT_THAT(ErrorOf("tap lay"), HasSubstr("No such control"));
    EXPECT_EQ(taps, "arriving play replay over ");
}

TEST_F(DriverTest, ShowsWhatThePlayerSees) {
    AddButton("play", 10, 30);
    const auto label = Label::Create({.Control = {.Parent = view}, .Text = "Nice <em>shot</em>,\nRune"});

    const auto controls = RunCommand(game, "tree")["controls"].Items();
    // The button was placed at 10, 30 in the safe area, while the tree counts from further up,
    // hence a y of 50.
    EXPECT_THAT(controls, testing::Contains(Json::Parse(
                              R"({"path":"/GalleryScreen/GalleryView/play","rect":[10,50,50,50],"text":"","tappable":true})")));
    // Markup is left out of the text searched, and the line break counts as a space.
    EXPECT_TRUE(Runs(game, "see shot, Rune"));

    view->SetVisible(false);
    EXPECT_FALSE(Runs(game, "see Rune"));
}

TEST_F(DriverTest, TheMonkeyFindsEveryButtonAndNoticesADeadEnd) {
    AddButton("left", 0, 0);
    AddButton("right", 300, 700);
    EXPECT_TRUE(Runs(game, "monkey 70"));
    EXPECT_THAT(taps, testing::AllOf(HasSubstr("left"), HasSubstr("right")));

    // The buttons are still there and visible, but no touch gets to them, which has to end the run
    // with an error instead of a quiet pass.
    view->DisableTouchInput();
    EXPECT_THAT(ErrorOf("monkey 70"), HasSubstr("No handler"));
}

TEST_F(DriverTest, AWrongCommandOrExpectationFails) {
    for (const char* command : {"jump", "wait", "wait -1", "wait 1 2", "drag 1 2 3 x", "open Nothing", "await HomeScreen 1",
                                "expect /Wallet/Hard -1", "expect /Purse 1", "type hello", "set nothing=1"}) {
        EXPECT_FALSE(Runs(game, command)) << command;
    }
}

TEST_F(DriverTest, TheStoredPlayersLoadAndArePastOnboarding) {
    for (const auto& [name, characters] : {std::pair{"onboarded", 2}, {"mid-game", 7}, {"late-game", 10}}) {
        stage.LoadProfile(name);
        EXPECT_TRUE(stage.Use<OnboardingStatus>()->IsComplete()) << name;
        EXPECT_EQ(stage.Profile()->Inventory().Characters().size(), characters) << name;
    }
    // Runs on after all three profiles were loaded into the same game, so an error left by an
    // earlier one would show here too.
    EXPECT_TRUE(Runs(game, "wait 5; clean"));
}

TEST_F(DriverTest, EveryFrameMovesTheClockOnAsFarSoThatATimerLastsAsManyFramesWhereverItStarts) {
    const auto timeOver = [this](int frames) {
        const Stopwatch watch;
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
        }
        return watch.Elapsed().Ticks();
    };
    for (int frames = 1; frames <= 3; ++frames) {
        // Ticks are whole numbers and are compared exactly, so a frame that came out one tick
        // longer at some starting points would fail. With two frames, the measurements start at
        // frames 0, 3 and 6.
        const std::int64_t first = timeOver(frames);
        for (int later = 1; later <= 2; ++later) {
            game.Step();
            EXPECT_EQ(timeOver(frames), first) << frames << " frames, started " << later << " later";
        }
    }
}

struct NoteModel {};

class NoteView final : public ViewOf<NoteModel> {
    void Build() override {}
};

class NoteScreen final : public ScreenOf<NoteView> {};
// A namespace-scope object, so the screen is registered before a test body asks for one by its
// model.
const ScreenRegistration<NoteScreen> Registration;

struct Openings {
    std::vector<int> Draws; ///< The game's first on each screen.
    // A set, so screens pushed in the same frame count once.
    std::set<std::int64_t> Frames;
};

/// Opens that many screens over the gallery, one after the other or all at once, on a game seeded again at each screen.
Openings OpenScreens(int count, bool atOnce) {
    HeadlessGame game({});
    Stage stage(game);
    stage.Gallery();
    // Comes after the gallery has opened, as does the handler below, so only the screens under
    // test are recorded.
    game.SeedEachScreen();

    Openings openings;
    const Ref<ScreenManager> screens = game.Resolve<ScreenManager>();
    screens->ScreenPushed().Add(game.Resolve<IScope>(), [&](const Ref<Screen>&) {
        openings.Draws.push_back(QdRandom::Range(0, 1 << 30));
        // Rounds to the nearest frame, since seconds times the frame rate can land just beside a
        // whole number.
        openings.Frames.insert(std::llround(game.SecondsRun() * HeadlessGame::FramesPerSecond));
    });

    std::vector<Task<Ref<Screen>>> opening;
    for (int screen = 0; screen < count; ++screen) {
        opening.push_back(screens->Create(NoteModel{}));
        // Waiting here finishes one screen before the next is asked for. Without it all the
        // requests are made before a frame runs.
        if (!atOnce) {
            game.Await(opening.back());
        }
    }
    for (const Task<Ref<Screen>>& task : opening) {
        game.Await(task);
    }
    return openings;
}

TEST(Driver, TheGameDrawsTheSameOnAScreenWhetherItOpensAloneOrInAFrameWithManyOthers) {
    constexpr int Count = 9;
    const Openings alone = OpenScreens(Count, false);
    const Openings atOnce = OpenScreens(Count, true);

    // The comparison of draws means something only if the two runs really differed: nine frames
    // against one.
    ASSERT_EQ(alone.Frames.size(), Count);
    ASSERT_EQ(atOnce.Frames.size(), 1);
    EXPECT_EQ(atOnce.Draws, alone.Draws);
    // Guards against a seed that is the same for each screen, which would pass the check above.
    // Nine draws below 2^30 repeat by chance about once in 30 million runs.
    EXPECT_EQ(std::set(alone.Draws.begin(), alone.Draws.end()).size(), Count);
}

TEST(Driver, TheSeedAloneDecidesTheRun) {
    // The game is a temporary, and the lambda returns the profile by value, so the result outlives
    // it.
    const auto profileFor = [](std::uint64_t seed) { return HeadlessGame({.Seed = seed}).StoredProfile(); };

    EXPECT_EQ(profileFor(7), profileFor(7));
    EXPECT_NE(profileFor(7), profileFor(8));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

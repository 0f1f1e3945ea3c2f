#include "Drive/Fixture.h"
#include "Drive/Monkey.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/EmptyControls.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using testing::Contains;
using testing::HasSubstr;

struct DialogModel {
    int ExtraFrames = 0; ///< That its view takes to build, beyond the frame that asks for it.
};

/// A popup that arrives as late as it is told, opens with an animation and, like a store's, closes by itself a while after.
class DialogView final : public PopupViewOf<DialogModel> {
    Task<> BuildOverFrames() override {
        BuildPopup({.Size = {300, 300}});
        for (int frame = 0; frame < model->ExtraFrames; ++frame) {
            co_await NextBuildFrame();
        }
        Hotspot::Create({.Parent = this, .Layout = TopLeft().Offset(20, -20).Size(100, 100), .Name = "close"})
            ->Tapped()
            .Add(this, [this] { Close(); });
        Hotspot::Create({.Parent = this, .Layout = TopLeft().Offset(180, -20).Size(100, 100), .Name = "stay"});
    }

    Task<> OnOpen(bool animate) override {
        if (animate) {
            co_await ScaleTo(0.3f, 1.0f);
        }
        CloseLater();
    }

    IPromise<> CloseLater() {
        co_await Wait(0.5f);
        Close();
    }
};

class DialogScreen final : public ScreenOf<DialogView> {};
const ScreenRegistration<DialogScreen> Registration;

Task<> OpenDialog(Weak<ScreenManager> manager, int extraFrames) {
    const Ref<ScreenManager> screens = manager.Lock();
    const Ref<Screen> dialog = co_await screens->Create(DialogModel{.ExtraFrames = extraFrames});
    co_await dialog->Open(true);
}

/// What a monkey touches in a minute, on a gallery with a button that opens the popup and one that does not.
std::vector<std::string> PathOfAMonkey(int extraFramesOfThePopup) {
    HeadlessGame game({});
    Stage stage(game);
    const Ref<View> gallery = stage.Gallery();
    const Weak<ScreenManager> screens = game.Resolve<ScreenManager>();
    Hotspot::Create({.Parent = gallery, .Layout = TopLeft().Offset(20, -100).Size(100, 100), .Name = "open"})
        ->Tapped()
        .Add(gallery, [screens, extraFramesOfThePopup] { OpenDialog(screens, extraFramesOfThePopup).SurfaceErrors(); });
    Hotspot::Create({.Parent = gallery, .Layout = TopLeft().Offset(200, -600).Size(100, 100), .Name = "other"});

    std::vector<std::string> touches;
    Monkey(game, [&touches](const std::string& touch) { touches.push_back(touch); }).Run(60);
    return touches;
}

/// Six rows that a tap on "more" makes under the open gallery, that many in each frame, as a list makes its rows over
/// frames; a tap on any of them takes them all away again.
Task<> MakeRows(Ref<View> gallery, int rowsAFrame, Weak<Hotspot>& made) {
    const Ref<Hotspot> rows =
        Hotspot::Create({.Parent = gallery, .Layout = TopLeft().Offset(20, -300).Size(400, 450), .Name = "rows"});
    made = rows;
    for (int row = 0; row < 6; ++row) {
        if (row > 0 && row % rowsAFrame == 0) {
            co_await rows->WaitForNextFrame();
        }
        Hotspot::Create({.Parent = rows,
                         .Layout = TopLeft().Offset(0, -75.0f * static_cast<float>(row)).Size(400, 70),
                         .Name = fmt::format("row{}", row)})
            ->Tapped()
            .Add(rows, [made = Weak<Hotspot>(rows)] {
                if (const Ref<Hotspot> them = made.Lock()) {
                    them->Owner().Destroy();
                }
            });
    }
}

/// What a monkey touches in a minute, on a gallery with a button that makes the rows and one that does not.
std::vector<std::string> PathOfAMonkeyAmongRows(int rowsAFrame) {
    HeadlessGame game({});
    Stage stage(game);
    const Ref<View> gallery = stage.Gallery();
    Weak<Hotspot> rows;
    Hotspot::Create({.Parent = gallery, .Layout = TopLeft().Offset(20, -100).Size(100, 100), .Name = "more"})
        ->Tapped()
        .Add(gallery, [gallery = Weak<View>(gallery), rowsAFrame, &rows] {
            const Ref<View> view = gallery.Lock();
            if (view && !rows.Lock()) {
                MakeRows(view, rowsAFrame, rows).SurfaceErrors();
            }
        });
    Hotspot::Create({.Parent = gallery, .Layout = TopLeft().Offset(200, -100).Size(100, 100), .Name = "other"});

    std::vector<std::string> touches;
    Monkey(game, [&touches](const std::string& touch) { touches.push_back(touch); }).Run(60);
    return touches;
}

struct DeskModel {
    Weak<ScreenManager> Screens;
    int FramesUnderTheWipe = 0; ///< That the next desk takes to make ready under the wipe, as home does after loading.
};

class DeskView;
Task<> WipeToTheNextDesk(DeskModel model, Weak<DeskView> old);

/// A button that wipes over to another desk, and one that does nothing.
class DeskView final : public ViewOf<DeskModel> {
    void Build() override {
        Hotspot::Create({.Parent = this, .Layout = TopLeft().Offset(20, -100).Size(100, 100), .Name = "next"})
            ->Tapped()
            .Add(this, [this] { WipeToTheNextDesk(*model, Weak<DeskView>(Ref<DeskView>(this))).SurfaceErrors(); });
        Hotspot::Create({.Parent = this, .Layout = TopLeft().Offset(200, -600).Size(100, 100), .Name = "stay"});
    }
};

class DeskScreen final : public ScreenOf<DeskView> {};
const ScreenRegistration<DeskScreen> DeskRegistration;

Task<> MakeReadyUnderTheWipe(Weak<DeskView> old, int frames) {
    if (const Ref<DeskView> view = old.Lock(); view && frames > 0) {
        co_await view->WaitForFrames(frames);
    }
}

Task<> WipeToTheNextDesk(DeskModel model, Weak<DeskView> old) {
    const Ref<ScreenManager> screens = model.Screens.Lock();
    const int frames = model.FramesUnderTheWipe;
    co_await screens->TransitionTo(std::move(model), {}, [old, frames] { return MakeReadyUnderTheWipe(old, frames); });
}

/// What a monkey touches in a minute, going from desk to desk.
std::vector<std::string> PathOfAMonkeyBetweenDesks(int framesUnderTheWipe) {
    HeadlessGame game({});
    Stage stage(game);
    stage.Open(DeskModel{.Screens = game.Resolve<ScreenManager>(), .FramesUnderTheWipe = framesUnderTheWipe});

    std::vector<std::string> touches;
    Monkey(game, [&touches](const std::string& touch) { touches.push_back(touch); }).Run(60);
    return touches;
}

/// Empty when the paths are the same, else the first touch where they part.
std::string Parting(const std::vector<std::string>& path, const std::vector<std::string>& other) {
    const auto [mine, theirs] = std::ranges::mismatch(path, other);
    if (mine == path.end() && theirs == other.end()) {
        return "";
    }
    const auto touch = [](auto at, const auto& list) { return at == list.end() ? std::string("(the end)") : *at; };
    return fmt::format("touch {}: {} against {}", mine - path.begin(), touch(mine, path), touch(theirs, other));
}

TEST(MonkeyTest, TakesTheSamePathHoweverManyFramesAPopupTakesToArrive) {
    const std::vector<std::string> path = PathOfAMonkey(0);
    ASSERT_THAT(path, Contains(HasSubstr("DialogView/close")));
    for (const int extraFrames : {1, 2, 12}) {
        EXPECT_EQ(Parting(PathOfAMonkey(extraFrames), path), "") << extraFrames << " frames later";
    }
}

TEST(MonkeyTest, TakesTheSamePathHoweverManyFramesAnOpenScreenTakesToMakeItsRows) {
    const std::vector<std::string> path = PathOfAMonkeyAmongRows(6);
    ASSERT_THAT(path, Contains(HasSubstr("rows/row5")));
    for (const int rowsAFrame : {1, 2, 4}) {
        EXPECT_EQ(Parting(PathOfAMonkeyAmongRows(rowsAFrame), path), "") << rowsAFrame << " rows a frame";
    }
}

TEST(MonkeyTest, TakesTheSamePathHoweverManyFramesTheNextScreenTakesToMakeReadyUnderAWipe) {
    const std::vector<std::string> path = PathOfAMonkeyBetweenDesks(0);
    ASSERT_GE(std::ranges::count(path, "tap /RootCanvas/SafeArea/DeskScreen/DeskView/next"), 3);
    for (const int frames : {1, 5, 30}) {
        EXPECT_EQ(Parting(PathOfAMonkeyBetweenDesks(frames), path), "") << frames << " frames under the wipe";
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

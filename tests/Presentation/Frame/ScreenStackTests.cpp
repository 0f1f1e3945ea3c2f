/*
 * Drives the screen stack a frame at a time and checks what is shown, what takes the touches and
 * what is left behind while screens are exchanged, built, opened, cleared or fail. Small models
 * pair with views, and registrations tie them to screens, so a test hands a model to the stack or
 * to a page's presenter and reads back stack names, pixels, mesh and atlas counters or live object
 * counts. The fixture opens a page first, whose presenter comes back through a pointer in the
 * model. Two views keep gates in static members, which a test clears before it opens them. Text is
 * filled ahead against a shared glyph atlas, so some tests first draw the glyphs that they count
 * on.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextGraphic.h"
#include "Engine/Text/TextMesh.h"
#include "Presentation/Bases/Catalogues.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/ScreenWipe.h"
#include "Presentation/Support/FrameTest.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Support/Reruns.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Pair;

class PageView;
class PagePresenter;

struct PageModel {
    Color Background = Color::White;
    bool FailsToBuild = false;
    // Where the page's presenter leaves itself when it is bound. Left null, the test's handle
    // keeps naming whichever page set it last, so a test that goes on to call Page() has to pass
    // this in each page that it moves to.
    Weak<PagePresenter>* Presenter = nullptr;
    std::vector<Ref<QdTexture>>* Pictures = nullptr; ///< Gets the picture that the page draws with.
};

/// Builds a page of the given colour, counting the pages that it builds.
class PageModelBuilder final : public ModelBuilder {
public:
    PageModel Build(Color background, int* built) const {
        // The count goes through a pointer because the arguments are stored until the model is
        // built, which may be frames after the call; the integer must outlive that wait.
        ++*built;
        return {.Background = background};
    }
};

/// Lets a test do what a presenter can.
class PagePresenter final : public Presenter<PageModel, PageView> {
public:
    using PresenterBase::ReplaceAllScreensWith;
    using PresenterBase::ReplaceAllScreensWithModelFrom;
    using PresenterBase::TransitionTo;
    using PresenterBase::TransitionToModelFrom;
    using PresenterBase::Try;
    using PresenterBase::TryAsync;
    using PresenterBase::TryOpenPopup;

private:
    // Runs when the model is there to read. The newest page bound with a pointer overwrites the
    // handle, so after a transition that passes it Page() speaks for the new page and no longer
    // for the old one.
    void OnBind() override {
        if (model->Presenter) {
            *model->Presenter = this;
        }
    }
};

/// A full screen that never stops animating.
class PageView final : public ViewOf<PageModel, PagePresenter> {
    void Build() override {
        panel = Panel::Create({.Control = {.Parent = this, .Layout = Fill()}, .Color = model->Background});
        if (model->Pictures) {
            const auto material =
                QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultFAlpha(), Catalogues::TextureLibrary().Settings());
            model->Pictures->push_back(material->MainTexture());
        }
        // Throws last, with the panel already made, so a failing page leaves a half-built view for
        // the stack to clear away and not an empty one.
        if (model->FailsToBuild) {
            throw QdException("No such page.");
        }
    }

    // Starts the animation without awaiting it and reports at once that the page has opened.
    // Awaiting it would keep the opening from ever finishing, as the loop has no end.
    Task<> OnOpen(bool) override {
        Animate();
        return Task<>::CompletedTask();
    }

    // Nothing in the loop ends it, so it is still in flight whenever a page is replaced or
    // cleared. The tests that compare live object counts therefore also cover a page that goes in
    // the middle of an animation.
    IPromise<> Animate() {
        while (true) {
            co_await panel->ScaleTo(0.3f, 1.0f);
        }
    }

    Ref<Panel> panel;
};

struct DialogModel {};

class DialogView final : public PopupViewOf<DialogModel> {
    void Build() override {
        BuildPopup({.Size = {300, 400}});
        // A tap on this corner closes the popup with an integer, which the opener reads back with
        // As<int>(). A popup closed by a tap outside carries no value, and that is how the tests
        // tell the two apart.
        Hotspot::Create({.Parent = this, .Layout = TopLeft().Size(50, 50), .Name = "answer"})->Tapped().Add(this, [this] {
            Close(42);
        });
    }

    // With animate false this finishes without suspending, so the popup is open at once. With it
    // true there is half a second in which the popup is shown but not yet open, and a tap outside
    // must not close it then.
    Task<> OnOpen(bool animate) override {
        if (animate) {
            co_await ScaleTo(0.5f, 1.0f);
        }
    }
};

struct StagedModel {
    int Parts = 4;
    int* Taps = nullptr; ///< Counts the taps that reach the screen.
};

/// A full screen that makes one of its parts a frame; each covers all of it, and the first hears the taps.
class StagedView final : public ViewOf<StagedModel> {
    // Waits before each part except the first, so the first part stands in the frame that starts
    // the build and four parts take three waits. Tests that interrupt a build count their frames
    // from this.
    Task<> BuildOverFrames() override {
        for (int part = 0; part < model->Parts; ++part) {
            if (part > 0) {
                co_await NextBuildFrame();
            }
            // The names run part0, part1 and so on without a gap, which PartsBuilt() relies on.
            // Without a Taps counter no part is interactable; with one, only part0 is, although
            // later parts are laid over it.
            const auto panel =
                Panel::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "part" + std::to_string(part)},
                               .Color = Green,
                               .Interactable = part == 0 && model->Taps});
            // The counter belongs to the test and is written through the model at the time of the
            // tap, so it must live as long as the screen does.
            if (part == 0 && model->Taps) {
                panel->Tapped().Add(this, [this] { ++*model->Taps; });
            }
        }
    }

    static constexpr Color Green{0, 1, 0};
};

struct LabelledModel {};

/// A shown label, one whose glyphs have never been drawn, one cut short that goes into the content report and a hidden one,
/// made in one frame and made ready to draw in the next, and again in the one after, which writes the glyphs that the atlas
/// lacks.
class LabelledView final : public ViewOf<LabelledModel> {
    Task<> BuildOverFrames() override {
        // Each case differs in one respect: "unseen" in its letters, "cut short" in its width of
        // 30 and in being made with Text and not Text::Debug, "hidden" in being disabled. The test
        // expects a different state of layout and mesh from each, so a change to one row here
        // changes what it proves.
        for (const auto& [name, text, width, enabled] : {std::tuple{"shown", Text::Debug("A line of text"), 200, true},
                                                         std::tuple{"unseen", Text::Debug("Jumbo quiz"), 200, true},
                                                         std::tuple{"cut short", Text("A line of text"), 30, true},
                                                         std::tuple{"hidden", Text::Debug("A line of text"), 200, false}}) {
            Label::Create({.Control = {.Parent = this, .Enabled = enabled, .Layout = TopLeft().Size(width, 40), .Name = name},
                           .Text = text});
        }
        co_await NextBuildFrame();
        PrepareToDraw();
        co_await NextBuildFrame();
        PrepareToDraw();
    }
};

struct FilledModel {};

/// A shown label, one that it shows as it opens and one that it keeps hidden, with their meshes filled in the frame after
/// they are made.
class FilledView final : public ViewOf<FilledModel> {
    Task<> BuildOverFrames() override {
        const auto create = [this](const char* name, bool enabled) {
            return Label::Create(
                {.Control = {.Parent = this, .Enabled = enabled, .Layout = TopLeft().Size(200, 40), .Name = name},
                 .Text = Text::Debug("A line of text")});
        };
        create("shown", true);
        opening = create("opening", false);
        create("hidden", false);
        co_await NextBuildFrame();
        // PrepareToDraw takes a pointer and a count, so the object's address needs a variable of
        // its own to point at. The label is still disabled here and has to be named to be filled;
        // "hidden" is disabled too but not named, and stays stale.
        Engine::SceneObject* const enabledOnOpening = &opening->Owner();
        PrepareToDraw({&enabledOnOpening, 1});
    }

    // Enables the same label that was named to PrepareToDraw. Enabling another would show a text
    // whose mesh had not been filled ahead.
    Task<> OnOpen(bool) override {
        opening->Enable();
        return Task<>::CompletedTask();
    }

    Ref<Label> opening;
};

struct CrowdedModel {};

/// More rows of text than a frame under a cover makes ready, then one whose glyphs the atlas lacks.
class CrowdedView final : public ViewOf<CrowdedModel> {
public:
    // Must stay well above what one frame makes ready, as the tests need the work to spread over
    // more than two frames.
    static constexpr int Rows = 240;

private:
    void Build() override {
        // The rows are 40 high but only 3 apart, so they overlap and still fit: row 239 starts 717
        // down and ends at 757, just above the text at 760. Each is a label of its own and so a
        // mesh of its own to fill.
        for (int row = 0; row < Rows; ++row) {
            Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(0, -3.0f * row).Size(200, 40)},
                           .Text = Text::Debug("A line of text")});
        }
        // Made last, so it is drawn last and finding it by name tells a test that the build is
        // over. None of the rows uses its capital J, so the atlas still lacks glyphs when the rows
        // are ready.
        Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(0, -760).Size(200, 40), .Name = "unseen"},
                       .Text = Text::Debug("Jumbo quiz")});
    }
};

struct RowsModel {
    int Rows = 0;
};

/// As many rows of text as the model says, the last of them named.
class RowsView final : public ViewOf<RowsModel> {
private:
    void Build() override {
        for (int row = 0; row < model->Rows; ++row) {
            // The name of the last row is the sign that the build is done: with 3 rows, rows 0 and
            // 1 are "row" and row 2 is "lastRow". With no rows there would be no such sign.
            Label::Create({.Control = {.Parent = this,
                                       .Layout = TopLeft().Offset(0, -3.0f * row).Size(200, 40),
                                       .Name = row + 1 == model->Rows ? "lastRow" : "row"},
                           .Text = Text::Debug("A line of text")});
        }
    }
};

struct EntranceModel {};

/// A popup whose entrance shows its parts later: a shown label, then many hidden panels and two hidden labels, one of
/// glyphs that the shown one draws and one of glyphs that nothing draws, and last a few hidden lines of the shown glyphs.
class EntranceView final : public ViewOf<EntranceModel> {
public:
    // More than one frame fills, since the test wants some panels filled and some still stale
    // after the first frame.
    static constexpr int HiddenPanels = 12;
    static constexpr int HiddenLines = 3;

private:
    void Build() override {
        Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Size(200, 40), .Name = "shown"},
                       .Text = Text::Debug("Held glyphs")});
        // Only the container is disabled; the panels in it are enabled themselves. Enabling this
        // one object therefore shows all twelve in the same frame, which is what the test of their
        // first drawing needs.
        const auto hidden = ControlContainer::Create({.Parent = this, .Enabled = false, .Layout = Fill(), .Name = "hidden"});
        for (int i = 0; i < HiddenPanels; ++i) {
            // The panels are 4 wide and 5 apart, in a row 50 down. Panel 0 covers 0 to 4 across
            // and 50 to 54 down, so the pixel at 2, 52 that the test captures lies in its middle.
            Panel::Create({.Control = {.Parent = hidden,
                                       .Layout = TopLeft().Offset(5.0f * i, -50).Size(4, 4),
                                       .Name = "panel" + std::to_string(i)},
                           .Color = Color{0, 0, 1}});
        }
        // The text serves as the name as well. The letters of "held" all occur in "Held glyphs",
        // which the shown label draws, while none of those in "Quiz" do, so one can be filled
        // ahead and the other cannot.
        for (const char* text : {"held", "Quiz"}) {
            Label::Create(
                {.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(0, -60).Size(200, 40), .Name = text},
                 .Text = Text::Debug(text)});
        }
        for (int i = 0; i < HiddenLines; ++i) {
            Label::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopLeft().Offset(0, -100).Size(380, 40),
                                       .Name = "line" + std::to_string(i)},
                           .Text = Text::Debug("held glyphs held glyphs held glyphs")});
        }
    }

    // The filling is started and not awaited, so the popup counts as open while its hidden parts
    // are still being filled in the frames that follow.
    Task<> OnOpen(bool) override {
        FillHiddenMeshes();
        return Task<>::CompletedTask();
    }
};

struct LongTextModel {};

/// A popup whose entrance shows a long text later, of glyphs that a label shown first draws. Its last run is a short word.
class LongTextView final : public ViewOf<LongTextModel> {
public:
    static inline const std::string Words = "held glyphs held glyphs held glyphs held glyphs held glyphs held glyphs "
                                            "held glyphs held glyphs held glyphs held glyphs held glyphs held glyphs held";

private:
    void Build() override {
        Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Size(200, 40), .Name = "shown"},
                       .Text = Text::Debug("Held glyphs")});
        Label::Create(
            {.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(0, -60).Size(380, 600), .Name = "long"},
             .Text = Text::Debug(Words),
             .WordWrapping = true});
    }

    Task<> OnOpen(bool) override {
        FillHiddenMeshes();
        return Task<>::CompletedTask();
    }
};

struct TurnsModel {};

/// An entrance that shows its hidden texts, of glyphs that nothing else draws, in another order than they are drawn in:
/// the last first, then the others in their order.
class TurnsView final : public ViewOf<TurnsModel> {
private:
    void Build() override {
        // The three words share no letter, so each brings glyphs of its own. A shared letter would
        // let one word write glyphs for another and hide a wrong order.
        for (const char* text : {"Jinx", "Gym", "Vow"}) {
            texts.push_back(
                Label::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Size(200, 40), .Name = text},
                               .Text = Text::Debug(text)}));
        }
    }

    Task<> OnOpen(bool) override {
        // Names the parts that are shown last, "Jinx" and then "Gym", which leaves "Vow" to come
        // first. The order matters because glyphs are written ahead at the places where drawing
        // will look for them.
        FillHiddenMeshes({}, true, {Ref(&texts[0]->Owner()), Ref(&texts[1]->Owner())});
        return Task<>::CompletedTask();
    }

    std::vector<Ref<Label>> texts;
};

struct ShapingModel {};

/// Shapes a text ahead as it opens, in the frames that a gate lets through, one gate a frame.
class ShapingView final : public ViewOf<ShapingModel> {
public:
    /// Set by the test to words of its run alone, in runs that the change of size parts.
    static inline Label::CreateArgs speech;
    // When true, the first frame let through only reads the text and shaping starts in the next,
    // so the whole work takes one gate more.
    static inline bool readingApart = false;
    // One promise for each frame that the view has asked for. Being static, the list outlasts the
    // view and has to be cleared before each case, or the counts would include gates of an earlier
    // one.
    static inline std::vector<Promise<>> gates;

private:
    Task<> OnOpen(bool) override {
        ShapeTextOverFrames(speech, {this, &ShapingView::NextGate}, readingApart);
        return Task<>::CompletedTask();
    }

    // Each request adds a new unresolved promise, so the size of the list is the number of frames
    // asked for and its last entry is the one that the work now waits on.
    IPromise<> NextGate() { return gates.emplace_back().Outcome(); }
};

struct GatedFillModel {};

/// Fills the meshes of hidden texts as it opens, more than a frame's worth, in the frames that a gate lets through, one gate
/// a frame.
class GatedFillView final : public ViewOf<GatedFillModel> {
public:
    static constexpr int Texts = 8;
    static inline std::vector<Promise<>> gates;

private:
    void Build() override {
        // The names run from gated0 to gated7. The first and the last are what the test watches:
        // after one gate the last must not be laid out yet, which needs more texts than one frame
        // takes.
        for (int i = 0; i < Texts; ++i) {
            Label::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopLeft().Offset(0, -40.0f * i).Size(200, 40),
                                       .Name = "gated" + std::to_string(i)},
                           .Text = Text::Debug("glyphs held")});
        }
    }

    Task<> OnOpen(bool) override {
        // The last argument stands in for the wait for a next frame: filling goes on when the test
        // resolves a gate, not when a frame passes.
        FillHiddenMeshes({}, true, {}, {this, &GatedFillView::NextGate});
        return Task<>::CompletedTask();
    }

    IPromise<> NextGate() { return gates.emplace_back().Outcome(); }
};

// Screens that the tests look for by name get a class of their own, since that name is what
// Stack() and Find() give back. The views registered further down as a plain ScreenOf are waited
// for through their parts or their tasks.
class PageScreen final : public ScreenOf<PageView> {};
class DialogScreen final : public ScreenOf<DialogView> {};
class StagedScreen final : public ScreenOf<StagedView> {};
class LabelledScreen final : public ScreenOf<LabelledView> {};
class FilledScreen final : public ScreenOf<FilledView> {};
class EntranceScreen final : public ScreenOf<EntranceView> {};
class CrowdedScreen final : public ScreenOf<CrowdedView> {};

// These are objects at namespace scope, so they are constructed before the tests run. A new model
// needs one here as well, or asking for it ends as it does for the model below.
const ScreenRegistration<PageScreen> PageRegistration;
const ScreenRegistration<DialogScreen> DialogRegistration;
const ScreenRegistration<StagedScreen> StagedRegistration;
const ScreenRegistration<LabelledScreen> LabelledRegistration;
const ScreenRegistration<FilledScreen> FilledRegistration;
const ScreenRegistration<EntranceScreen> EntranceRegistration;
const ScreenRegistration<CrowdedScreen> CrowdedRegistration;
const ScreenRegistration<ScreenOf<RowsView>> RowsRegistration;
const ScreenRegistration<ScreenOf<ShapingView>> ShapingRegistration;
const ScreenRegistration<ScreenOf<LongTextView>> LongTextRegistration;
const ScreenRegistration<ScreenOf<TurnsView>> TurnsRegistration;
const ScreenRegistration<ScreenOf<GatedFillView>> GatedFillRegistration;

// Has no registration on purpose: going to it must fail with the error about a missing Create
// method.
struct ModelWithoutScreen {};

constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

class ScreenStack : public FrameTest {
protected:
    ScreenStack() {
        // Counts the restart messages and does nothing else, so a test can check that an error box
        // asked for a restart and then carry on with the same stack.
        bus->SubscribeTo<RestartApp>(services, [this] { ++restarts; });
        OpenPage();
    }

    void OpenPage() { Open(PageModel{.Presenter = &presenter}); }
    // Dereferences the handle without a check, so the last page that was given the handle must
    // still be alive. A test that has moved on to a page without it may no longer call this.
    PagePresenter& Page() const { return *presenter.Lock(); }

    // Counts up from part0 and stops at the first name that is missing. As the parts are made in
    // order, this is the number built so far, and 0 when there is no staged screen at all.
    int PartsBuilt() const {
        int parts = 0;
        while (Find("part" + std::to_string(parts))) {
            ++parts;
        }
        return parts;
    }

    /// Opens the popup of a long hidden text, which it then makes ready over frames.
    Ref<Engine::TextGraphic> OpenLongText() {
        // Creating and opening are separate steps here: Settle() lets the build finish, and the
        // opening is then started but not awaited. The caller gets the text before the frames that
        // shape and fill it, and counts those itself.
        const auto creation = screens->Create(LongTextModel{});
        Settle();
        EXPECT_TRUE(creation.IsCompleted());
        creation.Result()->Open(false).SurfaceErrors();
        return Find<Label>("long")->TextComponent();
    }

    Weak<PagePresenter> presenter;
    int restarts = 0;
};

TEST_F(ScreenStack, AWipeCoversTheExchangeOfAllScreensAndTakesTheTouches) {
    Open(DialogModel{});
    std::vector<std::string> underWipe;
    // The handler records the stack while the wipe is closed. Giving a handler also keeps the old
    // screens until it is done, and so the popup is still listed.
    const auto transition = screens->TransitionTo(PageModel{.Background = Green}, Blue, [&] {
        underWipe = Stack();
        return Task<>::CompletedTask();
    });

    // Aimed outside the popup, where a tap would close it. That the popup is still in the list
    // that the handler recorded shows that the wipe took the touch.
    TapOutside();
    RunFor(0.33f);
    EXPECT_THAT(underWipe, ElementsAre("PageScreen", "DialogScreen"));
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_TRUE(screens->IsCovered());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Blue));
    EXPECT_THAT(Capture().At(2, 842), IsColor(Blue));

    // About 0.33 s in, the wipe is closed over the new page; by 0.73 s it has gone, and the result
    // must be the screen that is now on top.
    RunFor(0.4f);
    EXPECT_EQ(transition.Result(), screens->Top());
    EXPECT_FALSE(screens->IsCovered());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Green));
}

TEST_F(ScreenStack, AModelMadeUnderTheWipeIsMadeOnceAfterTheFrameThatAsksAndItsFailureFailsTheTransition) {
    int made = 0;
    Page().TransitionTo<PageModel>([&] {
        ++made;
        return PageModel{.Background = Green, .Presenter = &presenter};
    });
    EXPECT_EQ(made, 0);
    // Allows up to two frames for the model to be made but stops as soon as it is. Asking for it
    // must not make it at once, which the check before the loop proves.
    for (int frame = 0; frame < 2 && made == 0; ++frame) {
        Step();
    }
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(screens->IsCovered());
    RunFor(1);
    EXPECT_EQ(made, 1);
    EXPECT_THAT(Capture().At(195, 400), IsColor(Green));

    // The caller promises one type of model and the function returns another. The transition must
    // fault and leave the page where it was, not open the dialog.
    const auto mismatched = screens->TransitionTo(typeid(PageModel), [] { return ScreenModel(DialogModel{}); });
    RunFor(1);
    EXPECT_TRUE(mismatched.IsFaulted());
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_FALSE(screens->IsCovered());

    // Overtaken in the frame that asks for it, the transition makes no model: the screen that would make it may be gone.
    made = 0;
    Page().TransitionTo<PageModel>([&] {
        ++made;
        return PageModel{.Presenter = &presenter};
    });
    // Comes in the same frame as the request above, before that has made its model. Its blue page
    // wins, and the count of models stays at 0.
    screens->ReplaceAll(PageModel{.Background = Blue, .Presenter = &presenter});
    RunFor(1);
    EXPECT_EQ(made, 0);
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_FALSE(screens->IsCovered());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Blue));

    Page().TransitionTo<PageModel>([]() -> PageModel { throw QdException("No such page."); });
    RunFor(1);
    EXPECT_THAT(log.Messages(), Contains("Unable to TransitionTo."));
    // The failure has put up an error box; its button sends the restart message that the fixture
    // counts.
    Tap(Find("btnOne"));
    EXPECT_EQ(restarts, 1);
}

TEST_F(ScreenStack, AModelMadeUnderTheWipeIsReadyBeforeTheWipedScreensAreLeftToTheirHandler) {
    Open(DialogModel{});
    int made = 0;
    // Starts at -1 so that a handler that is never called can be told from one that is called
    // before the model is made, which would leave 0.
    int madeBeforeHandler = -1;
    std::vector<std::string> underWipe;
    Page().TransitionTo<PageModel>(
        [&] {
            ++made;
            return PageModel{.Background = Green};
        },
        Blue,
        [&] {
            madeBeforeHandler = made;
            underWipe = Stack();
            return Task<>::CompletedTask();
        });

    RunFor(1);
    EXPECT_EQ(madeBeforeHandler, 1);
    EXPECT_THAT(underWipe, ElementsAre("PageScreen", "DialogScreen"));
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_FALSE(screens->IsCovered());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Green));
}

TEST_F(ScreenStack, ATransitionToABuildersModelBuildsItUnderTheWipeFromTheArgumentsAsTheyWereGiven) {
    OpenPage();
    int built = 0;
    Color background = Green;
    Page().TransitionToModelFrom<PageModelBuilder>(background, &built);
    // Changed after the call and before the build. The page still comes out green, so the colour
    // was copied when it was given and not referred to.
    background = Blue;
    EXPECT_EQ(built, 0);

    RunFor(1);
    EXPECT_EQ(built, 1);
    EXPECT_THAT(Capture().At(195, 400), IsColor(Green));
}

TEST_F(ScreenStack, AWipeKeptFromEarlierTransitionsComesInAndGoesAsANewOneWould) {
    // From a page under a popup, with a tap every other frame: what each frame of the transition shows, and the taps
    // that reach the screen it leads to.
    int taps = 0;
    // Runs a whole transition from the same starting point and returns one hash for each captured
    // frame. Two runs are the same when the lists are equal, in length as well as in content, so a
    // wipe that is one frame longer or differs by a pixel shows up.
    const auto transition = [&](Color color) {
        screens->ReplaceAll(PageModel{});
        RunFor(1);
        Open(DialogModel{});
        taps = 0;
        std::vector<std::size_t> frames;
        const auto done = screens->TransitionTo(StagedModel{.Parts = 1, .Taps = &taps}, color);
        const auto capture = [&] {
            const Engine::Bitmap picture = Capture();
            // Keeps a hash of the raw bytes and not the picture, so the lists stay small. The
            // values are compared only within one run of the program, where equal bytes give equal
            // hashes.
            frames.push_back(
                std::hash<std::string_view>{}({reinterpret_cast<const char*>(picture.Bytes.data()), picture.Bytes.size()}));
        };
        // Each turn captures one frame with the finger down and one with it up. After turn 10,
        // which is 22 captures in, the wipe must be closed; the extra capture made to check that
        // is not added to the list.
        for (int tap = 0; tap < 60 && !done.IsCompleted(); ++tap) {
            Press({195, 400});
            capture();
            Release({195, 400});
            capture();
            if (tap == 10) {
                EXPECT_THAT(Capture().At(195, 400), IsColor(color)); // closed
            }
        }
        EXPECT_TRUE(done.IsCompleted());
        // The staged screen's first part does listen for taps, so a count of 0 means that the wipe
        // held back all of them, up to the moment when the transition completed.
        EXPECT_EQ(taps, 0);
        return frames;
    };

    const auto fresh = transition(Blue);
    // Guards the comparisons below: two short or empty lists could be equal without showing
    // anything.
    ASSERT_GT(fresh.size(), 30);

    // A wipe left halfway by an overtaken transition, by one whose model fails, and by one in another colour.
    screens->TransitionTo(PageModel{});
    Step(5);
    screens->ReplaceAll(PageModel{});
    RunFor(1);
    const auto failed = screens->TransitionTo(typeid(PageModel), []() -> ScreenModel { throw QdException("No such page."); });
    Step();
    EXPECT_TRUE(failed.IsFaulted());
    // One that starts in the same frame sounds as it comes in, although the last play of its sound was stopped only now.
    screens->TransitionTo(PageModel{});
    // Looks among the view's immediate children for the first wipe that is enabled and tells
    // whether its sound plays. A wipe that is kept but disabled is passed over, and with none
    // enabled the answer is false.
    const auto comingIn = [this] {
        for (const ScreenWipe* wipe : view->Owner().GetComponentsInImmediateChildren<ScreenWipe>()) {
            if (wipe && wipe->Enabled()) {
                return wipe->Owner().GetComponent<Engine::AudioSource>()->IsPlaying();
            }
        }
        return false;
    };
    EXPECT_TRUE(comingIn());
    RunFor(1);
    // Leaves the wipe coloured green, so that the next blue run also proves that the colour is set
    // anew each time.
    transition(Green);

    EXPECT_EQ(transition(Blue), fresh);
    GuiTest::Tap({195, 400});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(screens->IsCovered());

    // Two at once: the second wipe comes in over the first, and the next transition is as the first was.
    screens->TransitionTo(PageModel{.Background = Blue});
    Step(5);
    screens->TransitionTo(PageModel{}, Green);
    Step(5);
    // The first wipe was given no colour and the second is green. Five frames on, the second has
    // reached the top right corner but not this point, where the first still shows, so they are
    // seen one over the other.
    EXPECT_THAT(Capture().At(100, 200), IsColor(VtxColors::RadicalRed));
    EXPECT_THAT(Capture().At(380, 40), IsColor(Green));
    RunFor(1);
    EXPECT_THAT(Capture().At(195, 400), IsColor(Color::White));
    EXPECT_FALSE(screens->IsCovered());
    EXPECT_EQ(transition(Blue), fresh);
}

TEST_F(ScreenStack, ReplacingAllShowsTheOldPictureUntilTheNewScreenIsUp) {
    // A mark that only the old screen has. Its middle, at 25, 25, is blue as long as the old
    // picture stands and turns green when the new page shows.
    Panel::Create({.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(50, 50)}, .Color = Blue});
    Capture();

    const auto replacement = screens->ReplaceAll(PageModel{.Background = Green});
    // Each frame up to the arrival must still show the mark; a single blank or half-built frame
    // would fail, and the frame number says which.
    for (int frame = 0; frame < 10 && !replacement.IsCompleted(); ++frame) {
        EXPECT_THAT(Capture().At(25, 25), IsColor(Blue)) << frame;
        Step();
    }

    EXPECT_TRUE(replacement.Result()->IsOpen());
    EXPECT_THAT(Capture().At(25, 25), IsColor(Green));
}

TEST_F(ScreenStack, TheScreensUnderTheStillAreNotDrawnUnlessTheStillGoesBeforeThem) {
    Capture();
    Step();
    // The cost of drawing the page alone. If the page were drawn beneath its still as well, the
    // counts below would be higher than this.
    const int atRest = runtime.LastFrame().DrawCalls;

    // The still stands in for the page while a screen is built over frames.
    const auto replacement = screens->ReplaceAll(StagedModel{});
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(runtime.LastFrame().DrawCalls, atRest) << frame;
        EXPECT_THAT(Capture().At(195, 400), IsColor(Color::White)) << frame;
    }
    RunFor(0.5f);
    EXPECT_TRUE(replacement.Result()->IsOpen());

    // A transition overtakes a replacement before it makes its model: the page is seen again as the wipe comes in.
    OpenPage();
    screens->ReplaceAll(typeid(PageModel), [] { return ScreenModel(PageModel{.Background = Green}); });
    const auto transition = screens->TransitionTo(PageModel{.Background = Green}, Blue);
    Step(2);
    EXPECT_THAT(Capture().At(195, 400), IsColor(Color::White));
    RunFor(1);
    EXPECT_TRUE(transition.Result()->IsOpen());
}

TEST_F(ScreenStack, AModelMadeUnderTheStillIsMadeOnceAFrameAfterTheStillAndItsFailureFailsTheReplacement) {
    Panel::Create({.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(50, 50)}, .Color = Blue});
    int made = 0;
    const auto greenPage = [&]() -> PageModel {
        ++made;
        return {.Background = Green, .Presenter = &presenter};
    };
    Page().ReplaceAllScreensWith<PageModel>(greenPage);
    Step();
    // The first frame puts up the still and leaves the old page on the stack; the model is made in
    // the second. Making it at once would delay the frame that covers the screen.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(screens->IsCovered());
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    Step();
    EXPECT_EQ(made, 1);
    RunFor(1);
    EXPECT_FALSE(screens->IsCovered());
    EXPECT_THAT(Capture().At(25, 25), IsColor(Green));

    // Overtaken before it makes its model, the replacement makes none: the screen that would make it may be gone.
    Page().ReplaceAllScreensWith<PageModel>(greenPage);
    Step();
    // Asked for one frame after the green replacement, so before that has made its model. The
    // count stays at the 1 from the first part of the test.
    screens->ReplaceAll(PageModel{.Background = Blue, .Presenter = &presenter});
    RunFor(1);
    EXPECT_EQ(made, 1);
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_THAT(Capture().At(195, 400), IsColor(Blue));

    // A model of another type leaves the screens as they were.
    const auto mismatched = screens->ReplaceAll(typeid(PageModel), [] { return ScreenModel(DialogModel{}); });
    RunFor(1);
    EXPECT_TRUE(mismatched.IsFaulted() && !screens->IsCovered());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Blue));

    int built = 0;
    Page().ReplaceAllScreensWithModelFrom<PageModelBuilder>(Green, &built);
    RunFor(1);
    EXPECT_EQ(built, 1);
    EXPECT_THAT(Capture().At(195, 400), IsColor(Green));

    OpenPage();
    Page().ReplaceAllScreensWith<PageModel>([]() -> PageModel { throw QdException("No such page."); });
    RunFor(1);
    EXPECT_THAT(log.Messages(), Contains("Unable to ReplaceAllScreensWith."));
    EXPECT_THAT(Stack(), Contains("PageScreen"));
    Tap(Find("btnOne"));
    EXPECT_EQ(restarts, 1);
}

TEST_F(ScreenStack, ReplacingAllKeepsWhatTheOldAndNewScreensShareLoaded) {
    // Under a still of the old screens, or a wipe whose handler needs the wiped screen, the old screens go once the new
    // one is built, and the picture that both draw with is the same one.
    std::vector<Ref<QdTexture>> pictures;
    const PageModel page{.Presenter = &presenter, .Pictures = &pictures};
    screens->ReplaceAll(page);
    RunFor(1);
    screens->ReplaceAll(page);
    RunFor(1);
    screens->TransitionTo(page, {}, [] { return Task<>::CompletedTask(); });
    RunFor(2);

    // One entry for each time the page was built. All three must be the same texture object, which
    // holds only if the old screen still used the picture when the new one asked for it.
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[2], pictures[0]);
    EXPECT_FALSE(pictures[0]->IsDisposed());

    screens->Clear();
    Settle();
    // The vector still holds references to the texture, yet it is disposed. What frees the picture
    // is that no screen uses it any more, not that the last reference goes.
    EXPECT_TRUE(pictures[0]->IsDisposed());
}

TEST_F(ScreenStack, UnderAClosedWipeTheOldScreensAndTheirPicturesGoBeforeTheNewOneIsBuilt) {
    std::vector<Ref<QdTexture>> pictures;
    Page().TransitionTo(PageModel{.Presenter = &presenter, .Pictures = &pictures});
    RunFor(2);
    ASSERT_EQ(pictures.size(), 1);
    // Held weakly so that the test itself does not keep the engine's texture alive; it expires
    // when the page's picture is really let go.
    const Weak<Engine::Texture> oldPicture = pictures[0]->Texture();
    const Ref<Screen> old = screens->Top();

    const auto staged = screens->TransitionTo(StagedModel{.Parts = 4});
    for (int frame = 0; frame < 120 && !staged.IsCompleted(); ++frame) {
        Step();
        // Checked from the first part onward: by then the old screen and its texture must be gone,
        // so the two never take up memory together. No handler is given here, as a handler would
        // keep the old screens until the new one is built.
        if (PartsBuilt() > 0) {
            EXPECT_TRUE(old->IsDisposed()) << frame;
            EXPECT_TRUE(oldPicture.IsExpired()) << frame;
        }
    }

    EXPECT_EQ(PartsBuilt(), 4);
    EXPECT_THAT(Stack(), ElementsAre("StagedScreen"));
}

TEST_F(ScreenStack, APopupThatTheOldScreensAskForOnTheirWayOutNeverArrives) {
    // The popup's closing asks for another popup, which happens while the stack is being replaced.
    // The green page below is given no handle, so Page() in that callback still means the old
    // page.
    Page().TryOpenPopup(DialogModel{}, {.OnClose = [&] { Page().TryOpenPopup(DialogModel{}); }});
    Settle();
    screens->ReplaceAll(PageModel{.Background = Green});
    Settle();

    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_FALSE(Find("DialogScreen"));
}

TEST_F(ScreenStack, AScreenBuiltOverFramesArrivesWholeAndOnlyThenDoesTheCoverLift) {
    const Ref<Screen> old = screens->Top();
    const auto staged = screens->TransitionTo(StagedModel{.Parts = 4});

    for (int frame = 0, built = 0; frame < 120 && !staged.IsCompleted(); ++frame) {
        Step();
        const int parts = PartsBuilt();
        // At most one part may appear in each frame; two at once would mean that the build had not
        // been spread out.
        EXPECT_LE(parts - built, 1) << frame;
        built = parts;
        // While one to three parts stand, the screen is not on the stack yet and the old ones have
        // left it, so the stack is empty and the cover has to stay.
        if (parts > 0 && parts < 4) {
            EXPECT_THAT(Stack(), IsEmpty()) << frame;
            EXPECT_TRUE(screens->IsCovered()) << frame;
        }
    }

    EXPECT_EQ(PartsBuilt(), 4);
    EXPECT_THAT(Stack(), ElementsAre("StagedScreen"));
    EXPECT_FALSE(screens->IsCovered());
    EXPECT_TRUE(old->IsDisposed());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Green));
}

TEST_F(ScreenStack, AViewMakesReadyTheTextsThatItShowsBeforeItFirstDrawsAndDrawsThemAsMade) {
    // What the page shows has been drawn, and so have its glyphs, whole and cut short.
    for (const float width : {200, 30}) {
        Label::Create(
            {.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(width, 40)}, .Text = Text::Debug("A line of text")});
    }
    Step();

    const auto creation = screens->Create(LabelledModel{});
    const auto text = [this](const char* name) { return Find<Label>(name)->TextComponent(); };
    // No frame has passed since the screen was asked for: the label exists, but laying it out is
    // left to a later frame of the build.
    EXPECT_FALSE(text("shown")->IsLaidOut());
    for (int frame = 0; frame < 5 && !creation.IsCompleted(); ++frame) {
        Step();
    }
    ASSERT_TRUE(creation.IsCompleted());
    EXPECT_TRUE(text("shown")->IsLaidOut());
    EXPECT_FALSE(text("shown")->MeshIsStale());
    // Glyphs take their places in the atlas in the order first drawn, so a text with new ones is filled as it is drawn, from
    // glyphs written ahead where drawing puts them.
    EXPECT_TRUE(text("unseen")->IsLaidOut());
    EXPECT_TRUE(text("unseen")->MeshIsStale());
    // Counts the changes to the atlas page once the glyphs have been written ahead. If it is the
    // same after the screen is drawn, drawing wrote none.
    const std::uint64_t written = Engine::GlyphAtlas::Shared().FirstPage()->Changes();
    // Filling a text cut short reports it, and the report lists only what was drawn: it is filled as it is drawn.
    ASSERT_TRUE(text("cut short")->IsLaidOut());
    // Rules out the other cause for a stale mesh: the atlas already holds all the glyphs of this
    // text that have ink, so it is left unfilled because of the report. Spaces have no ink and
    // take no place in the atlas, so they are passed over.
    ASSERT_TRUE(std::ranges::all_of(text("cut short")->Layout().Glyphs, [](const Engine::PlacedGlyph& placed) {
        return !placed.Glyph.Shape.HasInk() || Engine::GlyphAtlas::Shared().Holds(*placed.Glyph.Font, placed.Glyph.Shape.Id);
    }));
    EXPECT_TRUE(text("cut short")->MeshIsStale());
    EXPECT_THAT(Engine::ContentReport::Take().Overflows, IsEmpty());
    EXPECT_FALSE(text("hidden")->IsLaidOut());
    EXPECT_TRUE(text("hidden")->MeshIsStale());

    // The address of the layout and the number of the filling identify this piece of work. If both
    // are the same after the opening, the text was neither laid out nor filled a second time.
    const Engine::TextLayout* const laidOut = &text("shown")->Layout();
    const std::uint64_t filling = text("shown")->Filling();
    creation.Result()->Open(false).SurfaceErrors();
    Settle();
    EXPECT_THAT(Stack(), Contains("LabelledScreen"));
    EXPECT_EQ(&text("shown")->Layout(), laidOut);
    EXPECT_EQ(text("shown")->Filling(), filling);
    EXPECT_FALSE(text("unseen")->MeshIsStale());
    EXPECT_EQ(Engine::GlyphAtlas::Shared().FirstPage()->Changes(), written) << "drawing it wrote no glyph";
    EXPECT_THAT(Engine::ContentReport::Take().Overflows, ElementsAre(testing::HasSubstr("cut short: A line of text")));
}

TEST_F(ScreenStack, AViewFillsTheMeshesOfWhatItOpensOnBeforeItFirstDrawsAndDrawsThem) {
    // Its glyphs have been drawn, as only then may a text be filled ahead.
    Label::Create(
        {.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(200, 40)}, .Text = Text::Debug("A line of text")});
    Step();

    const auto creation = screens->Create(FilledModel{});
    const auto text = [this](const char* name) { return Find<Label>(name)->TextComponent(); };
    for (int frame = 0; frame < 5 && !creation.IsCompleted(); ++frame) {
        Step();
    }
    ASSERT_TRUE(creation.IsCompleted());
    EXPECT_FALSE(text("shown")->MeshIsStale());
    EXPECT_FALSE(text("opening")->MeshIsStale());
    EXPECT_TRUE(text("hidden")->MeshIsStale());
    // In the order of drawing, which is the order in which the glyph atlas takes their glyphs.
    EXPECT_LT(text("shown")->Filling(), text("opening")->Filling());

    // The number of the filling done during the build. It must not change when the label is
    // enabled and drawn, or the work ahead would have been for nothing.
    const std::uint64_t filled = text("opening")->Filling();
    creation.Result()->Open(false).SurfaceErrors();
    Settle();
    EXPECT_THAT(Stack(), Contains("FilledScreen"));
    EXPECT_EQ(text("opening")->Filling(), filled);
    EXPECT_FALSE(text("opening")->MeshIsStale());
    EXPECT_FALSE(text("opening")->CurrentMesh().Indices.empty());
}

TEST_F(ScreenStack, UnderTheCoverAScreenIsMadeReadyToDrawAShareAFrameAndItsFirstFrameDrawsItAsMade) {
    // Its glyphs have been drawn, as only then may a text be filled ahead.
    Label::Create(
        {.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(200, 40)}, .Text = Text::Debug("A line of text")});
    Step();

    const auto transition = screens->TransitionTo(CrowdedModel{});
    const auto unseen = [this] { return Find<Label>("unseen")->TextComponent(); };
    std::vector<int> readying; // meshes filled in each frame between its build and its arrival
    std::uint64_t written = 0;
    for (int frame = 0; frame < 120 && Stack() != std::vector<std::string>{"CrowdedScreen"}; ++frame) {
        // Looks at the last frame before it steps, so the frame of the arrival is not in the list
        // and the change count ends as it stood just before that frame. The checks after the loop
        // depend on this.
        if (Find("unseen") && Stack().empty()) {
            readying.push_back(runtime.LastFrame().MeshesRebuilt);
            written = Engine::GlyphAtlas::Shared().FirstPage()->Changes();
        }
        Step();
    }
    ASSERT_THAT(Stack(), ElementsAre("CrowdedScreen"));
    EXPECT_GT(std::ranges::count_if(readying, [](int filled) { return filled > 0; }), 1) << "not all in one frame";
    EXPECT_LT(std::ranges::max(readying), CrowdedView::Rows);

    // The frame that it arrives in draws it as made: the glyphs that the last text lacked were written ahead, where drawing
    // puts them, though in a later frame than the first text's filling.
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 1) << "only the text of glyphs new to the atlas";
    EXPECT_FALSE(unseen()->MeshIsStale());
    EXPECT_EQ(Engine::GlyphAtlas::Shared().FirstPage()->Changes(), written) << "drawing it wrote no glyph";
    RunFor(0.5f);
    EXPECT_TRUE(transition.IsCompleted());
}

TEST_F(ScreenStack, TheSameScreenMadeAgainUnderTheCoverIsMadeReadyInEvenSharesOverAsManyFrames) {
    Label::Create(
        {.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(200, 40)}, .Text = Text::Debug("A line of text")});
    Step();
    // The meshes filled in each frame that makes the crowded screen ready, between its build and its arrival.
    const auto readying = [this] {
        const auto transition = screens->TransitionTo(CrowdedModel{});
        std::vector<int> filled;
        for (int frame = 0; frame < 120 && Stack() != std::vector<std::string>{"CrowdedScreen"}; ++frame) {
            if (Find("unseen") && Stack().empty() && runtime.LastFrame().MeshesRebuilt > 0) {
                filled.push_back(runtime.LastFrame().MeshesRebuilt);
            }
            Step();
        }
        RunFor(0.5f);
        EXPECT_TRUE(transition.IsCompleted());
        return filled;
    };

    const std::vector<int> first = readying();
    ASSERT_GT(first.size(), 2U);
    EXPECT_GT(first.front(), first.back() + 8) << "a frame's full share, then what is left";
    // Takes the crowded screen away so that the next call makes it afresh, now that it has been
    // made once before.
    screens->TransitionTo(PageModel{}).SurfaceErrors();
    RunFor(1.0f);

    const std::vector<int> again = readying();
    EXPECT_EQ(again.size(), first.size());
    // Within a tenth of the even share, each: a frame's full share and then what is left would be far from it.
    const double even = static_cast<double>(std::accumulate(first.begin(), first.end(), 0)) / static_cast<double>(first.size());
    EXPECT_THAT(again, Each(AllOf(Ge(0.9 * even), Le(1.1 * even)))) << testing::PrintToString(first);
}

TEST_F(ScreenStack, UnderTheStillTheOldScreensGoInTheLastFrameThatMakesAScreenReadyForTheFirstTime) {
    const Ref<Screen> page = screens->Top();
    Label::Create({.Control = {.Parent = page, .Layout = TopLeft().Size(200, 40)}, .Text = Text::Debug("A line of text")});
    Step();
    const auto replacement = screens->ReplaceAll(CrowdedModel{});
    std::vector<bool> gone; // whether the page has gone, in each frame that makes the crowded screen ready
    for (int frame = 0; frame < 120 && Stack() != std::vector<std::string>{"CrowdedScreen"}; ++frame) {
        Step();
        // The stack is empty here although the page may still exist: under a still the old screens
        // leave the stack before they are disposed of, and the test looks for the moment of the
        // second step.
        if (Find("unseen") && Stack().empty() && runtime.LastFrame().MeshesRebuilt > 0) {
            gone.push_back(page->IsDisposed());
        }
    }
    ASSERT_GT(gone.size(), 2U);
    // Leaves out the last entry, the one frame in which the page is to go. Having it go earlier
    // would put its cost into a frame that already fills a full share.
    EXPECT_THAT(std::vector(gone.begin(), gone.end() - 1), Each(false)) << "beside a frame's full share";
    EXPECT_TRUE(gone.back());
    RunFor(0.5f);
    EXPECT_TRUE(replacement.IsCompleted());
}

TEST_F(ScreenStack, UnderTheStillTheOldScreensGoBesideTheLastShareOfAScreenMadeAgainThatTakesAFramesFullShareFirst) {
    Label::Create(
        {.Control = {.Parent = screens->Top(), .Layout = TopLeft().Size(200, 40)}, .Text = Text::Debug("A line of text")});
    Step();
    // Of each frame after its build that makes the model's screen ready under the still: the meshes that it fills, and
    // whether the screen that it replaces has gone.
    const auto readying = [this](ScreenModel model, const std::string& part) {
        const Ref<Screen> old = screens->Top();
        const auto replacement = screens->ReplaceAll(std::move(model));
        std::vector<std::pair<int, bool>> frames;
        for (int frame = 0; frame < 120 && !replacement.IsCompleted(); ++frame) {
            // Read before the step, so the frame that builds the screen is left out and only those
            // after it are counted.
            const bool built = Find(part) != nullptr;
            Step();
            if (built && Stack().empty() && runtime.LastFrame().MeshesRebuilt > 0) {
                frames.emplace_back(runtime.LastFrame().MeshesRebuilt, old->IsDisposed());
            }
        }
        EXPECT_TRUE(replacement.IsCompleted());
        screens->ReplaceAll(PageModel{}).SurfaceErrors();
        RunFor(1.0f);
        return frames;
    };

    // A frame's full share of the same rows, and a few more, made for the first time and then again.
    const int share = readying(CrowdedModel{}, "unseen").front().first;
    const RowsModel rows{.Rows = share + 3};
    for (const char* const time : {"first", "again"}) {
        const auto frames = readying(rows, "lastRow");
        ASSERT_EQ(frames.size(), 2U) << time;
        EXPECT_GT(frames[0].first, frames[1].first) << time << ": a frame's full share, then what is left";
        // The counts are left open and the second value is what matters: the old screen still
        // stands beside the full share and goes beside the small rest, the first time and again.
        EXPECT_THAT(frames, ElementsAre(Pair(_, false), Pair(_, true))) << time;
    }
}

TEST_F(ScreenStack, AnEntranceFillsItsHiddenPartsAFewAFrameSoThatShowingThemMakesOnlyWhatTheAtlasLacks) {
    const auto creation = screens->Create(EntranceModel{});
    Settle();
    ASSERT_TRUE(creation.IsCompleted());
    creation.Result()->Open(false).SurfaceErrors();

    const auto graphicOf = [this](const std::string& name) { return Find(name)->Owner().GraphicAt(0).AsGraphic(); };
    std::vector<Engine::Graphic*> panels;
    for (int i = 0; i < EntranceView::HiddenPanels; ++i) {
        panels.push_back(graphicOf("panel" + std::to_string(i)));
    }
    const auto stalePanels = [&panels] { return std::ranges::count_if(panels, &Engine::Graphic::MeshIsStale); };
    EXPECT_EQ(stalePanels(), EntranceView::HiddenPanels) << "nothing is filled as it opens";
    Step();
    EXPECT_FALSE(graphicOf("shown")->MeshIsStale());
    // Strictly between none and all twelve: one frame must fill some of the panels and leave
    // others for later.
    const auto afterOne = stalePanels();
    EXPECT_GT(afterOne, 0) << "not all in one frame";
    EXPECT_LT(afterOne, EntranceView::HiddenPanels);
    RunFor(0.5f);
    EXPECT_EQ(stalePanels(), 0);

    const auto held = Find<Label>("held")->TextComponent();
    const auto lacking = Find<Label>("Quiz")->TextComponent();
    EXPECT_FALSE(held->MeshIsStale());
    EXPECT_TRUE(lacking->IsLaidOut());
    EXPECT_TRUE(lacking->MeshIsStale()) << "its glyphs go into the atlas in the order in which texts are drawn";
    // The first glyph, the Q. The atlas does not hold it yet although the text is laid out,
    // because its place is taken when the text is drawn.
    const Engine::PlacedGlyph& quiz = lacking->Layout().Glyphs.at(0);
    EXPECT_FALSE(Engine::GlyphAtlas::Shared().Holds(*quiz.Glyph.Font, quiz.Glyph.Shape.Id));
    const std::uint64_t written = Engine::GlyphAtlas::Shared().FirstPage()->Changes();

    for (const char* name : {"hidden", "held", "Quiz"}) {
        // Shows the twelve panels, the text of known glyphs and the text of new ones in one frame.
        // All but the last were filled ahead, so that frame rebuilds a single mesh.
        Find(name)->Enable();
    }
    Step();
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 1) << "only the text of glyphs new to the atlas";
    EXPECT_TRUE(Engine::GlyphAtlas::Shared().Holds(*quiz.Glyph.Font, quiz.Glyph.Shape.Id));
    // Holding the glyph went from false to true while the change count stood still: drawing took
    // the place in the atlas, but the picture was there already.
    EXPECT_EQ(Engine::GlyphAtlas::Shared().FirstPage()->Changes(), written) << "they were written ahead, where drawing puts them";
    EXPECT_THAT(Capture().At(2, 52), IsColor(Blue));
}

TEST_F(ScreenStack, AnEntranceLaysOutEachHiddenTextInAFrameOfItsOwnAndFillsItInALaterOne) {
    const auto creation = screens->Create(EntranceModel{});
    Settle();
    ASSERT_TRUE(creation.IsCompleted());
    creation.Result()->Open(false).SurfaceErrors();

    std::vector<Ref<Engine::TextGraphic>> lines;
    for (int i = 0; i < EntranceView::HiddenLines; ++i) {
        lines.push_back(Find<Label>("line" + std::to_string(i))->TextComponent());
    }
    for (int frame = 0; frame < 60 && std::ranges::any_of(lines, &Engine::Graphic::MeshIsStale); ++frame) {
        std::vector<bool> wereLaidOut;
        // The state before the step, so that a line laid out by this very frame can be told from
        // one laid out earlier. Such a line must still be stale after the step, and there may be
        // one of them in a frame at most.
        std::ranges::transform(lines, std::back_inserter(wereLaidOut), &Engine::TextGraphic::IsLaidOut);
        Step();
        int laidOutNow = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!wereLaidOut[i] && lines[i]->IsLaidOut()) {
                ++laidOutNow;
                EXPECT_TRUE(lines[i]->MeshIsStale()) << "line " << i << " is filled in a later frame than it is laid out";
            }
        }
        EXPECT_LE(laidOutNow, 1) << "in frame " << frame;
    }
    EXPECT_FALSE(std::ranges::any_of(lines, &Engine::Graphic::MeshIsStale)) << "all filled ahead in the end";
}

TEST_F(ScreenStack, AnEntranceFillsALongHiddenTextAShareAFrameIntoTheMeshThatFillingItAtOnceMakes) {
    const Ref<Engine::TextGraphic> text = OpenLongText();
    for (int frame = 0; frame < 60 && !text->IsLaidOut(); ++frame) {
        Step();
    }
    ASSERT_TRUE(text->IsLaidOut());
    int frames = 0;
    // Counts only the frames after the layout is there, so a result of 2 or more means that the
    // filling itself was spread out and not just the shaping before it.
    for (; frames < 60 && text->MeshIsStale(); ++frames) {
        Step();
    }
    EXPECT_GE(frames, 2) << "not all in one frame";
    ASSERT_FALSE(text->MeshIsStale()) << "all filled ahead in the end";

    // Builds the same mesh in one go from the same layout, effects and tint, to compare with. The
    // sizes are checked before the bytes, as the comparison reads as many bytes from both.
    Engine::Mesh atOnce;
    Engine::AddTextQuads(atOnce, text->Layout(), text->Effects(), text->Tint());
    const Engine::Mesh& filled = text->CurrentMesh();
    ASSERT_EQ(filled.Vertices.size(), atOnce.Vertices.size());
    EXPECT_EQ(std::memcmp(filled.Vertices.data(), atOnce.Vertices.data(), atOnce.Vertices.size() * sizeof(Engine::Vertex)), 0);
    EXPECT_EQ(filled.Indices, atOnce.Indices);
}

TEST_F(ScreenStack, AnEntranceShapesALongHiddenTextOverFramesAndPutsItTogetherInAFrameAfterItsLastRuns) {
    const Ref<Engine::TextGraphic> text = OpenLongText();
    int framesAwaiting = 0;
    for (int frame = 0; frame < 60 && !text->IsLaidOut(); ++frame) {
        Step();
        // Counts the frames that end with all runs shaped and the text not yet put together. It
        // must be exactly 1: with 0 both would share a frame, and with 2 a frame would pass
        // unused.
        framesAwaiting += text->AwaitsPuttingTogether() ? 1 : 0;
    }
    ASSERT_TRUE(text->IsLaidOut());
    EXPECT_EQ(framesAwaiting, 1) << "the frame that shapes the last runs leaves putting the text together to the next";
}

TEST_F(ScreenStack, PartsThatAnEntranceShowsLastHaveTheirGlyphsWrittenAheadAfterThoseOfTheOthersInTheirOrder) {
    const auto creation = screens->Create(TurnsModel{});
    Settle();
    ASSERT_TRUE(creation.IsCompleted());
    creation.Result()->Open(false).SurfaceErrors();
    RunFor(0.5f);

    const Engine::Texture& page = *Engine::GlyphAtlas::Shared().FirstPage();
    const std::uint64_t written = page.Changes();
    // The order that the view announced, not the order in which the labels were made. Each gets a
    // frame to itself, so a word whose glyphs were written in the wrong place would change the
    // page and be named in the message.
    for (const char* name : {"Vow", "Jinx", "Gym"}) {
        Find(name)->Enable();
        Step();
        EXPECT_FALSE(Find<Label>(name)->TextComponent()->MeshIsStale());
        EXPECT_EQ(page.Changes(), written) << name << "'s glyphs were written ahead, in the order in which they are drawn";
    }
}

TEST_F(ScreenStack, AScreenThatIsStillBeingBuiltTakesNoTouches) {
    int taps = 0;
    // Eight parts take seven waits, so the build is still going after one frame and the tap. The
    // check that the creation is not complete keeps the test from passing on a screen that had
    // finished early.
    const auto creation = screens->Create(StagedModel{.Parts = 8, .Taps = &taps});
    Step();
    GuiTest::Tap({195, 400});
    ASSERT_FALSE(creation.IsCompleted());
    EXPECT_EQ(taps, 0);

    RunFor(0.2f);
    creation.Result()->Open(false).SurfaceErrors();
    Settle();
    // The same tap at the same point now counts, so it was the unfinished build that kept it out
    // before and not a miss.
    GuiTest::Tap({195, 400});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScreenStack, ClearingOrReplacingWhileAScreenIsBuiltLeavesNoObjectBehind) {
    const auto interruptAfter = [this](int frames, bool replace) {
        Page().TransitionTo(StagedModel{.Parts = 10});
        for (int frame = 0; frame < 60 && PartsBuilt() == 0; ++frame) {
            Step();
        }
        // Counted from the first part. One more part comes with each frame, so all ten stand after
        // nine; 9, 10 and 11 try the frames around the end of the build, and the smaller numbers
        // its course.
        Step(frames);
        if (replace) {
            screens->ReplaceAll(PageModel{});
            RunFor(2);
            EXPECT_THAT(Stack(), ElementsAre("PageScreen")) << frames;
        }

        screens->Clear();
        RunFor(2);
        // Each run ends with the same single page open, so the counts of live objects can be
        // compared directly. It also gives the next run a presenter to start from.
        OpenPage();
        return Object::LiveCount();
    };

    // A run that is left 60 frames before it is interrupted sets the number of objects that the
    // hurried ones must come back to.
    const auto baseline = interruptAfter(60, true);
    for (const int frames : {0, 1, 5, 9, 10, 11}) {
        for (const bool replace : {false, true}) {
            EXPECT_EQ(interruptAfter(frames, replace), baseline) << frames << replace;
            EXPECT_FALSE(screens->IsCovered()) << frames << replace;
            EXPECT_EQ(PartsBuilt(), 0) << frames << replace;
        }
    }
}

TEST_F(ScreenStack, AReplacementThatIsOvertakenBeforeItBuildsItsScreenGoesNoFurther) {
    int pushes = 0;
    screens->ScreenPushed().Add(services, [&](const Ref<Screen>&) { ++pushes; });

    // While the first replacement's wipe comes in, a restart clears the stack, creates a screen and replaces it later; or
    // a second replacement starts at once.
    for (const bool restart : {true, false}) {
        pushes = 0;
        const auto first = screens->TransitionTo(PageModel{.Background = Green});
        Step(3);
        if (restart) {
            screens->Clear();
            OpenPage();
            RunFor(0.5f);
        }
        const auto second = screens->ReplaceAll(PageModel{.Background = Blue});
        RunFor(1);

        // A transition that is overtaken is never completed; whoever awaits it is simply not
        // called again.
        EXPECT_FALSE(first.IsCompleted()) << restart;
        // With a restart the fixture's page and the blue one are pushed, which makes 2; without it
        // only the blue one is. The green page of the overtaken transition would add one more.
        EXPECT_EQ(pushes, restart ? 2 : 1) << restart;
        EXPECT_THAT(Stack(), ElementsAre("PageScreen")) << restart;
        EXPECT_TRUE(second.Result()->IsOpen()) << restart;
        EXPECT_FALSE(screens->IsCovered()) << restart;
        EXPECT_THAT(Capture().At(195, 400), IsColor(Blue)) << restart;
    }
}

TEST_F(ScreenStack, AReplacementAskedForOnceAWipeHasLetTheOldScreensGoStillOvertakesTheTransition) {
    int pushes = 0;
    screens->ScreenPushed().Add(services, [&](const Ref<Screen>&) { ++pushes; });
    const Ref<Screen> old = screens->Top();
    const auto first = screens->TransitionTo(PageModel{.Background = Green});
    // Waits for the wipe to close and dispose of the old page. From here until the green page
    // arrives there is no screen to go back to, and the new request must still win.
    for (int frame = 0; frame < 120 && !old->IsDisposed(); ++frame) {
        Step();
    }
    ASSERT_TRUE(old->IsDisposed());

    const auto second = screens->ReplaceAll(PageModel{.Background = Blue});
    RunFor(1);

    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(pushes, 1);
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
    EXPECT_TRUE(second.Result()->IsOpen());
    EXPECT_THAT(Capture().At(195, 400), IsColor(Blue));
}

TEST_F(ScreenStack, ReplacingTheTopLeavesTheScreensBeneath) {
    const auto old = Open(DialogModel{});
    screens->ReplaceTopWith(PageModel{});
    Settle();

    EXPECT_TRUE(old->IsDisposed());
    EXPECT_THAT(Stack(), ElementsAre("PageScreen", "PageScreen"));
    EXPECT_TRUE(screens->Top()->IsOpen());
}

TEST_F(ScreenStack, APopupClosesByATapOutsideOnlyOnceItIsOpenAndWhileItIsNotLocked) {
    std::optional<PopupResult> result;
    Page().TryOpenPopup(DialogModel{}, {.Animate = true, .OnClose = [&](const PopupResult& closed) { result = closed; }});
    Settle();
    // Comes while the popup is still scaling in and must be ignored. The half second after it lets
    // the entrance finish, and the popup is then still there.
    TapOutside();
    RunFor(0.5f);

    const auto dialog = Find("DialogView");
    EXPECT_NEAR(dialog->AnchoredPosY(), -147.852f, 0.01f);
    // A tap on the popup itself must not close it, and neither must one outside while its touch
    // input is disabled. The result is still unset after both.
    Tap(dialog);
    dialog->DisableTouchInput();
    TapOutside();
    EXPECT_FALSE(result);

    dialog->EnableTouchInput();
    TapOutside();
    EXPECT_FALSE(result.value().HasValue());
    EXPECT_THAT(Stack(), ElementsAre("PageScreen"));
}

TEST_F(ScreenStack, APopupStandsInItsPlaceFromTheFrameThatSizesItSoThatWhatItPreparesToDrawStaysPlaced) {
    const auto creation = screens->Create(DialogModel{});
    for (int frame = 0; frame < 5 && !creation.IsCompleted(); ++frame) {
        Step();
    }
    ASSERT_TRUE(creation.IsCompleted());
    const auto dialog = Find("DialogView");
    EXPECT_NEAR(dialog->AnchoredPosY(), -147.852f, 0.01f) << "built, not yet open";

    // The position before the opening. It must be exactly the same afterwards, as a move would
    // spoil what was prepared for drawing at this place.
    const float built = dialog->AnchoredPosY();
    creation.Result()->Open(false);
    Settle();
    EXPECT_EQ(dialog->AnchoredPosY(), built);
}

TEST_F(ScreenStack, APopupHandsItsResultToTheOpener) {
    std::optional<int> answer;
    Page().TryOpenPopup(DialogModel{}, {.OnClose = [&](const PopupResult& result) { answer = result.As<int>(); }});
    Settle();
    Tap(Find("answer"));

    EXPECT_EQ(answer, 42);
}

TEST_F(ScreenStack, APopupAskedForWhileTheStackIsClearedNeverArrives) {
    Page().TryOpenPopup(DialogModel{}, {.OnClose = [&] { Page().TryOpenPopup(DialogModel{}); }});
    Settle();
    screens->Clear();
    Settle();

    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(Find("DialogScreen"));
}

TEST_F(ScreenStack, AFailedNavigationEndsInAnErrorBoxThatCanBeReached) {
    // The order counts: the model without a screen fails and leaves the page alive, which the
    // second case needs for Page(). The page that fails to build does so after the wipe has let
    // the old page go, so no page is left at the end.
    const std::pair<ScreenModel, const char*> cases[] = {
        {ModelWithoutScreen{}, "Missing Create method."},
        {PageModel{.FailsToBuild = true}, "Create method invocation error. 'PageScreen'."},
    };

    for (const auto& [model, message] : cases) {
        restarts = 0;
        Page().TransitionTo(model);
        RunFor(1);
        EXPECT_THAT(log.Messages(), Contains(message));

        Tap(Find("btnOne"));
        EXPECT_EQ(restarts, 1) << message;
    }
    EXPECT_FALSE(Find("PageScreen"));
}

TEST_F(ScreenStack, AFailureGoesToTheHandlerThatFitsIt) {
    std::vector<std::string> heard;
    const TryOptions all{.OnError = [&] { heard.push_back("error"); }, .OnTaskCanceled = [&] { heard.push_back("cancelled"); }};
    const auto fail = [] { throw QdInvalidOperationException("Not now."); };
    // Gives back a task that has already failed instead of throwing, so the error reaches the
    // presenter by the other of its two ways.
    const auto failLater = [](const Ref<IScope>&) { return Task<>::FromException(QdInvalidOperationException("Not now.")); };

    Page().Try(fail, all);
    Page().TryAsync(failLater, all);
    Page().TryAsync(&Task<>::FromCanceled, all);
    // Cancelled, but with no handler for that, so the error handler is called in its place. This
    // is the fourth entry in the list, "error" and not "cancelled".
    Page().TryAsync(&Task<>::FromCanceled, {.OnError = all.OnError});
    Settle();
    EXPECT_THAT(heard, ElementsAre("error", "error", "cancelled", "error"));
    EXPECT_THAT(log.Messages(), IsEmpty());

    // With no handler the presenter logs the failure and puts up an error box, and a tap outside
    // the box asks for the restart. The handled failures above logged nothing.
    Page().Try(fail);
    Settle();
    TapOutside();
    EXPECT_EQ(restarts, 1);
    Page().TryAsync(failLater);
    Settle();
    TapOutside();
    EXPECT_EQ(restarts, 2);
    EXPECT_THAT(log.Messages(), Each(Eq("Unhandled error in Presenter.Try. Restarting app.")));
}

TEST_F(ScreenStack, AnActionsScopeLastsAsLongAsTheAction) {
    Ref<IScope> scope;
    Page().TryAsync([&](const Ref<IScope>& own) {
        // Keeps a reference so that the scope can be asked after the action has ended. The action
        // lasts 500 ms: at 0.4 s the scope must be live and at 0.6 s disposed, whether or not
        // someone still refers to it.
        scope = own;
        return Task<>::Delay(QdTime::Ms(500));
    });

    RunFor(0.4f);
    EXPECT_FALSE(scope->IsDisposed());
    RunFor(0.2f);
    EXPECT_TRUE(scope->IsDisposed());
}

TEST_F(ScreenStack, ClearingAtAnyMomentLeavesNoObjectBehind) {
    const auto clearAfter = [this](int frames) {
        Page().TryOpenPopup(DialogModel{}, {.Animate = true, .OnClose = Bind(&Page(), &PagePresenter::EnableTouchInput)});
        MessageBoxes::GeneralError(Bind(&Page(), &PagePresenter::EnableTouchInput));
        Step(frames);
        // With 0, 1 or 2 frames the stack is cleared while the popup and the box are still on
        // their way. From 10 on, a transition is started as well and cut off after the same number
        // of frames again.
        if (frames > 3) {
            Page().TransitionTo(PageModel{});
            Step(frames);
        }

        screens->Clear();
        RunFor(2);
        // Clears once more after two seconds, so that anything that arrived after the first time
        // is not counted with the page opened next.
        screens->Clear();
        OpenPage();
        return Object::LiveCount();
    };

    const auto baseline = clearAfter(60);
    for (const int frames : {0, 1, 2, 10, 19, 20, 21, 22, 35}) {
        EXPECT_EQ(clearAfter(frames), baseline) << frames;
        EXPECT_FALSE(screens->IsCovered()) << frames;
    }
}

TEST_F(ScreenStack, AViewShapesATextAheadInTheFramesThatItIsGivenAndPutsItTogetherInTheOneAfter) {
    const Engine::Typeface& face = Label::Create({.Text = "Ace"})->Font()->FontFor(U'G').Face();
    for (const bool readingApart : {false, true}) {
        SCOPED_TRACE(readingApart ? "read apart" : "read beside the first run");
        ShapingView::gates.clear();
        ShapingView::readingApart = readingApart;
        // A font keeps the runs that it has shaped for as long as the game runs: the last is new to each case and each run
        // of the test.
        const std::string last = (readingApart ? " quip" : " quiz") + std::string(Testing::Reruns(), 'z');
        // The change of size parts the text into three runs: "Gated ", "topspin" and the last word
        // with the space before it. The lambda below asks for exactly these, spaces included.
        ShapingView::speech = {.Text = Text::Debug("Gated <size=150%>topspin</size>" + last)};
        const std::u32string lastRun(last.begin(), last.end());
        const auto shaped = [&] { return face.HasShaped(U"Gated ") && face.HasShaped(U"topspin") && face.HasShaped(lastRun); };
        Open(ShapingModel{});
        RunFor(1);
        ASSERT_EQ(ShapingView::gates.size(), 1u);
        EXPECT_FALSE(face.HasShaped(lastRun));

        std::size_t gates = 1;
        // Read apart, the work takes three gates: read, shape, put together. Otherwise it takes
        // two, as the reading shares the frame that shapes.
        if (readingApart) {
            ShapingView::gates.back().Resolve();
            EXPECT_FALSE(face.HasShaped(lastRun)) << "the first frame only reads the text";
            RunFor(1);
            ASSERT_EQ(ShapingView::gates.size(), ++gates);
        }
        ShapingView::gates.back().Resolve();
        // Checked right after the gate opens, with no frame between, so the shaping is done in the
        // very step that resolves the gate.
        EXPECT_TRUE(shaped());
        RunFor(1); // waits for the next gate to put it together
        ASSERT_EQ(ShapingView::gates.size(), ++gates);
        ShapingView::gates.back().Resolve();
        RunFor(1);
        // No further gate is asked for once the text has been put together; one more would mean
        // that the work went on waiting for nothing.
        EXPECT_EQ(ShapingView::gates.size(), gates);
    }
}

TEST_F(ScreenStack, AViewFillsItsHiddenMeshesOnlyInTheFramesThatItIsGiven) {
    GatedFillView::gates.clear();
    const auto creation = screens->Create(GatedFillModel{});
    Settle();
    ASSERT_TRUE(creation.IsCompleted());
    creation.Result()->Open(false).SurfaceErrors();

    const auto first = Find<Label>("gated0")->TextComponent();
    const auto last = Find<Label>("gated" + std::to_string(GatedFillView::Texts - 1))->TextComponent();
    RunFor(0.2f);
    ASSERT_EQ(GatedFillView::gates.size(), 1u) << "it waits for the frame that it is given";
    EXPECT_FALSE(first->IsLaidOut());

    GatedFillView::gates.back().Resolve();
    RunFor(0.2f);
    ASSERT_EQ(GatedFillView::gates.size(), 2u) << "what is left waits for the next frame that it is given";
    EXPECT_FALSE(last->IsLaidOut());
    // Opens one gate after another for as long as resolving the last one has brought a new
    // request. When none follows, the sizes no longer match and the loop ends; the limit of 20
    // stops a filling that never finishes.
    for (std::size_t gate = 2; gate < 20 && GatedFillView::gates.size() == gate; ++gate) {
        GatedFillView::gates.back().Resolve();
        RunFor(0.2f);
        EXPECT_LE(GatedFillView::gates.size(), gate + 1) << "the frames in between do nothing";
    }
    EXPECT_TRUE(first->IsLaidOut());
    EXPECT_TRUE(last->IsLaidOut());
}

} // namespace

} // namespace Quandrel::Games::Vtx

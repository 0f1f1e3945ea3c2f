/*
 * Advances tweens frame by frame and compares the values they report, the state they leave on a
 * control and the order of their callbacks. Most tests start a tween on the fixture's panel, move
 * time on with Step or RunFor, and then read the panel or the returned promise. A tween's first
 * frame reports its start without spending time, so half a second in quarter-second frames takes
 * three frames. Quarters add up exactly in binary, which lets many checks compare without a
 * tolerance.
 */
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenFixedBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownPoints) {
    // The expected values are rounded to four decimals, hence the tolerance of 1e-4: InCubic at a
    // quarter is 0.015625, listed as 0.0156. The Back and Elastic curves may leave the range from
    // 0 to 1 on their way, so a value such as -0.0641 is intended.
    struct Curve {
        Ease::Function Function;
        float AtQuarter;
        float AtThreeQuarters;
    };
    const Curve curves[] = {
        {Ease::Linear, 0.25f, 0.75f},         {Ease::InQuad, 0.0625f, 0.5625f},     {Ease::OutQuad, 0.4375f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.875f},    {Ease::InCubic, 0.0156f, 0.4219f},    {Ease::OutCubic, 0.5781f, 0.9844f},
        {Ease::InQuart, 0.0039f, 0.3164f},    {Ease::InQuint, 0.0010f, 0.2373f},    {Ease::OutQuint, 0.7627f, 0.9990f},
        {Ease::InOutQuint, 0.0156f, 0.9844f}, {Ease::InSext, 0.0002f, 0.1780f},     {Ease::InExpo, 0.0055f, 0.1768f},
        {Ease::InBack, -0.0641f, 0.1826f},    {Ease::OutBack, 0.8174f, 1.0641f},    {Ease::InOutBack, -0.0997f, 1.0997f},
        {Ease::OutBounce, 0.4727f, 0.9727f},  {Ease::OutElastic, 0.9116f, 1.0055f},
    };

    for (const Curve& curve : curves) {
        // The functions have no printable name, so a failure is traced by the row's index in the
        // table.
        SCOPED_TRACE(&curve - curves);
        EXPECT_EQ(curve.Function(0), 0);
        EXPECT_NEAR(curve.Function(0.25f), curve.AtQuarter, 1e-4);
        EXPECT_NEAR(curve.Function(0.75f), curve.AtThreeQuarters, 1e-4);
        EXPECT_FLOAT_EQ(curve.Function(1), 1);
    }
}

class TweenTest : public GuiTest {
protected:
    /// What a tween from 0 to 10 reports in frames of a quarter second, until it completes.
    std::vector<float> Reports(float time, TweenOptions options = {}) {
        std::vector<float> values;
        const IPromise<> tween =
            panel->Tween(time, [&values](float value) { values.push_back(value); }, 0, 10, std::move(options));
        // The cap keeps a tween that never completes from hanging the run; the check after the
        // loop then reports it.
        for (int frame = 0; frame < 50 && tween.IsPending(); ++frame) {
            Step(1, 0.25f);
        }

        EXPECT_TRUE(tween.IsFulfilled());
        return values;
    }

    Testing::LogCapture log;
    Ref<Panel> panel = Panel::Create({.Control = At(10, 20, 100, 50), .Interactable = true});
};

TEST_F(TweenTest, DelaysAndLoopersShapeTheReports) {
    EXPECT_THAT(Reports(1), ElementsAre(0, 2.5f, 5, 7.5f, 10));
    // A tween without duration skips its start value and reports the end alone.
    EXPECT_THAT(Reports(0), ElementsAre(10));
    // Time left over from the delay counts towards the tween: two quarters make 0.5, which is 0.2
    // past the delay of 0.3, so the first report is 2. The last one is held at 10, although 1.2
    // seconds would give 12.
    EXPECT_THAT(Reports(1, {.Delay = 0.3f}), Pointwise(FloatNear(1e-4f), {2.0f, 4.5f, 7.0f, 9.5f, 10.0f}));
    EXPECT_THAT(Reports(0.5f, {.Looper = BackAndForth(2)}), ElementsAre(0, 5, 10, 5, 0));
    // The pause makes the start value show for two frames in each of the two passes.
    EXPECT_THAT(Reports(0.5f, {.Looper = Repeat(2, 0.25f)}), ElementsAre(0, 0, 5, 10, 0, 0, 5, 10));
}

TEST_F(TweenTest, AHeldTweenSpendsNoDelayUntilReleasedAndThenReportsAsOneMadeThen) {
    // The flag is shared with the tween, which waits for as long as it reads false.
    const auto released = std::make_shared<bool>(false);
    std::vector<float> values;
    const IPromise<> tween =
        panel->Tween(1, [&values](float value) { values.push_back(value); }, 0, 10, {.Delay = 0.3f, .Released = released});
    Step(3, 0.25f);
    EXPECT_THAT(values, testing::IsEmpty());

    *released = true;
    for (int frame = 0; frame < 50 && tween.IsPending(); ++frame) {
        Step(1, 0.25f);
    }
    // The same values as for an unheld tween with a delay of 0.3: the 0.75 seconds spent waiting
    // took nothing off the delay.
    EXPECT_THAT(values, Pointwise(FloatNear(1e-4f), {2.0f, 4.5f, 7.0f, 9.5f, 10.0f}));
}

TEST_F(TweenTest, ATweenReplacesItsKindWhenItStartsAndGoesOnFromThere) {
    const IPromise<> first = panel->MoveBy(1, {.x = 100});
    Step(1, 0.25f);
    const IPromise<> second = panel->MoveBy(0.25f, {.y = 5}, {.Delay = 0.5f});
    const IPromise<> scale = panel->ScaleTo(1, {.y = 3});

    Step(8, 0.25f);

    // The first move had covered half of its 100, from x 10 to 60, when the delayed move started
    // and replaced it. The second went on from there and added its 5 to y, from -20 to -15. An
    // axis left out of the target keeps its value, as x of the scale does.
    EXPECT_THAT(panel->AnchoredPos(), IsNear(Vector2(60, -15)));
    EXPECT_THAT(panel->Scale(), IsNear(Vector2(1, 3)));
    // A replaced tween is dropped without resolving, so code chained to its promise does not run.
    EXPECT_TRUE(first.IsPending());
    EXPECT_TRUE(second.IsFulfilled() && scale.IsFulfilled());
}

TEST_F(TweenTest, CompletionDisablesThenCallsBackThenResolves) {
    std::string trace;
    // Reading the enabled state inside the callback shows that the control was disabled before the
    // callback ran.
    const auto onComplete = [&] { trace += panel->Enabled() ? "enabled " : "disabled "; };
    panel->FadeTo(0.5f, 0.8f, {.OnComplete = onComplete, .DisableOnComplete = true}, 0).Then([&trace] { trace += "resolved"; });

    Step();
    // The start value passed as the last argument is applied on the first frame.
    EXPECT_EQ(panel->Alpha(), 0);
    RunFor(1);

    EXPECT_FLOAT_EQ(panel->Alpha(), 0.8f);
    EXPECT_EQ(trace, "disabled resolved");
}

TEST_F(TweenTest, TweensOfEveryKindCompleteInTheOrderOfTheirStartEachBeforeItsPromise) {
    std::string trace;
    // Returns a handler that owns a copy of its text but writes to the shared trace, so the trace
    // has to outlive the tweens.
    const auto mark = [&trace](std::string text) { return [&trace, text] { trace += text + " "; }; };
    const auto other = Panel::Create({.Control = At(0, 0, 10, 10)});
    other->FadeTo(0.5f, 0.5f, {.OnComplete = mark("fade")}).Then(mark("faded"));
    panel->ScaleTo(0.5f, 2, {.OnComplete = mark("scale")}).Then(mark("scaled"));
    panel->MoveBy(0.5f, {.x = 5}, {.OnComplete = mark("move")}).Then(mark("moved"));
    panel->RotateTo(0.5f, 90, {.OnComplete = mark("rotate")}).Then(mark("rotated"));
    panel->Tween(0.5f, [](float) {}, 0, 1, {.OnComplete = mark("tween")}).Then(mark("tweened"));
    const auto list = QdScrollViewVertical::Create({.Control = At(0, 100, 390, 500), .ContentHeight = 1500});
    list->ScrollTo(0.5f, 0, 100, {.OnComplete = mark("scroll")}).Then(mark("scrolled"));
    const auto prop = EmptyProp::Create({});
    prop->Tween("Glow", 0.5f, [](float) {}, 0, 1, {.OnComplete = mark("prop")}).Then(mark("propped"));
    const auto bar = Image::Create({.Control = At(0, 0, 10, 10)});
    bar->RevealXTo(0.5f, 0.5f, {.OnComplete = mark("reveal")}).Then(mark("revealed"));

    // Each tween lasts half a second, so they end together in the third frame. The order in the
    // trace can then come only from the order in which they were started, not from their kind or
    // owner.
    Step(3, 0.25f);

    EXPECT_EQ(trace,
              "fade faded scale scaled move moved rotate rotated tween tweened scroll scrolled prop propped reveal revealed ");
}

TEST_F(TweenTest, AnEndGivenAtTheCallStaysWhileOneMeasuredFromTheStartFollowsTheControl) {
    const Vector2 from = panel->AnchoredPos();
    panel->MoveTo(0.25f, {.x = from.x + 10}, {.Delay = 0.5f});
    panel->RotateBy(0.25f, 30, {.Delay = 0.5f});
    panel->FadeTo(0.25f, 0.5f, {.Delay = 0.5f});
    // The changes fall between the calls and the starts, which is what tells a fixed end from a
    // measured one.
    panel->SetAnchoredPos(from + Vector2(100, 100));
    panel->SetLocalRotEulerZ(10);
    panel->SetAlpha(0.2f);
    Step(1, 0.25f);
    EXPECT_EQ(panel->Alpha(), 0.2f); // not started yet

    Step(3, 0.25f);
    EXPECT_THAT(panel->AnchoredPos(), IsNear(Vector2(from.x + 10, from.y))); // both axes, as they were at the call
    // The turn by 30 is added to the 10 found when it starts, not to the angle at the call.
    EXPECT_NEAR(panel->LocalRotEulerZ(), 40, 0.01);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);

    panel->MoveBy(0.25f, {.y = -100}, {.Delay = 0.25f});
    // This move is relative too, so the x set after the call stays and just y drops by 100.
    panel->SetAnchoredPosX(from.x);
    RunFor(1);
    EXPECT_THAT(panel->AnchoredPos(), IsNear(from - Vector2(0, 100)));
    EXPECT_TRUE(panel->Enabled()); // disabling only when asked
}

TEST_F(TweenTest, AFailingCallbackIsLoggedOnceAndEndsTheTween) {
    const IPromise<> tween = panel->Tween(0.1f, [] { throw std::runtime_error("update"); });

    RunFor(0.5f);

    // Aborting does not resolve the promise. The run covers many frames, yet one message is
    // logged, so the callback is not tried again.
    EXPECT_TRUE(tween.IsPending());
    EXPECT_THAT(log.Messages(), ElementsAre("Error in TweenBehaviour OnUpdate callback. Aborting tween."));
}

TEST_F(TweenTest, AControlDisposedInMidAnimationLeavesNothingAlive) {
    Step();
    // The count is taken before the inner block, whose end drops the test's own reference to the
    // card. Whatever is still counted afterwards was kept by a tween or a handler.
    const auto before = Object::LiveCount();
    {
        const auto card = Panel::Create({.Control = At(0, 0, 10, 10)});
        // The handler holds the card it is chained to. If disposal left this handler in place, the
        // card would keep itself alive and the final count would be higher.
        card->MoveTo(1, Vector2(50, 50)).Then([card] { return card->ScaleTo(1, 2); });
        card->RotateContinuously(90);
        card->AttractAttentionContinuously();
        ScaleOnTap(card);
        RunFor(0.3f);

        card->Dispose();
        // A tween asked for after disposal must neither run nor hold on to the card.
        card->FadeTo(0.1f, 0).Then([card] { ADD_FAILURE() << card->Name() << " faded after its end"; });
    }
    RunFor(0.3f);

    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(TweenTest, RotationsChainAndRunOnTheNumberLine) {
    // The second turn starts at 350 and ends at 380, which reads as 20. It runs on past the full
    // circle instead of being wrapped first.
    const IPromise<> turned = PromiseTweenExtension::RotateBy(panel->RotateTo(0.25f, 350), panel, 0.25f, 30);
    Step(5, 0.25f);
    EXPECT_TRUE(turned.IsFulfilled());
    EXPECT_NEAR(panel->LocalRotEulerZ(), 20, 0.01);

    panel->RotateContinuously(90);
    Step(5, 0.25f);
    // Five frames hold four quarters of counted time, so a rate of 90 a second adds 90 to the 20.
    EXPECT_NEAR(panel->LocalRotEulerZ(), 110, 0.01);

    // Tilted out of the screen's plane, it keeps the tilt as it turns.
    panel->Owner().Transform().SetLocalEuler({30, 0, 10});
    panel->DestroyAllTweens();
    panel->RotateBy(0.5f, 40);
    Step(3, 0.25f);
    EXPECT_THAT(panel->Owner().Transform().LocalEuler(), IsNear(Engine::Vector3(30, 0, 50)));
}

TEST_F(TweenTest, AControlPulsesAgainAfterItsPulseWasReplaced) {
    panel->AttractAttention(0.25f, 2);
    Step();
    // A scale tween is of the same kind as the pulse, so this ends the pulse before it has
    // finished; the next call must still start a new one.
    panel->ScaleTo(0, 1);
    Step(2);

    panel->AttractAttention();
    Step(2, 0.25f);
    EXPECT_THAT(panel->Scale(), IsNear(Vector2(2, 2)));

    RunFor(2);
    EXPECT_THAT(panel->Scale(), IsNear(Vector2(1, 1)));
}

TEST_F(TweenTest, APulseLoopRestsBetweenPulsesUntilItIsStopped) {
    const auto swellsWithin = [this](int frames) {
        int swells = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, 0.25f);
            // The exact comparison works because quarter-second frames land on the very peak of
            // the swell.
            swells += panel->Scale().x == 2 ? 1 : 0;
        }
        return swells;
    };

    panel->AttractAttentionContinuously(0.25f, 2, 2);
    EXPECT_EQ(swellsWithin(12), 2);
    EXPECT_EQ(swellsWithin(8), 2);

    panel->StopAttractingAttention();
    // Six seconds is twice the first window, long enough for a loop still running to show itself.
    EXPECT_EQ(swellsWithin(24), 0);
}

TEST_F(TweenTest, AControlSwellsUnderTheFingerAndMovesOffTheScreen) {
    ScaleOnTap(panel);
    Press({50, 40});
    RunFor(0.3f);
    EXPECT_THAT(panel->Scale(), IsNear(Vector2(1.1f, 1.1f)));
    Release({50, 40});
    RunFor(0.3f);

    // The panel is 100 wide, so at x -100 it lies just beyond the left edge. The check reads the
    // position without a step, so the move happens at once.
    EXPECT_NEAR(MoveOffScreenLeft(panel)->AnchoredPosX(), -100, 0.01);
    MoveOffScreenRight_CanvasWidth(panel, 0);
    Step();
    // This is 390 to the right of the -100 reached before, which shows that the shift is measured
    // from the current place.
    EXPECT_NEAR(panel->AnchoredPosX(), 290, 0.01);
}

TEST_F(TweenTest, AFixedStepTweenCountsSteps) {
    std::vector<float> values;
    // No start is given, so the values run from zero, and the end is asked for through a function.
    const TweenTrack<QdVector3> track{.GetEnd = [] { return QdVector3{4, 0, 0}; },
                                      .OnUpdate = [&values](QdVector3 value) { values.push_back(value.x); }};
    panel->AddComponent<QdVector3TweenFixedBehaviour>(4, track,
                                                      FixedTweenOptions{.Delay = 3, .OnComplete = [&] { values.push_back(-1); }});

    Step(3, 0.01f);
    EXPECT_THAT(values, ElementsAre(1));
    Step(9, 0.01f);
    // Progress is a share of the four steps, so the reports are 1, 2, 3 and 4, with no report of
    // the start. The -1 shows that completion follows the last value.
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4, -1));
}

} // namespace
} // namespace Quandrel::Games

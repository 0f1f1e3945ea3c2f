/*
 * Plays the match's on-screen display in simulated time and checks what it shows: score, meters,
 * hearts, shot buttons, vignette, serve timer, mission tags and umpire messages. A test builds a
 * control under the fixture's view, starts an animation, lets time pass with RunFor or Step, then
 * finds controls by name and compares their state. Tasks that the animations return are kept, so
 * that the moment they end can be checked too. Several tests prepare a text or a message early and
 * then check that the prepared one is what gets shown. Waits add up: a step's timing depends on
 * the ones before it.
 */
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Game/Hud/MeterPlayers.h"
#include "Presentation/Game/Hud/MissionNotification.h"
#include "Presentation/Game/Hud/MissionNotifications.h"
#include "Presentation/Game/Hud/ServeTimer.h"
#include "Presentation/Game/Hud/ShotButton.h"
#include "Presentation/Game/Hud/UmpireMessage.h"
#include "Presentation/Game/Hud/UmpireMessageFactory.h"
#include "Presentation/Game/Hud/Vignette.h"
#include "Presentation/Support/FrameTest.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using Game::HealthStatus;
using Game::ShotMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointer;

class MatchHud : public FrameTest {
protected:
    // The provider gets its scope before QdBehaviour receives it. GoogleTest constructs the
    // fixture anew for each test, so this static set-up is redone with the current test's
    // container.
    MatchHud() {
        const auto provider = Make<LifetimeScopeProvider>();
        provider->SetScope(container);
        QdBehaviour::Initialise(provider);
    }

    // Returns a scorer whose entrance is over: it must end within 1.1 s, and another 0.4 s passes
    // before the test goes on. The check inside is an EXPECT because a fatal ASSERT can't be used
    // in a function that returns a value.
    Ref<Scorer> OpenScorer() {
        const auto scorer = Scorer::Create({.Control = {.Parent = view, .Layout = StretchTop()}, .FirstTo = 7});
        const Task<> intro = scorer->AnimateIn();
        RunFor(1.1f);
        EXPECT_TRUE(intro.IsCompletedSuccessfully());
        RunFor(0.4f);
        return scorer;
    }

    // The label must exist at the time of the call, as the result of Find is used without a check.
    std::string TextOf(std::string_view label) const { return Find<Label>(label)->Text(); }
    /// A message with every part that one can have.
    static UmpireMessageModel EveryPart() {
        // AMessageMadeAheadIsMadeAPartAFrame lists the controls that these fields lead to and
        // expects to find them all, so the two have to change together.
        return {.DisplayScore = true,
                .Message1 = "Match point",
                .Message2 = "What a rally",
                .P1Score = 10,
                .P2Score = 9,
                .PlayerName = "Player One",
                .PointWinner = 1,
                .Title = "Point"};
    }
    static Ref<QdTexture> Atlas() { return Catalogues::TextureLibrary().Match(); }

    /// A message that is due is pushed in the next frame, plays and goes.
    void ExpectPushedNextAndPlayed(const Task<>& shown) {
        // Must be called when the delay or the earlier task has just ended and no frame has run
        // since; the message would otherwise be on the stack already. A failed ASSERT here leaves
        // this helper only, and the calling test carries on.
        ASSERT_THAT(Stack(), IsEmpty());
        Step();
        EXPECT_THAT(Stack(), ElementsAre("UmpireMessageScreen"));
        RunFor(3);
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_THAT(Stack(), IsEmpty());
    }
};

TEST_F(MatchHud, TheScorerCarriesScoreAndSubtitleIntoBoostMode) {
    const auto scorer = OpenScorer();
    EXPECT_EQ(Find<Label>("lblFirstTo")->Alpha(), 1);
    // No time passes between the call and the check, so a score that isn't a match point has to
    // complete at once. The match point below gets 0.6 s instead.
    EXPECT_TRUE(scorer->UpdateScoreP1(3, false).IsCompletedSuccessfully());

    const Task<> matchPoint = scorer->UpdateScoreP2(10, true);
    RunFor(0.6f);
    EXPECT_TRUE(matchPoint.IsCompletedSuccessfully());
    EXPECT_EQ(Find<Label>("lblScoreP1")->FontSize(), 28);

    // Taken before the swap. The label gets another parent in boost mode, so its place on the
    // screen is what has to stay the same, not its place within the parent.
    const Vector2 place = Find("lblScoreP2")->ScreenPos();
    scorer->EnterBoostMode();
    RunFor(0.8f);
    EXPECT_FALSE(Find("imgScoreCapsule")->Enabled());
    EXPECT_FALSE(Find("lblFirstTo")->Enabled());
    EXPECT_TRUE(Find("lblMatchPoint")->Enabled());
    EXPECT_THAT(Find("lblScoreP2")->ScreenPos(), IsNear(place));
    // A full meter stands at 1.1, not at 1.
    EXPECT_FLOAT_EQ(scorer->BoostMeterOf(2)->Progress(), 1.1f);
}

TEST_F(MatchHud, AScorerEntranceReadiedAheadPlaysAsOneMadeAsItBegins) {
    // Each frame of the entrance: where its parts stand, how far they have faded, swelled and turned, whether they show.
    const auto entrance = [this](int partsAhead, int framesBetween) {
        const auto scorer = Scorer::Create({.Control = {.Parent = view, .Layout = StretchTop()}, .FirstTo = 7});
        for (int part = 0; part < partsAhead; ++part) {
            scorer->ReadyNextEntrancePart();
            Step(framesBetween);
        }
        const Task<> intro = scorer->AnimateIn();
        std::vector<std::vector<float>> frames;
        // At 60 frames a second this is about 1.7 s, longer than the 1.1 s within which OpenScorer
        // expects the entrance to end, so the resting state is recorded as well.
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            std::vector<float>& parts = frames.emplace_back();
            for (const char* name : {"imgCrawlerP1", "imgNamePanelP2", "imgCharacterP1", "imgBackboard", "imgScoreCapsule",
                                     "imgSparkle", "lblScoreP1", "lblFirstTo", "BoostMeterP2", "imgHeart"}) {
                const Ref<Control> part = Find(name);
                const float alpha = part.As<IFadableInstance>()->Alpha();
                // Six numbers for each of the ten controls, so a frame is a row of 60 floats in a
                // fixed order. Whether the part shows is stored as 1 or 0 to fit the same row.
                parts.insert(parts.end(), {part->ScreenPos().x, part->ScreenPos().y, alpha, part->Scale().x,
                                           part->LocalRotEulerZ(), part->Owner().IsActiveInHierarchy() ? 1.0f : 0.0f});
            }
        }
        EXPECT_TRUE(intro.IsCompletedSuccessfully());
        // False means that no part is left to ready, also when AnimateIn had to ready some of them
        // itself.
        EXPECT_FALSE(scorer->ReadyNextEntrancePart());
        // The next run makes controls with the same names and finds them by name, so this scorer
        // has to be gone before that.
        scorer->Dispose();
        RunFor(0.1f);
        return frames;
    };

    const std::vector<std::vector<float>> madeAsItBegins = entrance(0, 0);
    // A side or both readied ahead, the entrance readying the rest; every part, a frame apart or long before.
    for (const auto& [partsAhead, framesBetween] : {std::pair{1, 1}, {2, 1}, {3, 0}, {3, 1}, {3, 40}}) {
        // The rows are compared exactly, without a tolerance, so readying ahead may not shift a
        // single value in a single frame. The pair {3, 40} readies the last part 80 frames after
        // the first and waits 40 more before the entrance begins.
        EXPECT_EQ(entrance(partsAhead, framesBetween), madeAsItBegins) << partsAhead << " parts, " << framesBetween;
    }
}

TEST_F(MatchHud, ThePointThatEndsTheMatchTakesDownTheMatchPoint) {
    // After the match point's change, in its midst, and before it has begun.
    for (const float shownFor : {0.6f, 0.35f, 0.1f}) {
        const auto scorer = OpenScorer();
        // The first to 7 stands at 6, so this announces a match point. Its task is let go because
        // the winning point may cut the change short.
        scorer->UpdateScoreP1(6, true).DiscardOutcome();
        RunFor(shownFor);
        // The winning point has to undo the match point whatever state that is in. When only 0.1 s
        // has passed, the change is still pending and must not turn up later, which the 0.5 s
        // below gives it time to do.
        EXPECT_TRUE(scorer->UpdateScoreP1(7, false).IsCompletedSuccessfully());

        RunFor(0.5f);
        EXPECT_FALSE(Find("lblMatchPoint")->Enabled()) << shownFor;
        EXPECT_TRUE(Find("lblFirstTo")->Enabled()) << shownFor;
        EXPECT_EQ(Find<Label>("lblFirstTo")->Alpha(), 1) << shownFor;
        scorer->Dispose();
        RunFor(0.1f);
    }
}

TEST_F(MatchHud, APartDisposedJustBeforeTheBoostSwapIsLeftBehind) {
    const auto scorer = OpenScorer();
    // Hung inside the capsule that boost mode swaps out, beside the labels that move to the new
    // capsule. The swap therefore meets a child that was disposed earlier in the same frame.
    const auto part = Panel::Create({.Control = {.Parent = Find("imgScoreCapsule"), .Name = "doomedPart"}});
    view->Wait(0.65f).Then([part] { part->Dispose(); }); // ends in the frame of the swap, and before it

    scorer->EnterBoostMode();
    RunFor(0.8f);
    EXPECT_EQ(Find("doomedPart"), nullptr);
    // The swap still moves the living children: the score label now belongs to the boost capsule.
    EXPECT_EQ(Find("lblScoreP2")->Owner().Parent(), &Find("imgScoreCapsuleBoost")->Owner());
}

TEST_F(MatchHud, ABoostMeterFillsInStepsAndDrainsWhenUsed) {
    const auto scorer = OpenScorer();
    const auto boost = BoostMeterPlayer::CreateForP2(scorer);

    // The second update arrives before the first has had a frame to play, and both must have
    // settled after 0.3 s.
    boost.Update(3, true);
    boost.Update(9, true);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(scorer->BoostMeterOf(2)->Progress(), 0.422f);
    // The player made for P2 leaves the other side's meter alone.
    EXPECT_EQ(scorer->BoostMeterOf(1)->Progress(), 0);
    EXPECT_TRUE(Find("imgSparkle3")->Enabled());

    boost.Use();
    // Long enough for the drain to finish and for the sparkles to be switched off.
    RunFor(3);
    EXPECT_EQ(scorer->BoostMeterOf(2)->Progress(), 0);
    EXPECT_FALSE(Find("imgSparkle0")->Enabled());
    EXPECT_FALSE(Find("imgSparkle3")->Enabled());
}

TEST_F(MatchHud, ABoostMeterFillsOnFromWhereItStandsAndSparklesOnlyOnceFull) {
    const auto scorer = OpenScorer();
    const std::array meters{scorer->BoostMeterOf(1), scorer->BoostMeterOf(2)}; // each with its own sparkles
    for (const Ref<BoostMeter>& meter : meters) {
        meter->AnimateIncrease(3, false);
    }
    // Short enough to catch the step while it is still rising, so the full fill is asked for in
    // its midst.
    RunFor(0.05f);
    EXPECT_GT(meters[0]->Progress(), 0);

    for (const Ref<BoostMeter>& meter : meters) {
        // The fill waits 0.2 s and then takes 0.3 s. Counted from the first increase it is asked
        // for at 0.05 s, starts at 0.25 s and ends at 0.55 s. The checks fall at 0.25 s (still
        // 0.422), at 0.4 s (halfway through the fill) and at 0.6 s (full).
        meter->AnimateToFull(0.2f, 0.3f);
    }
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(meters[0]->Progress(), 0.422f); // the step ended while the full fill waited
    RunFor(0.15f);
    EXPECT_GT(meters[0]->Progress(), 0.6f);
    EXPECT_LT(meters[0]->Progress(), 1);
    // Past the halfway mark the sparkles are still off, so it is the end of the fill that switches
    // them on, not its start.
    EXPECT_FALSE(Find("imgSparkle0")->Enabled());

    RunFor(0.2f);
    EXPECT_FLOAT_EQ(meters[0]->Progress(), 1.1f);
    EXPECT_TRUE(Find("imgSparkle0")->Enabled());
}

TEST_F(MatchHud, OnlyPlayerOnesHeartIsHeardAndOnlyWhileItBeats) {
    const auto scorer = OpenScorer();
    std::vector<float> scales;
    // Records the scale that each heartbeat publishes; an empty list means that no beat was heard.
    bus->SubscribeTo<HeartBeat>(view, [&scales](const HeartBeat& beat) { scales.push_back(beat.Scale); });

    // Even the critical status stays silent for player two, whose heart publishes nothing on the
    // bus.
    HealthMeterPlayer::CreateForP2(scorer).SetStatus(HealthStatus::Critical);
    RunFor(1);
    EXPECT_THAT(scales, IsEmpty());

    HealthMeterPlayer::CreateForP1(scorer).SetStatus(HealthStatus::Low);
    RunFor(1);
    // The minimum of an empty range is undefined, so these two lines rely on beats having been
    // recorded in the second before.
    EXPECT_FLOAT_EQ(std::ranges::min(scales), 0.88f);
    EXPECT_FLOAT_EQ(std::ranges::max(scales), 1.1f);

    // The beat is stopped through a second player made for the same scorer, so it can't depend on
    // the object that started it.
    HealthMeterPlayer::CreateForP1(scorer).SetStatus(HealthStatus::Normal);
    // Cleared after the status change and before time passes, so just the beats that come after
    // the change would be counted.
    scales.clear();
    RunFor(1);
    EXPECT_THAT(scales, IsEmpty());
}

TEST_F(MatchHud, TheHealthyShotCountsLaidOutAheadAreTheOnesTheHeartShows) {
    const auto scorer = Scorer::Create({.Control = {.Parent = view, .Layout = StretchTop()},
                                        .FirstTo = 7,
                                        .Player1 = {.HealthyShotsRemaining = 3},
                                        .Player2 = {.HealthyShotsRemaining = 12}});
    const Ref<HealthMeter>& meter = scorer->HealthMeterOf(1);
    const std::vector<TextAhead> counts = meter->CountsAhead();
    // Three shots left give the texts 3, 2 and 1, and twelve give twelve texts: one for each count
    // that can still show, without zero.
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(scorer->HealthMeterOf(2)->CountsAhead().size(), 12);

    // From the count that shows down to the last.
    for (int count = 3; const TextAhead& ahead : counts) {
        // Holding the pointer keeps the layout alive, so its address can't be given to another one
        // and the comparison below stays meaningful.
        const std::shared_ptr<const Engine::TextLayout> prepared = ahead.Label->LayOutAhead(ahead.Text);
        meter->SetHealthyShotsRemaining(count);
        // Lowers the count for the next round; the macro evaluates its arguments once, so it goes
        // 3, 2, 1.
        ASSERT_EQ(ahead.Label->Text().ToString(), std::to_string(count--));
        // Compares addresses, not contents: the label has to use the very layout made ahead, as an
        // equal one would mean that the work was done twice.
        EXPECT_EQ(&ahead.Label->TextComponent()->Layout(), prepared.get()) << ahead.Text.ToString();
    }
    meter->SetHealthyShotsRemaining(0);
    EXPECT_THAT(meter->CountsAhead(), IsEmpty());
}

TEST_F(MatchHud, AShotButtonCountsPressesOnlyWhileAvailable) {
    // Starts disabled; AnimateIn below brings it in, but being in view doesn't yet make it count
    // presses.
    const auto button = ShotButton::Create(ShotButton::ConfigureForAttack({.Parent = view, .Enabled = false}));
    int presses = 0;
    button->TouchStarted().Add(view, [&presses] { ++presses; });
    button->AnimateIn();

    // Three taps in three states: before Available, while available and after Unavailable. The
    // middle one alone is counted, hence 1.
    Tap(button);
    button->Available();
    Tap(button);
    button->Unavailable();
    Tap(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(MatchHud, AKeptGlowReturnsUntilTheButtonHasLeft) {
    const auto button = ShotButton::Create(ShotButton::ConfigureForBackspin({.Parent = view}));
    button->AnimateIn();
    // The argument asks for the glow to be kept: GlowOff hides it for now, but Available brings it
    // back.
    button->GlowOn(true);
    button->GlowOff();
    RunFor(0.5f);
    EXPECT_FALSE(Find("imgGlow")->Enabled());

    button->Available();
    // Checked without a frame in between, so the kept glow returns within the call itself.
    EXPECT_TRUE(Find("imgGlow")->Enabled());

    button->AnimateOut();
    RunFor(0.5f);
    EXPECT_FALSE(button->Enabled());

    // Leaving has dropped the kept glow. After the second entrance Available shows the button at
    // full alpha but without a glow.
    button->AnimateIn();
    button->Available();
    RunFor(0.5f);
    EXPECT_EQ(Find<Image>("imgMiddle")->Alpha(), 1);
    EXPECT_FALSE(Find("imgGlow")->Enabled());
}

TEST_F(MatchHud, ExhaustionOutranksGuidanceAndBoostModeEndsBoth) {
    const auto vignette = Vignette::Create({.Control = {.Parent = view, .Layout = BottomLeft()}, .GuidanceEnabled = true});
    vignette->ShowGuidance(ShotMode::Attack);
    Step(3);

    vignette->UpdateTiredness(HealthStatus::Critical, 0.5f);
    // Both guidance calls come while the tiredness is showing and must change nothing: neither the
    // colour of the new shot mode nor the hiding may win over it.
    vignette->ShowGuidance(ShotMode::Backspin);
    vignette->HideGuidance();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(vignette->Alpha(), 0.4f);
    EXPECT_THAT(vignette->Color(), IsColor(QdColor::FromHex("FB2F33")));

    // Boost mode is final for the vignette: the critical tiredness reported after it would have
    // shown before, and now doesn't.
    vignette->EnterBoostMode();
    vignette->Hide();
    vignette->UpdateTiredness(HealthStatus::Critical, 1);
    RunFor(0.5f);
    EXPECT_FALSE(vignette->Enabled());
}

TEST_F(MatchHud, TheServeTimerWarnsUnlessItWasStopped) {
    const auto timer =
        ServeTimer::Create({.Control = {.Parent = view}, .ServeTime = TimeSpan::FromSeconds(3), .Texture = Atlas()});
    timer->Startt();
    // Stopped after 1 s of 3. The 3 s that follow reach past the end of the serve time, so a timer
    // that ran on would have warned by then.
    RunFor(1);
    timer->Stop();
    RunFor(3);
    EXPECT_FALSE(Find("Warning0")->Enabled());

    timer->Startt();
    // With 4 s the serve time of 3 s is over and the first warning is up, but the second isn't.
    RunFor(4);
    EXPECT_TRUE(Find("Warning0")->Enabled());
    EXPECT_FALSE(Find("Warning1")->Enabled());

    timer->Resett();
    // Resetting hides the warning at once; no frame runs before the check.
    EXPECT_FALSE(Find("Warning0")->Enabled());
}

TEST_F(MatchHud, MissionTagsQueueForThreeSlotsAndMoveUp) {
    const auto missions = MissionNotifications::Create({.Control = {.Parent = view, .Layout = TopLeft()}, .Texture = Atlas()});
    // Lists the titles of the enabled tags from top to bottom, by reading the children of the last
    // control under missions. The map sorts by falling height, and two tags at one height would
    // leave a single entry, so an overlap fails the comparison as well.
    const auto showing = [&] {
        std::map<float, std::string, std::greater<>> byHeight;
        for (const Control* tag :
             missions->GetComponentsInImmediateChildren<Control>().back()->GetComponentsInImmediateChildren<Control>()) {
            if (tag->Enabled()) {
                // The title is the last label among the tag's children, so the order in which a
                // tag makes its labels matters here.
                byHeight[tag->AnchoredPosY()] = tag->GetComponentsInImmediateChildren<Label>().back()->Text();
            }
        }
        return byHeight;
    };

    // Four updates for three slots, which lie 23 apart at 0, -23 and -46. The first three take
    // them in the order of arrival and "d" has to wait.
    missions->MissionProgressed({1, 5, "a", {}});
    missions->MissionCompleted({5, 5, "b", {}});
    missions->MissionCompleted({5, 5, "c", {}});
    missions->MissionProgressed({1, 5, "d", {}});
    RunFor(1.5f);
    EXPECT_THAT(showing(), ElementsAre(std::pair(0, "a"), std::pair(-23, "b"), std::pair(-46, "c")));

    // At 2.6 s "a" has gone, "b" and "c" have each moved up by 23, and "d" has the slot at the
    // bottom.
    RunFor(1.1f);
    EXPECT_THAT(showing(), ElementsAre(std::pair(0, "b"), std::pair(-23, "c"), std::pair(-46, "d")));

    RunFor(3);
    EXPECT_THAT(showing(), IsEmpty());
}

TEST_F(MatchHud, AMissionsCountLaidOutAheadIsTheOneItsTagShows) {
    const Ref<MissionNotification> inProgress =
        MissionNotification::Create<MissionNotification_InProgress>(view, "inProgress", Atlas());
    const Ref<MissionNotification> completed =
        MissionNotification::Create<MissionNotification_Completed>(view, "completed", Atlas());
    for (const auto& [tag, update] : {std::pair(inProgress, MissionNotificationUpdate{2, 5, "Hit smashes", {}}),
                                      std::pair(completed, MissionNotificationUpdate{5, 5, "Hit smashes", {}})}) {
        // Laid out before the tag is shown and held until after the comparison, so that the same
        // address means the same layout.
        const std::shared_ptr<const Engine::TextLayout> prepared = tag->PrepareProgress(update.Progress, update.Target);
        tag->Show(update, 0);
        const std::vector<Label*> labels = tag->GetComponentsInImmediateChildren<Label>();
        const auto count = std::ranges::find_if(labels, [](const Label* label) { return label && label->Name() == "progress"; });
        ASSERT_NE(count, labels.end());
        Engine::TextGraphic& shown = *(*count)->TextComponent();
        EXPECT_EQ(shown.Text(), Format("{0}/{1}", update.Progress, update.Target));
        EXPECT_EQ(&shown.Layout(), prepared.get()) << shown.Text();
    }
}

TEST_F(MatchHud, TheTextsOfAMissionsTagLaidOutAheadAreTheOnesItShows) {
    const auto missions = MissionNotifications::Create({.Control = {.Parent = view, .Layout = TopLeft()}, .Texture = Atlas()});
    // Finds a label of the tag by name. A missing one throws, which GoogleTest reports as a
    // failure, so callers get a reference that needs no check.
    const auto shownBy = [](const Control& tag, std::string_view name) -> Engine::TextGraphic& {
        for (const Label* label : tag.GetComponentsInImmediateChildren<Label>()) {
            if (label && label->Name() == name) {
                return *label->TextComponent();
            }
        }
        throw std::out_of_range(std::string(name));
    };

    int shown = 0;
    for (const MissionNotificationUpdate& update :
         {MissionNotificationUpdate{3, 40, "Perfect drives", {}}, MissionNotificationUpdate{5, 5, "Hit smashes", {}}}) {
        // Asked for before the update is sent, when the tag that will show it isn't chosen in
        // sight of the test. The texts name the labels they belong to, and these must turn out to
        // be the ones on the tag that appears.
        std::vector<std::shared_ptr<const Engine::TextLayout>> prepared;
        for (const TextAhead& text : missions->TextsAhead(update)) {
            prepared.push_back(text.Label->LayOutAhead(text.Text));
        }
        (update.IsComplete() ? missions->MissionCompleted(update) : missions->MissionProgressed(update));
        RunFor(0.1f);

        const std::vector<Control*> tags =
            missions->GetComponentsInImmediateChildren<Control>().back()->GetComponentsInImmediateChildren<Control>();
        // Takes the first enabled tag, which is the right one only while no other shows. The 3 s
        // at the end of each round let the tag leave before the next update.
        const auto showing = std::ranges::find_if(tags, [](const Control* tag) { return tag->Enabled(); });
        ASSERT_NE(showing, tags.end());
        Engine::TextGraphic& title = shownBy(**showing, "title");
        Engine::TextGraphic& count = shownBy(**showing, "progress");
        EXPECT_EQ(title.Text(), update.Text.ToString());
        // The title comes first and the count second, the order in which TextsAhead returned them.
        EXPECT_THAT(prepared, ElementsAre(Pointer(&title.Layout()), Pointer(&count.Layout()))) << update.Text.ToString();
        RunFor(3);
        ++shown;
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(MatchHud, AWipingMessageLetsPlayGoOnOnceTheScreenIsCovered) {
    const Task<> wiped = Make<UmpireMessageFactory>(screens)->Create(view, {.DisplayScore = true,
                                                                            .Message1 = "Match point",
                                                                            .P1Score = 5,
                                                                            .P2Score = 3,
                                                                            .PointWinner = 1,
                                                                            .Wipe = true,
                                                                            .WipeColor = Color{0, 0, 1}});
    RunFor(0.5f);
    // The message opens with the score from before the point: P1Score is 5 and PointWinner is 1,
    // so it shows 4 at first and 5 half a second later.
    EXPECT_EQ(TextOf("lblScoreP1"), "4");
    RunFor(0.5f);
    EXPECT_EQ(TextOf("lblScoreP1"), "5");

    // Stops in the frame in which the task completes, with 120 frames, 2 s at 60 a second, as a
    // limit so that a task that never ends fails the test and doesn't hang it.
    for (int frame = 0; frame < 120 && !wiped.IsCompleted(); ++frame) {
        Step();
    }
    EXPECT_THAT(Capture().At(385, 5), IsColor(Color{0, 0, 1}));
    // Play may go on although the screen is still on the stack; it leaves within the next second,
    // behind the wipe.
    EXPECT_THAT(Stack(), ElementsAre("UmpireMessageScreen"));

    RunFor(1);
    EXPECT_THAT(Stack(), IsEmpty());
}

// Waiting beside the screen, it is left out of the frames' drawing until it sweeps in.
TEST_F(MatchHud, AWipeIsSwitchedOnOnlyAsItSweepsIn) {
    const Task<> wiped = Make<UmpireMessageFactory>(screens)->Create(view, {.Title = "Point", .Wipe = true});
    RunFor(1);
    // Tells a wipe that is made but switched off from one that isn't there, and guards the next
    // line's use of it.
    ASSERT_NE(Find("Wipe"), nullptr);
    EXPECT_FALSE(Find("Wipe")->Enabled());

    for (int frame = 0; frame < 120 && !wiped.IsCompleted(); ++frame) {
        Step();
    }
    ASSERT_TRUE(wiped.IsCompletedSuccessfully());
    EXPECT_TRUE(Find("Wipe")->Enabled());
}

// The frame that shows a message finds its meshes filled, in the frame that made it, with its lines where they stand. The
// first message writes the glyphs that the second finds in the atlas, as a match's messages find those of the ones before.
TEST_F(MatchHud, AMessageIsReadyToDrawBeforeTheFrameThatShowsIt) {
    const UmpireMessageModel point{.DisplayScore = true,
                                   .Message1 = "Match point",
                                   .Message2 = "What a rally",
                                   .P1Score = 5,
                                   .P2Score = 3,
                                   .PointWinner = 1};
    const auto factory = Make<UmpireMessageFactory>(screens);
    for (int message = 0; message < 2; ++message) {
        const Task<> shown = factory->Create(view, point);
        ASSERT_THAT(Stack(), IsEmpty());

        // Read after the message is made and before the frame that shows it, so the difference is
        // the filling done in that one frame.
        const std::uint64_t filled = Engine::Graphic::Fillings();
        Step();
        ASSERT_THAT(Stack(), ElementsAre("UmpireMessageScreen"));
        if (message == 1) {
            EXPECT_EQ(Engine::Graphic::Fillings(), filled);
        }
        // The line's right edge is still left of the screen: the first frame shows the message
        // before its text has moved in.
        EXPECT_LT(Find("lblLine0")->ScreenBounds().Max().x, 0);
        // The first message has to leave before the second is asked for, as the loop begins with
        // an empty stack.
        RunFor(3);
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
    }
}

// A message asked for with a delay is made in its quiet frames, and pushed, made, the frame after the delay ends, as one
// made then would be.
TEST_F(MatchHud, AMessageAfterADelayIsMadeAheadAndPushedWhenItWouldBe) {
    const auto factory = Make<UmpireMessageFactory>(screens);
    // Started just before the message with the same 0.7 s, so it tells the test when the message's
    // own delay ends.
    const IPromise<> delay = view->Wait(0.7f);
    const Task<> shown = factory->Create(view, {.Message1 = "Match point", .Message2 = "What a rally"}, 0.7f);
    bool madeAhead = false;
    while (delay.IsPending()) {
        ASSERT_THAT(Stack(), IsEmpty());
        // Checked before each step, so it counts only if the line exists while the delay is still
        // running.
        madeAhead = madeAhead || Find("lblLine0");
        Step();
    }
    EXPECT_TRUE(madeAhead);
    ExpectPushedNextAndPlayed(shown);
}

// A message made ahead is made a part a frame, and even one with every part is made, and pushed, in time.
TEST_F(MatchHud, AMessageMadeAheadIsMadeAPartAFrame) {
    const IPromise<> delay = view->Wait(0.7f);
    const Task<> shown = Make<UmpireMessageFactory>(screens)->Create(view, EveryPart(), 0.7f);
    const std::vector<std::string> parts{"Score", "lblPlayerName", "lblTitle", "lblLine0", "lblMessage2"};
    std::map<std::string, int> madeIn;
    for (int frame = 0; delay.IsPending(); ++frame) {
        for (const std::string& part : parts) {
            if (Find(part)) {
                // Keeps the first frame in which the part was found, as try_emplace leaves an
                // existing entry alone.
                madeIn.try_emplace(part, frame);
            }
        }
        Step();
    }
    // Parts that weren't made before the delay ended are absent from the map, so this also checks
    // that all five were in time.
    ASSERT_EQ(madeIn.size(), parts.size());
    std::set<int> frames;
    for (const auto& [part, frame] : madeIn) {
        // Inserting a frame number twice fails: if the title and the first line were both first
        // seen in frame 4, the second insertion would report it.
        EXPECT_TRUE(frames.insert(frame).second) << part << " is made in the frame of another part";
    }
    Step();
    EXPECT_THAT(Stack(), ElementsAre("UmpireMessageScreen"));
}

// A message with every part is made ahead in as many frames at a lower frame rate, and pushed as it would be at 60.
TEST_F(MatchHud, AMessageMadeAheadIsPushedWhenItWouldBeAtLowerFrameRates) {
    // The delay of 0.7 s is 42 frames at 60 a second, but 21 at 30 and 14 at 20, so there are far
    // fewer frames to spread the parts over.
    for (const float frameTime : {1.0f / 30, 1.0f / 20}) {
        const IPromise<> delay = view->Wait(0.7f);
        const Task<> shown = Make<UmpireMessageFactory>(screens)->Create(view, EveryPart(), 0.7f);
        bool madeAhead = false;
        while (delay.IsPending()) {
            ASSERT_THAT(Stack(), IsEmpty()) << frameTime;
            madeAhead = madeAhead || Find("lblMessage2");
            Step(1, frameTime);
        }
        EXPECT_TRUE(madeAhead) << frameTime;
        Step(1, frameTime);
        EXPECT_THAT(Stack(), ElementsAre("UmpireMessageScreen")) << frameTime;
        // Three seconds are 90 frames at 30 a second and 60 at 20. Rounding is needed because the
        // division may come out just below the whole number and a plain cast would lose a frame.
        // The message must be gone before the next rate begins.
        Step(static_cast<int>(std::lround(3 / frameTime)), frameTime);
        EXPECT_TRUE(shown.IsCompletedSuccessfully()) << frameTime;
    }
}

// A message asked for after what goes before it is made while that runs, and pushed as one asked for as it ends would be.
TEST_F(MatchHud, AMessageAfterATaskIsMadeAheadAndPushedWhenItWouldBe) {
    // Stands for whatever runs before the message; the test decides when it ends.
    const QdTaskCompletionSource<> before(view);
    const Task<> shown = Make<UmpireMessageFactory>(screens)->CreateAfter(view, EveryPart(), before.Task());
    RunFor(0.5f);
    // The message is complete while the earlier task is still open, yet nothing has been pushed:
    // making it and showing it are separate steps.
    EXPECT_NE(Find("lblMessage2"), nullptr);
    ASSERT_THAT(Stack(), IsEmpty());

    before.TrySetResult();
    ExpectPushedNextAndPlayed(shown);
}

// The match may go in the delay: the message made for it goes too.
TEST_F(MatchHud, AMessageMadeAheadGoesWithTheMatch) {
    // The message belongs to a panel of its own, so the match can be disposed while the view and
    // the screens live on.
    const auto match = Panel::Create({.Control = {.Parent = view, .Layout = Fill()}});
    const Task<> shown = Make<UmpireMessageFactory>(screens)->Create(match, {.Title = "Point"}, 0.7f);
    // At most the 42 frames of the delay, and it stops as soon as the title exists, so that the
    // match is disposed after the making began and before the push.
    for (int frame = 0; frame < 42 && !Find("lblTitle"); ++frame) {
        Step();
    }
    ASSERT_NE(Find("lblTitle"), nullptr);
    ASSERT_THAT(Stack(), IsEmpty());
    match->Dispose();
    Settle();
    EXPECT_EQ(Find("lblTitle"), nullptr);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(MatchHud, TheTextsOfAMessageShapedAheadAreTheOnesItsLinesShow) {
    const UmpireMessageModel model{
        .Message1 = "Ready to serve the first point", .Message2 = "Second", .PlayerName = "Player <b>One</b>", .Title = "Title"};
    // Shaped from the model alone, before any control of the message exists.
    const auto prepared = UmpireMessage::PrepareTexts(model);
    UmpireMessage::Create({.Parent = view}, model);

    // The first message breaks over three lines, each a label of its own.
    const std::vector<std::string> lines{"lblPlayerName", "lblTitle", "lblLine0", "lblLine1", "lblLine2", "lblMessage2"};
    EXPECT_EQ(Find<Label>("lblLine3"), nullptr);
    ASSERT_EQ(prepared.size(), lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const Engine::TextGraphic& shown = *Find<Label>(lines[line])->TextComponent();
        // Shapes what the label really shows, with the label's own settings. It matches the entry
        // prepared ahead only if the text and settings used then were the same, markup in the
        // player's name included.
        EXPECT_EQ(Engine::RecentTexts::Shape(shown.Text(), shown.Settings()), prepared[line]) << lines[line];
    }
}

TEST_F(MatchHud, AWipingMessageThatFailsIsLoggedAndPlayGoesOn) {
    // Throws for whatever text a label formats, which makes the building of a message fail.
    struct BrokenFormatter final : ITextFormatter {
        Text Format(const Text&) override { throw std::runtime_error("No labels today."); }
    };
    // Replaces the formatter before a message is asked for, so that both messages below run into
    // it.
    Label::Initialise(services, Make<PlainLabels>(), Make<BrokenFormatter>());
    const auto factory = Make<UmpireMessageFactory>(screens);

    const Task<> wiping = factory->Create(view, {.Title = "Point", .Wipe = true}, 0.1f);
    RunFor(0.5f);
    // The failed wipe still completes successfully, because play waits for this task; the error
    // goes to the log instead.
    EXPECT_TRUE(wiping.IsCompletedSuccessfully());
    EXPECT_THAT(log.Messages(), testing::Not(IsEmpty()));

    const Task<> plain = factory->Create(view, {.Title = "Wins"});
    Settle();
    // Without a wipe the failure is passed on to the caller as a faulted task.
    EXPECT_TRUE(plain.IsFaulted());
}

} // namespace

} // namespace Quandrel::Games::Vtx

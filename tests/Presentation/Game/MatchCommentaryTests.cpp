/*
 * Checks which remark is chosen for a stroke, where its caption sits and when it goes, and that
 * text work done ahead is reused when the caption shows it. The first tests hand built shots to
 * the calculator and compare the resulting key, sentiment or string. The later ones show remarks
 * on real captions and compare addresses of shaped texts and layouts, so a result that is merely
 * equal but made anew fails. There the order matters: ready a remark, hold its layout, then show
 * it.
 */
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Game/Hud/MatchCommentary.h"
#include "Presentation/Game/Hud/MatchCommentaryCalculator.h"
#include "Presentation/Support/FrameTest.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>

namespace Quandrel::Games::Vtx {

namespace {

namespace Calculator = MatchCommentaryCalculator;
using Game::ReturnShot;
using Game::ShotType;
using Timing = Game::ReturnShotTimingStatus;

class MatchCommentaryTest : public FrameTest {
protected:
    /// The part of the text's id after "match.commentary."; empty when there is nothing to say.
    static std::string KeyOf(const Commentary& commentary) {
        // The prefix is cut by length without being compared. The text must have an id, and one
        // shorter than the prefix makes substr throw.
        return commentary.IsSet() ? commentary.Text.Id()->substr(std::string_view("match.commentary.").size()) : "";
    }

    /// A caption placed where the ball is, as though the world were the screen.
    Ref<MatchCommentary> Caption(MatchCommentary::CreateArgs (*side)(Ref<IControlContainer>, Ref<IPositionTransformer>,
                                                                     Ref<QdTexture>)) const {
        // Depth plays no part here, so a test can read the x and y it passes as a position on the
        // screen.
        struct Flat final : IPositionTransformer {
            Vector2 WorldToSafeAreaPoint(Vector3 position) const override { return position; }
            Vector2 WorldToScreenPoint(Vector3 position) const override { return position; }
        };
        return MatchCommentary::Create(side(view, Make<Flat>(), Catalogues::TextureLibrary().Match()));
    }

    // The change runs last, so it can override anything set here, including the side of the table.
    static ReturnShot Return(ShotType type, Timing timing, const std::function<void(ReturnShot&)>& change = [](auto&) {}) {
        ReturnShot shot;
        shot.Type = type;
        // Negative z puts the stroke on player one's side; the far side is made by setting it to
        // 1.
        shot.StartPos.z = -1;
        shot.Timing.Status = timing;
        change(shot);
        return shot;
    }
};

TEST_F(MatchCommentaryTest, TheFirstRuleThatMatchesAReturnDecides) {
    const auto mistimed = [](ReturnShot& shot) { shot.Mishit = {Game::Outcome::Net, Game::Reason::Mistimed}; };
    const auto wrongButton = [](ReturnShot& shot) { shot.Mishit = {Game::Outcome::Net, Game::Reason::AttackedBackspin}; };
    const auto askedForBoost = [](ReturnShot& shot) { shot.RequestedMode = Game::ShotMode::Boost; };
    // Both flags are set at once to see which one wins: a Loop gets the mega remark, a Drive the
    // boosted one.
    const auto boostedMega = [](ReturnShot& shot) {
        shot.RequestedMode = Game::ShotMode::Boost;
        shot.IsBoosted = shot.IsMegaShot = true;
    };
    // The inner lambda copies the type because it runs after the outer call has returned.
    const auto against = [](ShotType type) { return [type](ReturnShot& shot) { shot.IncomingShot.Type = type; }; };

    // Several rows satisfy more than one rule, which pins their order. A mistimed Volley is told
    // about the volley and not the mishit, and a late Lob against a Smash is praised for the
    // return instead of being called late.
    const std::pair<ReturnShot, std::string> cases[] = {
        {Return(ShotType::Drive, Timing::Volley, mistimed), "p1.volley"},
        {Return(ShotType::Drive, Timing::VeryEarly, mistimed), "p1.mishit.early"},
        {Return(ShotType::Drive, Timing::Late, mistimed), "p1.mishit.late"},
        {Return(ShotType::Loop, Timing::Perfect, wrongButton), ""},
        {Return(ShotType::Lob, Timing::Late, against(ShotType::Smash)), "p1.returnedSmash"},
        {Return(ShotType::Loop, Timing::Perfect, [](auto& shot) { shot.IsSmashable = shot.IsMegaShot = true; }), ""},
        {Return(ShotType::Drive, Timing::Early, [](auto& shot) { shot.IncomingShot.IsSmashable = true; }),
         "p1.mishit.smash.early"},
        {Return(ShotType::Drive, Timing::VeryLate, askedForBoost), "p1.boost.late"},
        {Return(ShotType::Loop, Timing::Late, askedForBoost), ""},
        {Return(ShotType::Loop, Timing::Perfect, boostedMega), "common.mega.loop"},
        {Return(ShotType::Drive, Timing::Perfect, boostedMega), "common.boosted.drive"},
        {Return(ShotType::Chop, Timing::Late), "common.pro.chop.long"},
        {Return(ShotType::Drive, Timing::Perfect), "p1.perfect.drive"},
        {Return(ShotType::LongPush, Timing::Perfect, against(ShotType::ShortDrive)), ""},
        {Return(ShotType::LongPush, Timing::Perfect, against(ShotType::Chop)), "p1.perfect.longPush.incomingHeavy"},
        {Return(ShotType::LongPush, Timing::Late, against(ShotType::Chop)), "p1.correctResponse"},
    };
    for (const auto& [shot, key] : cases) {
        EXPECT_EQ(KeyOf(Calculator::GetForReturnP1(shot, true, {}, false)), key);
    }

    // Nothing in this shot is marked smashable; the last argument being true is what brings the
    // smash remark.
    EXPECT_EQ(KeyOf(Calculator::GetForReturnP1(Return(ShotType::Loop, Timing::Late), false, {}, true)), "p1.mishit.smash.late");
}

TEST_F(MatchCommentaryTest, OnlyPlayerOnesFeatsAreCheered) {
    const auto onTheFarSide = [](ReturnShot& shot) { shot.StartPos.z = 1; };

    // Both sides get the same words for the same stroke, so the sentiment alone tells them apart.
    for (const ShotType type : {ShotType::Smash, ShotType::Loop}) {
        const Commentary mine = Calculator::GetForReturnP1(Return(type, Timing::Perfect), false, {}, false);
        const Commentary theirs = Calculator::GetForReturnP2(Return(type, Timing::Perfect, onTheFarSide), false);
        EXPECT_EQ(mine.Text, theirs.Text);
        EXPECT_EQ(mine.Sentiment, Sentiment::Positive);
        EXPECT_EQ(theirs.Sentiment, Sentiment::Neutral);
    }
}

TEST_F(MatchCommentaryTest, AMiniBoostTellsWhatItAdded) {
    // The figure is the gain over the second argument in whole percent: 0.624 - 0.5 = 0.124 gives
    // 12.
    EXPECT_EQ(Calculator::GetForMiniBoost(0.624f, 0.5f, 1, ShotType::Drive).Text.ToString(), "+12%");
    // A quality below the starting value, here by 0.1, counts as no gain and never shows a minus.
    EXPECT_EQ(Calculator::GetForMiniBoost(0.4f, 0.5f, 1, ShotType::Drive).Text.ToString(), "+0%");
    // Quality equals the third argument, the ceiling, so "Max!" replaces what would have been
    // +40%.
    EXPECT_EQ(Calculator::GetForMiniBoost(0.9f, 0.5f, 0.9f, ShotType::Loop).Text.ToString(),
              "Loop!\n<voffset=-0.23em><size=75%>Max!");
}

TEST_F(MatchCommentaryTest, ACaptionKeepsOnTheScreenAndGoesByItself) {
    const auto caption = Caption(MatchCommentary::CreateArgs::ForP1);
    const auto showAt = [&](Vector3 ball) {
        caption->Show(Calculator::Positive("match.commentary.common.smash"), {}, ball, false, true, false);
        return caption->AnchoredPos();
    };

    // The ball is beyond the left edge and too low, so x is pushed inwards and y is raised from 10
    // to 260.
    const Vector2 fromTheLeft = showAt({-40, 10, 0});
    EXPECT_GT(fromTheLeft.x, 30);
    EXPECT_EQ(fromTheLeft.y, 260);

    RunFor(0.9f);
    const Vector2 fromTheRight = showAt({500, 900, 0});
    // The two x values must add up to 390, so both edges keep the same inset without the test
    // knowing the caption's width.
    EXPECT_FLOAT_EQ(fromTheRight.x, 390 - fromTheLeft.x);
    EXPECT_EQ(fromTheRight.y, 644);

    // This is 1.5 seconds after the first showing but 0.6 after the second. The caption is still
    // opaque, though it is gone 1.1 seconds after a showing, so showing again restarts its time.
    RunFor(0.6f);
    EXPECT_EQ(caption->Alpha(), 1);
    RunFor(0.5f);
    EXPECT_FALSE(caption->Enabled());
}

TEST_F(MatchCommentaryTest, TheRemarksShapedAheadAreTheOnesEitherCaptionShows) {
    const auto p1 = Caption(MatchCommentary::CreateArgs::ForP1);
    const auto p2 = Caption(MatchCommentary::CreateArgs::ForP2);
    const std::vector<TextAhead> p1Remarks = p1->RemarksAhead({});
    const std::vector<TextAhead> p2Remarks = p2->RemarksAhead({});
    // Both lists are walked by one index below, so unequal lengths must end the test here.
    ASSERT_EQ(p1Remarks.size(), p2Remarks.size());
    const auto ids = p1Remarks | std::views::transform([](const TextAhead& remark) { return *remark.Text.Id(); });
    EXPECT_THAT(std::vector(ids.begin(), ids.end()),
                testing::IsSupersetOf({*Calculator::Positive("match.commentary.common.smash").Text.Id(),
                                       *Calculator::Negative("match.commentary.p1.volley").Text.Id()}));

    // Only player 1's are shaped ahead: player 2's caption shapes alike.
    for (std::size_t i = 0; i < p1Remarks.size(); ++i) {
        const Text& remark = p1Remarks[i].Text;
        const std::shared_ptr<const Engine::ShapedText> prepared = p1Remarks[i].Label->PrepareText(remark);
        for (const auto& [caption, label] : {std::pair(p1, p1Remarks[i].Label), std::pair(p2, p2Remarks[i].Label)}) {
            caption->Show({Sentiment::Negative, remark}, {}, {100, 400, 0}, false, false, false);
            // Proves that the label handed out with the remark is the very one the caption writes
            // to.
            ASSERT_EQ(label->Text(), remark);
            const Engine::TextGraphic& shown = *label->TextComponent();
            // Shared pointers compare by address. The lookup yields the prepared object only if
            // the shown text and settings match those it was shaped with, whatever the sentiment.
            EXPECT_EQ(Engine::RecentTexts::Shape(shown.Text(), shown.Settings()), prepared) << *remark.Id();
        }
    }
}

TEST_F(MatchCommentaryTest, ARemarkIsLaidOutAlikeWhereverItIsReadiedOrShown) {
    const auto p1 = Caption(MatchCommentary::CreateArgs::ForP1);
    const auto p2 = Caption(MatchCommentary::CreateArgs::ForP2);
    const std::vector<TextAhead> remarks = p1->RemarksAhead({});
    // One label stands for the whole list, so the test relies on a caption's remarks all sharing
    // it.
    const Ref<Label> p1Label = remarks.front().Label;
    const Ref<Label> p2Label = p2->RemarksAhead({}).front().Label;
    const auto show = [](MatchCommentary& caption, const Text& remark) {
        caption.Show({Sentiment::Positive, remark}, {}, {100, 400, 0}, false, false, false);
    };

    // Each after another remark, cropped to another size.
    for (std::size_t i = 0; i + 1 < remarks.size(); ++i) {
        const TextAhead& remark = remarks[i];
        const Text& other = remarks[i + 1].Text;
        remark.Ready();
        const Engine::TextGraphic& readied = *p1Label->TextComponent();
        // Holding this pointer keeps the layout alive while the label shows something else, so its
        // address can't be reused by another layout.
        const std::shared_ptr<const Engine::TextLayout> laidOut = readied.PrepareText(readied.Text(), readied.Settings());
        ASSERT_EQ(laidOut.get(), &p1Label->TextInfo()) << *remark.Text.Id();

        for (const auto& [caption, label] : {std::pair(p1, p1Label), std::pair(p2, p2Label)}) {
            // Showing the other remark first makes the label give up the current layout, so the
            // next call has to find the readied one again.
            show(*caption, other);
            show(*caption, remark.Text);
            EXPECT_EQ(&label->TextInfo(), laidOut.get()) << *remark.Text.Id();
        }
    }
}

TEST_F(MatchCommentaryTest, TheFiguresOfARunsReturnsAreReadiedAsTheCaptionShowsThem) {
    Game::Character stats;
    stats.Backspin = {.Current = 0.5f, .Boosted = 0.8f};
    stats.Topspin = {.Current = 0.45f, .Boosted = 0.9f};
    stats.SmashPower = {.Current = 0.6f, .Boosted = 0.7f};
    const Game::MiniBoostStatsAdjuster adjuster(
        {.ChopIncrement = 0.1f, .DriveIncrement = 0.1f, .LoopIncrement = 0.15f, .SmashIncrement = 0.2f});
    std::vector<std::function<Commentary()>> worded;
    for (const Calculator::MiniBoostReturn& run : Calculator::MiniBoostReturns(stats, adjuster)) {
        // The run is copied into the closure, which is called long after the loop's range is gone.
        worded.emplace_back([run] { return run.Remark(); });
    }
    const auto caption = Caption(MatchCommentary::CreateArgs::ForP1);
    const std::vector<TextAhead> remarks = caption->RemarksAhead(worded);
    // Guards the subtraction below, which would otherwise step before the start of the list.
    ASSERT_GE(remarks.size(), worded.size());
    // The worded remarks come last and in the order they were passed, so an index here is also an
    // index into worded.
    const std::span readied(remarks.end() - static_cast<std::ptrdiff_t>(worded.size()), remarks.end());

    for (const ShotType type : {ShotType::Chop, ShotType::Drive, ShotType::Loop, ShotType::Smash}) {
        for (int count = 2; count <= 5; ++count) {
            const Commentary said =
                Calculator::GetForReturnP1(Return(type, Timing::Perfect,
                                                  [&](ReturnShot& shot) {
                                                      shot.IsMiniBoosted = true;
                                                      // Quality comes from the same adjuster and stats as
                                                      // the runs above, so the figures can agree exactly.
                                                      shot.Quality = adjuster.Adjust(type, stats, count).value();
                                                      shot.Meta.Stat = *Game::MiniBoostStatsAdjuster::RaisedStat(type, stats);
                                                  }),
                                           false, {}, false);
            const auto ready = std::ranges::find_if(readied, [&](const TextAhead& remark) {
                // The position is worked out from the element's address, so the parameter must
                // stay a reference. Matching goes by wording, not by count, as different counts
                // may read alike.
                return worded[static_cast<std::size_t>(&remark - readied.data())]().Text == said.Text;
            });
            ASSERT_NE(ready, readied.end()) << said.Text.ToString();

            ready->Ready();
            const Ref<Label> label = ready->Label;
            const std::shared_ptr<const Engine::TextLayout> laidOut =
                label->TextComponent()->PrepareText(label->TextComponent()->Text(), label->TextComponent()->Settings());
            caption->Show(said, {}, {100, 400, 0}, false, false, false);
            EXPECT_EQ(&label->TextInfo(), laidOut.get()) << said.Text.ToString();
        }
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx

/*
 * Plays the reward animation of the match results and watches, frame by frame, which of its parts
 * exist and whether the labels beneath it are drawn. The animation is made in the fixture's view,
 * started by Animate, and its promise tells when it has ended. The tests pin down how work is
 * spread over frames: parts are made while the backdrop fades in, disposed of once they are spent,
 * and what lies below stops and resumes drawing around that.
 */
#include "Presentation/Screens/MatchResults/RewardAnimation.h"
#include "Presentation/Screens/MatchResults/Trophy.h"
#include "Presentation/Support/FrameTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

class RewardAnimationTest : public FrameTest {
protected:
    Ref<RewardAnimation> Create(bool partsAsItFadesIn) {
        // Level and rank each hold the state before and after the match. The rank goes from 11 to
        // 15, which matches the 4 trophies, and neither number changes, so no level-up or rank-up
        // is played.
        const RewardsModel rewards{.InitialFirmCcy = 120,
                                   .InitialHardCcy = 30,
                                   .InitialSoftCcy = 4500,
                                   .Level = {{.Level = 4, .Max = 15, .Progress = 9}, {.Level = 4, .Max = 15, .Progress = 13}},
                                   .Rank = {{.Max = 20, .Number = 6, .Progress = 11}, {.Max = 20, .Number = 6, .Progress = 15}},
                                   .TrophyReward = 4};
        return RewardAnimation::Create(
            {.Control = {.Parent = view, .Layout = Fill()},
             .Material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().MatchResults()),
             .PartsAsItFadesIn = partsAsItFadesIn},
            rewards);
    }

    // Names in child order, so comparing two lists checks the stacking as well as the set of
    // parts.
    static std::vector<std::string> Parts(const RewardAnimation& animation) {
        std::vector<std::string> names;
        for (const auto& child : animation.Owner().Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(RewardAnimationTest, OnePlayedAsItIsMadeMakesItsPartsWhileItsBackdropFadesInAndStacksThemAsOneMadeWhole) {
    const std::vector<std::string> whole = Parts(*Create(false));

    const auto animation = Create(true);
    animation->Animate();
    EXPECT_THAT(Parts(*animation), testing::ElementsAre("background"));

    Step();
    // The backdrop and the two parts that the first frame added.
    EXPECT_EQ(Parts(*animation).size(), 2u + 1);
    // Everything has to be there before the backdrop is opaque, in the same order as when made at
    // once.
    RunFor(0.3f); // of the backdrop's 0.4 s
    EXPECT_EQ(Parts(*animation), whole);
    EXPECT_GT(whole.size(), 10u);
}

TEST_F(RewardAnimationTest, WhatLiesBelowDrawsNothingWhileTheBackdropCoversTheScreenAndAnimatesOnAsItWould) {
    // Made before the animation in the same parent, so that it lies beneath it.
    const auto below = Label::Create({.Control = {.Parent = view, .Name = "below"}, .Text = "Winner!"});
    // A long move, still under way when the positions are compared below.
    below->MoveTo(20, {.x = 200});
    const auto animation = Create(false);
    const auto drawing = [&] { return below->Owner().GraphicAt(0).IsRunning(); };

    const IPromise<> played = animation->Animate();
    RunFor(0.2f);
    EXPECT_TRUE(drawing()) << "as the backdrop fades in";
    // Now 0.6 s in, past the 0.4 s fade, so the backdrop hides the label.
    RunFor(0.4f);
    EXPECT_FALSE(drawing());
    const float x = below->AnchoredPosX();
    RunFor(1);
    // Only the drawing stops; the label's own animation has to go on, or it would jump when it is
    // shown again.
    EXPECT_GT(below->AnchoredPosX(), x);

    // The frame limit makes a promise that never settles fail the test instead of hanging it.
    for (int frame = 0; frame < 60 * 20 && played.IsPending(); ++frame) {
        Step();
    }
    EXPECT_FALSE(played.IsPending());
    EXPECT_TRUE(drawing());
}

TEST_F(RewardAnimationTest, WhatLiesBelowIsDrawnAgainOverFramesUnderTheWholeBackdropOnceTheSpentPartsAreGone) {
    std::vector<Ref<Label>> below;
    // Enough labels that bringing them back in batches takes several frames.
    for (int index = 0; index < 30; ++index) {
        below.push_back(Label::Create({.Control = {.Parent = view, .Name = "below"}, .Text = "Winner!"}));
    }
    const auto animation = Create(false);
    const auto backdrop = Find<Image>("background");
    // Taken before playing, because these references are asked about after the parts have been
    // disposed of.
    const std::vector<Ref<Control>> spent{Find("rankMeter"),    Find("levelMeter"),     Find("trophyRewardLabel"),
                                          Find("coinsFlocker"), Find("creditsFlocker"), Find("gemsFlocker")};
    const auto drawn = [&] {
        return std::ranges::count_if(below, [](const Ref<Label>& label) { return label->Owner().GraphicAt(0).IsRunning(); });
    };

    const IPromise<> played = animation->Animate();
    RunFor(0.6f);
    ASSERT_EQ(drawn(), 0);
    int framesDrawingSome = 0;
    for (int frame = 0; frame < 60 * 20 && drawn() < std::ssize(below); ++frame) {
        Step();
        if (const auto some = drawn(); some > 0) {
            EXPECT_EQ(backdrop->Alpha(), 1) << "with " << some << " drawn";
            EXPECT_TRUE(std::ranges::all_of(spent, [](const Ref<Control>& part) { return part->IsDisposed(); }));
            // Adds one for a frame in which some labels are drawn but not yet all 30.
            framesDrawingSome += some < std::ssize(below);
        }
    }
    EXPECT_GE(framesDrawingSome, 5);
    // All labels are back while the animation still runs, so none has to start drawing during the
    // fade out.
    EXPECT_TRUE(played.IsPending()) << "as the backdrop begins to fade";
    EXPECT_FALSE(animation->IsDisposed());
}

TEST_F(RewardAnimationTest, TheTrophysPartsGoAFrameApartOnceItHasFadedOutAndItStaysWithItsSoundUntilTheEnd) {
    const auto animation = Create(false);
    const auto trophy = Find<Trophy>("trophy");
    std::vector<Ref<Control>> parts;
    // Held by reference so that each part can still be asked whether it is disposed after the
    // trophy has let it go.
    for (Control* const part : trophy->GetComponentsInImmediateChildren<Control>()) {
        parts.emplace_back(part);
    }
    const auto disposed = [&] {
        return std::ranges::count_if(parts, [](const Ref<Control>& part) { return part->IsDisposed(); });
    };

    const IPromise<> played = animation->Animate();
    for (int frame = 0; frame < 60 * 20 && played.IsPending(); ++frame) {
        const auto before = disposed();
        Step();
        // Disposing of several parts in one frame would bunch up the work that is meant to be
        // spread.
        EXPECT_LE(disposed(), before + 1);
        if (disposed() > 0) {
            EXPECT_EQ(trophy->Alpha(), 0);
        }
        // Also holds in the frame that settles the promise: the trophy outlives its parts up to
        // the end.
        EXPECT_FALSE(trophy->IsDisposed());
    }
    EXPECT_FALSE(played.IsPending());
    EXPECT_EQ(disposed(), std::ssize(parts));
    // Keeps the checks above from passing on a trophy with hardly any parts.
    EXPECT_GE(parts.size(), 5u);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::MatchResults

/*
 * Opens the season pass screen in a headless game and judges it by the controls a player can see,
 * and in places by the identity of the scene objects behind them. In the fixture's tests a model
 * is built for one tab from a mid-game profile, changed where the case needs it, opened on the
 * stage and driven by scripted commands. Lists and pages made in different ways are compared as
 * snapshots of strings, so each is taken once the screen has had time to settle. The sums of the
 * progress arrow and of collected tokens need no game.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Screens/SeasonPass/ChallengeRewardCollectedModel.h"
#include "Presentation/Screens/SeasonPass/ProgressBar.h"
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_TabContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::SeasonPass;

// One tappable match is enough. False covers both a control that is shown but cannot be tapped and
// a name that matches nothing visible.
bool CanTap(std::string_view name) {
    return std::ranges::any_of(VisibleControlsNamed(name), &VisibleControl::IsTappable);
}

/// What the player sees of some controls: each visible control's path, text and place, for those whose path `counts`. Of
/// one that `moves` by itself, only the path.
std::vector<std::string> Seen(const auto& counts, const auto& moves) {
    std::vector<std::string> seen;
    for (const VisibleControl& control : VisibleControls()) {
        const std::string path = control.Path();
        if (!counts(path)) {
            continue;
        }
        // With the place in the string, a control that has shifted counts as a difference. One
        // that moves by itself must still be there, since its path is kept.
        seen.push_back(moves(path) ? path
                                   : Format("{0} '{1}' {2} {3} {4} {5}", path, control.Text().value_or(""), control.Rect.x,
                                            control.Rect.y, control.Rect.width, control.Rect.height));
    }
    return seen;
}

/// Of the list of rewards, the tabs' counts and the progress bar. A glow or a sparkle turns.
std::vector<std::string> SeenOfTheRewards() {
    return Seen(
        [](std::string_view path) {
            return path.contains("/Content/") || path.contains("/headers/") || path.contains("/ProgressBar/");
        },
        [](std::string_view path) { return path.contains("glow") || path.contains("sparkle"); });
}

/// Of a challenge page. The countdown's text moves on with the clock, and the arrow of a reward to collect stretches to and
/// fro.
std::vector<std::string> SeenOfThePage(std::string_view page) {
    // The slashes on both sides keep the page apart from its tab: "/daily/" is not found in a path
    // through "dailyTab".
    return Seen([page](std::string_view path) { return path.contains(Format("/{0}/", page)); },
                [](std::string_view path) { return path.contains("timerLabel") || path.contains("arrowReadyToCollect"); });
}

class SeasonPassTest : public testing::Test {
protected:
    void SetUp() override { stage.LoadProfile("mid-game"); }

    SeasonPassModel Build(SeasonPassTab tab) const { return stage.BuildModel<SeasonPassModelBuilder>(tab); }

    // The stage refers to the game, so the game has to be declared, and thereby made, first.
    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST(SeasonProgress, TheArrowStaysOnItsTrackEvenInATierWithoutLength) {
    // The arrow runs from 76 when empty to 221 when full. Half of a tier gives 148, the middle
    // (148.5) without its fraction, and 12 of 10 is held at the full width.
    EXPECT_EQ(ProgressBar::GetArrowWidth(5, 10), 148);
    EXPECT_EQ(ProgressBar::GetArrowWidth(12, 10), 221);
    // A tier of length 0 must not lead to a division by it: no progress gives the empty width, and
    // progress of 1 the full one.
    EXPECT_EQ(ProgressBar::GetArrowWidth(0, 0), 76);
    EXPECT_EQ(ProgressBar::GetArrowWidth(1, 0), 221);
    EXPECT_EQ(SeasonPassRewardsModel{}.ProgressPct(), 0);
}

TEST(SeasonProgress, TokensThatCompleteATierAreCountedInBoth) {
    // The counts fit tiers of 100: 780 tokens are seven full tiers and 80 in the eighth, and 820
    // are eight full tiers and 20 in the ninth.
    const SeasonRewardProgress before{.Length = 100, .RewardNumber = 8, .Progress = 80, .TokenCount = 780};
    const SeasonRewardProgress within{.Length = 100, .RewardNumber = 8, .Progress = 90, .TokenCount = 790};
    const SeasonRewardProgress beyond{.Length = 100, .RewardNumber = 9, .Progress = 20, .TokenCount = 820};

    // Going from 780 to 790 stays within tier 8, so there is no second tier to show.
    EXPECT_FALSE(ChallengeRewardCollectedModelBuilder::Build(0, {}, 0, {}, {before, within}).NextTier);

    const auto collected = ChallengeRewardCollectedModelBuilder::Build(0, {}, 0, {}, {before, beyond});
    // The 40 new tokens are added in full to the old tier, 80 to 120, past its length of 100. The
    // 20 left over appear once more as the next tier's progress from 0.
    EXPECT_EQ(collected.CurrentTier.Progress, (UpdatedField{80, 120}));
    EXPECT_EQ(collected.NextTier.value().Progress, (UpdatedField{0, 20}));
}

TEST_F(SeasonPassTest, ANewPlayerCanTapNothingButTheFirstPackWhateverTheirTier) {
    SeasonPassModel model = Build(SeasonPassTab::Rewards);
    // The profile is well past its first tier, so it is this flag, and not the tier, that must
    // hold back the other controls.
    model.HighlightFirstPowerPack = true;
    // Gives the highlighted first row a reward that can be collected, whatever the profile says of
    // it.
    model.Rewards.Rows.front().Free.Status = SeasonRewardStatus::PendingCollection;
    stage.Open(model);
    ASSERT_TRUE(Runs(game, "wait 2; clean"));

    EXPECT_TRUE(CanTap("FirstPowerPackHighlightTask/Free/collectBtn"));
    EXPECT_FALSE(CanTap("back"));
    EXPECT_FALSE(CanTap("dailyTab"));
}

TEST_F(SeasonPassTest, TheCountdownKeepsWholeDaysAndEndsInALastChance) {
    // The fractions leave room for the time that passes before the text is read: 30.5 minutes are
    // still 30 whole ones some seconds later. Hours are not gathered into a day, so 24 stay 24.
    const std::pair<TimeSpan, std::string> cases[] = {{TimeSpan::FromMinutes(24 * 60 + 30.5), "24h 30m"},
                                                      {TimeSpan::FromMinutes(59.5), "59"},
                                                      {TimeSpan::FromMinutes(29.9), "Last chance!"}};
    for (const auto& [remaining, text] : cases) {
        SeasonPassModel model = Build(SeasonPassTab::DailyChallenges);
        // An absolute time, taken anew for each case, as the clock has moved on during the one
        // before.
        model.Challenges_Daily.RefreshTime = UtcClock::Now() + remaining;
        stage.Open(model);

        EXPECT_TRUE(Runs(game, "wait 0.1; see " + text));
    }
}

TEST_F(SeasonPassTest, AnUnlockedChallengeReturnsToItsPlaceAndOneTooDearStaysLocked) {
    stage.EditProfile([](UserProfileState& state) {
        state.Wallet.Hard = HardCcy(8);
        for (ActiveChallenge& challenge : state.Challenges_Daily.Actives.Edit()) {
            // Puts each active daily challenge back to its start, so that no finished one from the
            // profile is waiting on the page.
            challenge.Count = 0;
            challenge.Status = ChallengeStatus::InProgress;
        }
    });
    stage.Open(Build(SeasonPassTab::DailyChallenges));

    // The challenge that costs too much goes first, while the wallet still holds 8: the box opens
    // and the 8 remain. Panel 4 then takes all of them, after which a refusal would prove nothing
    // about the price.
    EXPECT_TRUE(Runs(game, "tap ChallengePanel_5; await MessageBoxScreen; tap btnClose; expect /Wallet/Hard 8"));
    EXPECT_TRUE(Runs(game, "tap ChallengePanel_4; wait 2; expect /Wallet/Hard 0; clean"));
    // Exactly one panel in its area means that it came back and that no second one was left
    // behind.
    EXPECT_EQ(VisibleControlsNamed("bonusArea/ChallengePanel_4").size(), 1u);
    EXPECT_TRUE(CanTap("back"));
}

TEST_F(SeasonPassTest, BuyingThePassTurnsClaimIntoCollect) {
    stage.Open(Build(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 1"));
    ASSERT_TRUE(CanTap("tierRow_08/Premium/getNow"));

    // Tells the tab of the purchase directly, with the player's current tier as the one affected,
    // so no shop or payment takes part.
    const auto tab = VisibleControlsNamed("rewards").at(0).Object->GetComponent<SeasonPass_Reward_TabContent>();
    tab->VipStatusPurchased(std::vector{stage.Profile()->SeasonTier()});
    game.Step();

    EXPECT_FALSE(CanTap("tierRow_08/Premium/getNow"));
    EXPECT_TRUE(CanTap("tierRow_08/Premium/collectBtn"));
}

TEST_F(SeasonPassTest, ATierReachedThroughAChallengeRemakesOnlyWhatChangedInTheListAndShowsWhatANewListWould) {
    const Ref<Screen> screen = stage.Open(Build(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 2"));
    // The list is reached through one of its rows, as that row's parent.
    const Ref<Engine::SceneObject> list(VisibleControlsNamed("tierRow_09").at(0).Object->Parent());
    // Keeps the objects themselves, so that a child remade under the same name can be told from
    // one that was left alone.
    const std::vector<Ref<Engine::SceneObject>> before = list->Children();

    // From tier 8 to 9. Out of sight, the list is remade after the frame of the tap.
    ASSERT_TRUE(Runs(game, "tap dailyTab; tap daily/standardArea/ChallengePanel_1"));
    EXPECT_EQ(list->Children(), before);
    ASSERT_TRUE(Runs(game, "wait 4; tap rewardsTab; wait 2"));
    // Without the step to tier 9 the comparisons below would say nothing about a change of tier.
    ASSERT_EQ(stage.Profile()->SeasonTier().Number, 9);

    const std::vector<Ref<Engine::SceneObject>>& after = list->Children();
    // Must hold before the loop, which uses the same index in both lists.
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> remade;
    for (std::size_t index = 0; index < after.size(); ++index) {
        EXPECT_EQ(after[index]->Name(), before[index]->Name());
        if (after[index] != before[index]) {
            // The final row's name goes on after "tierRow_final", so it is shortened to a fixed
            // word for the comparison.
            remade.push_back(after[index]->Name().starts_with("tierRow_final") ? "final" : after[index]->Name());
        }
    }
    // The new tier's row and number, the last tier's number, which shrinks, and the single final row and progress line.
    EXPECT_THAT(remade, testing::UnorderedElementsAre("tierRow_09", "hexagon", "hexagon", "final", "orangeLine"));
    EXPECT_TRUE(CanTap("tierRow_09/Free/collectBtn"));
    // Taken before the screen closes, to be held against a list built from scratch for the same
    // profile.
    const std::vector<std::string> updated = SeenOfTheRewards();

    screen->Close();
    stage.Open(Build(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 2"));
    EXPECT_THAT(updated, testing::ContainerEq(SeenOfTheRewards()));
}

TEST_F(SeasonPassTest, AListMadeOverFramesBehindAChallengePageShowsAsOneMadeInFrontOfThePlayer) {
    const Ref<Screen> screen = stage.Open(Build(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 2"));
    const std::vector<std::string> seen = SeenOfTheRewards();
    screen->Close();

    // Its rows are made a few at a time while the daily page is being shown, and it scrolls to the current tier when
    // turned to.
    stage.Open(Build(SeasonPassTab::DailyChallenges));
    ASSERT_TRUE(Runs(game, "see Coach's; tap rewardsTab; wait 2; clean"));
    EXPECT_THAT(SeenOfTheRewards(), testing::ContainerEq(seen));
}

TEST_F(SeasonPassTest, AChallengePageMadeOutOfSightAfterTheOpeningShowsAsOneMadeAtTheTurnToIt) {
    const std::pair<std::string_view, SeasonPassTab> pages[] = {{"daily", SeasonPassTab::DailyChallenges},
                                                                {"season", SeasonPassTab::SeasonChallenges}};
    for (const auto& [page, tab] : pages) {
        Ref<Screen> screen = stage.Open(Build(tab));
        ASSERT_TRUE(Runs(game, "wait 1"));
        const std::vector<std::string> madeInSight = SeenOfThePage(page);
        // Two empty snapshots would be equal, so the page must have shown something for the
        // comparison to count.
        ASSERT_FALSE(madeInSight.empty());
        screen->Close();

        screen = stage.Open(Build(SeasonPassTab::Rewards));
        stage.Settle();
        // The page is not visible yet and cannot be found by VisibleControlsNamed, so it is looked
        // up among the siblings of the rewards tab, which is.
        const Ref<Engine::SceneObject> pages = VisibleControlsNamed("rewards").at(0).Object->Parent();
        const auto found = std::ranges::find(pages->Children(), page, &Engine::SceneObject::Name);
        ASSERT_NE(found, pages->Children().end());
        const Ref<Engine::SceneObject> hidden = *found;
        // Once the opening has settled, the page exists but is still empty: its content must not
        // be part of the opening's work.
        EXPECT_TRUE(hidden->Children().empty()) << page;

        // Two seconds without a tap are enough for the page to be filled, and it has to stay
        // inactive meanwhile.
        game.RunFor(2);
        EXPECT_FALSE(hidden->IsActive());
        const std::vector<Ref<Engine::SceneObject>> madeAhead = hidden->Children();
        EXPECT_FALSE(madeAhead.empty()) << page;

        ASSERT_TRUE(Runs(game, Format("tap {0}Tab; wait 1; clean", page)));
        // The same objects as before the tap, so turning to the page shows what was made ahead and
        // does not make it again.
        EXPECT_EQ(hidden->Children(), madeAhead) << page;
        EXPECT_THAT(SeenOfThePage(page), testing::ContainerEq(madeInSight)) << page;
        screen->Close();
    }
}

TEST(SeasonPassFailure, AVipOfferThatFailsEndsInTheErrorBox) {
    // Shared by the test and the factory below, which the game calls later. The overrides must be
    // given when the game is made, so the fixture's ready-made game cannot serve here.
    const auto isBroken = std::make_shared<bool>(false);
    HeadlessGame game({.Overrides = [isBroken](ContainerBuilder& builder) {
        builder.RegisterInstance<UseCaseFactory>([isBroken](Container& container) {
            // Reading the flag also clears it, so one request fails and those after it get a
            // working factory again.
            return std::exchange(*isBroken, false) ? throw QdException("No offer.") : container.Create<UseCaseFactory>();
        });
    }});
    Stage stage(game);
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<SeasonPassModelBuilder>(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 1"));

    *isBroken = true;
    // The flag was raised after the screen had opened, so the failure falls to the tap and not to
    // the start.
    EXPECT_TRUE(Runs(game, "tap nonVip; await MessageBoxScreen 2"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

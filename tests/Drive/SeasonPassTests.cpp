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
#include <utility>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::SeasonPass;

bool CanTap(std::string_view name) {
    return std::ranges::any_of(VisibleControlsNamed(name), &VisibleControl::IsTappable);
}

class SeasonPassTest : public testing::Test {
protected:
    void SetUp() override { stage.LoadProfile("mid-game"); }

    SeasonPassModel Build(SeasonPassTab tab) const { return stage.BuildModel<SeasonPassModelBuilder>(tab); }

    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST(SeasonProgress, TheArrowStaysOnItsTrackEvenInATierWithoutLength) {
    EXPECT_EQ(ProgressBar::GetArrowWidth(5, 10), 148);
    EXPECT_EQ(ProgressBar::GetArrowWidth(12, 10), 221);
    EXPECT_EQ(ProgressBar::GetArrowWidth(0, 0), 76);
    EXPECT_EQ(ProgressBar::GetArrowWidth(1, 0), 221);
    EXPECT_EQ(SeasonPassRewardsModel{}.ProgressPct(), 0);
}

TEST(SeasonProgress, TokensThatCompleteATierAreCountedInBoth) {
    const SeasonRewardProgress before{.Length = 100, .RewardNumber = 8, .Progress = 80, .TokenCount = 780};
    const SeasonRewardProgress within{.Length = 100, .RewardNumber = 8, .Progress = 90, .TokenCount = 790};
    const SeasonRewardProgress beyond{.Length = 100, .RewardNumber = 9, .Progress = 20, .TokenCount = 820};

    EXPECT_FALSE(ChallengeRewardCollectedModelBuilder::Build(0, {}, 0, {}, {before, within}).NextTier);

    const auto collected = ChallengeRewardCollectedModelBuilder::Build(0, {}, 0, {}, {before, beyond});
    EXPECT_EQ(collected.CurrentTier.Progress, (UpdatedField{80, 120}));
    EXPECT_EQ(collected.NextTier.value().Progress, (UpdatedField{0, 20}));
}

TEST_F(SeasonPassTest, ANewPlayerCanTapNothingButTheFirstPackWhateverTheirTier) {
    SeasonPassModel model = Build(SeasonPassTab::Rewards);
    model.HighlightFirstPowerPack = true;
    model.Rewards.Rows.front().Free.Status = SeasonRewardStatus::PendingCollection;
    stage.Open(model);
    ASSERT_TRUE(Runs(game, "wait 2; clean"));

    EXPECT_TRUE(CanTap("FirstPowerPackHighlightTask/Free/collectBtn"));
    EXPECT_FALSE(CanTap("back"));
    EXPECT_FALSE(CanTap("dailyTab"));
}

TEST_F(SeasonPassTest, TheCountdownKeepsWholeDaysAndEndsInALastChance) {
    const std::pair<TimeSpan, std::string> cases[] = {{TimeSpan::FromMinutes(24 * 60 + 30.5), "24h 30m"},
                                                      {TimeSpan::FromMinutes(59.5), "59"},
                                                      {TimeSpan::FromMinutes(29.9), "Last chance!"}};
    for (const auto& [remaining, text] : cases) {
        SeasonPassModel model = Build(SeasonPassTab::DailyChallenges);
        model.Challenges_Daily.RefreshTime = UtcClock::Now() + remaining;
        stage.Open(model);

        EXPECT_TRUE(Runs(game, "wait 0.1; see " + text));
    }
}

TEST_F(SeasonPassTest, AnUnlockedChallengeReturnsToItsPlaceAndOneTooDearStaysLocked) {
    stage.EditProfile([](UserProfileState& state) {
        state.Wallet.Hard = HardCcy(8);
        for (ActiveChallenge& challenge : state.Challenges_Daily.Actives) {
            challenge.Count = 0;
            challenge.Status = ChallengeStatus::InProgress;
        }
    });
    stage.Open(Build(SeasonPassTab::DailyChallenges));

    EXPECT_TRUE(Runs(game, "tap ChallengePanel_5; await MessageBoxScreen; tap btnClose; expect /Wallet/Hard 8"));
    EXPECT_TRUE(Runs(game, "tap ChallengePanel_4; wait 2; expect /Wallet/Hard 0; clean"));
    EXPECT_EQ(VisibleControlsNamed("bonusArea/ChallengePanel_4").size(), 1u);
    EXPECT_TRUE(CanTap("back"));
}

TEST_F(SeasonPassTest, BuyingThePassTurnsClaimIntoCollect) {
    stage.Open(Build(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 1"));
    ASSERT_TRUE(CanTap("tierRow_08/Premium/getNow"));

    const auto tab = VisibleControlsNamed("rewards").at(0).Object->GetComponent<SeasonPass_Reward_TabContent>();
    tab->VipStatusPurchased(std::vector{stage.Profile()->SeasonTier()});
    game.Step();

    EXPECT_FALSE(CanTap("tierRow_08/Premium/getNow"));
    EXPECT_TRUE(CanTap("tierRow_08/Premium/collectBtn"));
}

TEST(SeasonPassFailure, AVipOfferThatFailsEndsInTheErrorBox) {
    const auto isBroken = std::make_shared<bool>(false);
    HeadlessGame game({.Overrides = [isBroken](ContainerBuilder& builder) {
        builder.RegisterInstance<UseCaseFactory>([isBroken](Container& container) {
            return std::exchange(*isBroken, false) ? throw QdException("No offer.") : container.Create<UseCaseFactory>();
        });
    }});
    Stage stage(game);
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<SeasonPassModelBuilder>(SeasonPassTab::Rewards));
    ASSERT_TRUE(Runs(game, "wait 1"));

    *isBroken = true;
    EXPECT_TRUE(Runs(game, "tap nonVip; await MessageBoxScreen 2"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

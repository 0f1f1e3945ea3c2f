/*
 * Checks the conversions that turn game values into display values: a points split, a level meter,
 * a shot card and a power meter. Each test builds its input by hand and compares the result at the
 * edges of its range, with no fixture or shared state.
 */
#include "Presentation/Models/Map.h"
#include "Presentation/Models/PowerModel.h"
#include "Presentation/Models/ProShotCardModel.h"

#include <gmock/gmock.h>

#include <climits>

namespace Quandrel::Games::Vtx {

namespace {

using testing::FieldsAre;

TEST(StatsPointsPercentages, AddUpToAHundredWithHalvesGoingToEven) {
    using StatsPointsPercentageCalculator::Calculate;
    EXPECT_THAT(Calculate(0, 0), FieldsAre(50, 50));
    EXPECT_THAT(Calculate(1, 2), FieldsAre(33, 67));
    // One of eight is 12.5, which goes to the even 12, while the other side's 87.5 goes to 88, so
    // the pair still adds up to 100.
    EXPECT_THAT(Calculate(1, 7), FieldsAre(12, 88));
    EXPECT_THAT(Calculate(5, 0), FieldsAre(100, 0));
    // The sum of the two counts doesn't fit an int, so the total has to be taken in a wider type.
    EXPECT_THAT(Calculate(INT_MAX, INT_MAX), FieldsAre(50, 50));
}

TEST(LevelMeterMapping, KeepsProgressWithinTheLevelAndNamesTheNextReward) {
    const Level level{.Number = 3, .TrophyRange = {20, 29}, .NextLevelReward = CharLevelReward{CharacterId::Jiyu}};
    // Both ends of the range count: 20 to 29 is 10 trophies, and 24 is 4 into them.
    EXPECT_THAT(Map::LevelMeterModel(level, 24), FieldsAre(false, LeagueGroup::Juniors, 3, 10, LevelReward::Character_JiYu, 4));
    EXPECT_EQ(Map::LevelMeterModel(level, 99).Progress, 10);
    EXPECT_EQ(ModelExtensions::Type(CharLevelReward{CharacterId::Coach}), LevelReward::None);
}

TEST(ProShotCardModels, FollowThePowerLevel) {
    const auto chopAt = [](int powerLevel) {
        const auto card = ProShotCardModel::Create(true, Game::ShotType::Chop, powerLevel, 3, 9);
        return std::tuple(card.IsLocked, card.WillUnlockOnUpgrade, card.WillBeMega, card.NameT9nId);
    };
    EXPECT_THAT(chopAt(1), FieldsAre(true, false, true, "meta.shots.chop"));
    EXPECT_THAT(chopAt(2), FieldsAre(true, true, true, "meta.shots.chop"));
    EXPECT_THAT(chopAt(3), FieldsAre(false, false, true, "meta.shots.chop"));
    EXPECT_THAT(chopAt(9), FieldsAre(false, false, false, "meta.shots.chop_mega"));

    // Without an unlock level the card is not possible, and it must not pass for a locked one
    // either.
    const auto never = ProShotCardModel::Create(true, Game::ShotType::Loop, 5, std::nullopt);
    EXPECT_FALSE(never.IsPossible || never.IsLocked);
}

TEST(PowerModels, ShowTheSurplusAtTheHighestLevel) {
    // The surplus is 290 - 260 = 30.
    const PowerModel maxed{.IsMaxedOut = true, .Max = 260, .MaxText = "Max", .Progress = 290};
    EXPECT_EQ(maxed.ProgressText().ToString(), "30/Max");
    EXPECT_EQ(maxed.ProgressPct(), 0);
    EXPECT_FALSE(maxed.IsLevelComplete());
}

} // namespace

} // namespace Quandrel::Games::Vtx

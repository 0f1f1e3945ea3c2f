/*
 * Drives the leagues road, the leaderboards and a rival's card through a headless game. The first
 * two tests build models from fixed inputs and check their values without opening a screen. The
 * other two load a stored profile, open the leaderboards and act on them through scripts, and the
 * last also measures how many graphics get filled when the player changes lists.
 */
#include "Domain.Static/Repos/LevelRepo.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Graphics/Graphic.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsModel.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::Leaderboards;
using namespace Screens::RoadToGlory;
using testing::ElementsAre;

class LeagueScreens : public testing::Test {
protected:
    RoadToGloryModel RoadAt(int levelNum) {
        return stage.BuildModel<RoadToGloryModelBuilder>(stage.Resolve<LevelRepo>()->Item(levelNum), 1, UtcClock::Now(), 0, 0);
    }

    // Walks the groups in the order Junior, Pro, Golden and keeps each group's own order.
    // ElementsAre compares position by position, so the expected numbers also pin the order of the
    // road.
    static std::vector<int> LevelsWhere(const RoadToGloryModel& road, auto matches) {
        std::vector<int> numbers;
        for (const auto* group : {&road.Leagues_Junior, &road.Leagues_Pro, &road.Leagues_Golden}) {
            for (const RoadToGloryModel::Level& level : group->Levels) {
                if (matches(level)) {
                    numbers.push_back(level.Number);
                }
            }
        }
        return numbers;
    }

    // The game must stand before the stage, which is constructed from it; members are initialised
    // in declaration order and destroyed in reverse.
    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST_F(LeagueScreens, TheRoadHasAMarkerForEveryLevelAndPointsOutTheNextOfItsGroup) {
    const auto pulses = [](const auto& level) { return level.ShouldPulse; };
    const RoadToGloryModel road = RoadAt(1);

    EXPECT_EQ(road.ContentHeight(), 6100);
    // ElementsAre without arguments matches only an empty list, so a single level with a missing
    // reward fails this and is named in the message.
    EXPECT_THAT(LevelsWhere(road, [](const auto& level) { return level.Reward == RoadReward::Missing; }), ElementsAre());
    EXPECT_THAT(LevelsWhere(road, [](const auto& level) { return level.StartsNewLeague.has_value(); }),
                ElementsAre(1, 3, 9, 17, 29, 44, 63, 84, 109, 137, 169));
    EXPECT_THAT(LevelsWhere(road, pulses), ElementsAre(2));
    // Level 28 has a successor, 29, which is among the league starts above, yet no marker may
    // pulse for it.
    EXPECT_THAT(LevelsWhere(RoadAt(28), pulses), ElementsAre());

    EXPECT_TRUE(RoadAt(33).IsJustInPro());
    EXPECT_FALSE(RoadAt(34).IsJustInPro());
    EXPECT_FALSE(RoadAt(168).SeasonTimerModel);
    EXPECT_TRUE(RoadAt(169).SeasonTimerModel);
}

TEST_F(LeagueScreens, AListOpensAtThePlayerOrElseAtItsEndWhileLiveAndAtItsTopAfterwards) {
    // Builds a weekly list of ten entries and returns the row that it would open at. An end date
    // makes the competition count as live, and an absent one as over. The all-time list is left
    // empty.
    const auto openingRow = [&](bool isLive, std::optional<int> position) {
        LeaderboardCompetition competition;
        competition.Entries.resize(10);
        competition.User.Position = position;
        competition.EndDate = isLive ? std::optional(UtcClock::Now()) : std::nullopt;
        const auto shown = std::make_shared<const Leaderboard>();
        const GetLeaderboardsResponse response{.AllTime = {shown, {}, {}},
                                               .Competition = {std::make_shared<const LeaderboardCompetition>(competition),
                                                               competition.User, std::vector<std::optional<int>>(10)}};
        return stage.BuildModel<LeaderboardsDataModelBuilder>(response).Weekly.ScrollToEntryNum;
    };

    EXPECT_EQ(openingRow(true, 4), 4);
    // Rows count from 1, so 11 lies just past the ten entries. It is treated like no position at
    // all: row 10 while live, row 1 afterwards. Position 10 is the last that is still found in the
    // list.
    EXPECT_EQ(openingRow(true, 11), 10);
    EXPECT_EQ(openingRow(true, std::nullopt), 10);
    EXPECT_EQ(openingRow(false, 10), 10);
    EXPECT_EQ(openingRow(false, 11), 1);
    EXPECT_EQ(openingRow(false, std::nullopt), 1);
}

TEST_F(LeagueScreens, ARivalsCardOpenedFromTheListShowsAllItsStatisticsAtOnce) {
    // The statistics are made over frames before the card shows.
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<LeaderboardsModelBuilder>());

    EXPECT_TRUE(Runs(game, "tap weeklyList/scrollView; await SocialProfileScreen; see League; see Matches played; "
                           "see Playing since; see Favorite player"));
}

TEST_F(LeagueScreens, TheListOutOfSightAndItsHeaderAreFilledAheadSoThatTurningToItDrawsThem) {
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<LeaderboardsModelBuilder>());
    ASSERT_TRUE(Runs(game, "wait 4"));

    // Little but the tabs is filled as the player turns to the list, rather than some 160 meshes with its rows, nor the
    // all-time header's title, paragraph and disclaimer, made ready once the opening scroll has ended.
    const std::uint64_t before = Engine::Graphic::Fillings();
    ASSERT_TRUE(Runs(game, "tap allTime; see Hall of Fame"));
    // The counter runs on for the whole process, so only the difference belongs to this tap; 13
    // fillings pass and 14 fail.
    EXPECT_LT(Engine::Graphic::Fillings() - before, 14U);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

/*
 * Checks models that do not belong to a single screen, by resolving their builders from a running
 * headless game and comparing what they build with the profile. No screen is opened; a test
 * changes or reads the profile through the stage and then builds.
 */
#include "Application/UseCases/PowerPacks.h"
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Infrastructure/Configuration/SystemNotificationsModel.h"
#include "Presentation/Models/WinStreakModels.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using testing::FieldsAre;

class SharedModels : public testing::Test {
protected:
    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST_F(SharedModels, AWinStreakBadgeExistsOnlyWhileTheStreakEarnsABonus) {
    const int points = stage.Use<AppRequestsPowerPointsPerCharacter>()->Execute();
    const auto badgeAfter = [&](int wins) {
        // The levels are set as multiples of the points the app itself reports, so the test does
        // not depend on their number.
        stage.EditProfile([&](UserProfileState& state) {
            state.WinStreakEvent.Active = WinStreakActiveEvent{.EndTime = UtcClock::Now() + TimeSpan::FromDays(1),
                                                               .Level1 = {points, 3},
                                                               .Level2 = {2 * points, 5},
                                                               .Level3 = {3 * points, 10},
                                                               .Progress = wins};
        });
        return stage.Resolve<WinStreakBadgeModelBuilder>()->Build();
    };

    // Two wins are short of the first level's 3, so there is no badge at all.
    EXPECT_FALSE(badgeAfter(2));
    // Six wins pass 3 and 5 but not 10. The second level counts, with twice the usual points,
    // shown as 200.
    EXPECT_THAT(badgeAfter(6), testing::Optional(FieldsAre(200, FieldsAre(6, 3, 5, 10))));
}

TEST_F(SharedModels, ANewSeasonsNotificationNamesTheComingSeason) {
    const auto builder = stage.Resolve<Infrastructure::ISystemNotificationsModelBuilder>();
    const int season = stage.Profile()->SeasonNum();

    EXPECT_THAT(builder->BuildFor_SeasonEndWarning().Body, testing::HasSubstr(std::to_string(season)));
    EXPECT_THAT(builder->BuildFor_NewSeason().Body, testing::HasSubstr(std::to_string(season + 1)));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/LeagueUnlocked/LeagueUnlockedModel.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementModel.h"
#include "Presentation/Screens/SeasonBadgeUnlocked/SeasonBadgeUnlockedModel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Screens::SeasonPass::SeasonPassModelBuilder;
using Screens::SeasonPass::SeasonPassTab;

// The first four show the season of whatever profile the game was started with.

const Fixture SeasonPass("SeasonPass",
                         [](Stage& stage) { stage.Open(stage.BuildModel<SeasonPassModelBuilder>(SeasonPassTab::Rewards)); });

const Fixture AfterVipPurchase("SeasonPassAfterVipPurchase", [](Stage& stage) {
    stage.Open(stage.Construct<SeasonPassModelBuilder>()->AnimateForVipPurchase().Build(SeasonPassTab::Rewards));
});

const Fixture SeasonAnnouncement("SeasonAnnouncement", [](Stage& stage) {
    stage.Open(Screens::SeasonAnnouncement::SeasonAnnouncementModel{stage.Profile()->SeasonNum()});
});

const Fixture SeasonBadgeUnlocked("SeasonBadgeUnlocked", [](Stage& stage) {
    stage.Open(Screens::SeasonBadgeUnlocked::SeasonBadgeUnlockedModel{std::max(stage.Profile()->SeasonNum(), 2)});
});

template <UnlockedLeague League>
void OpenLeagueUnlocked(Stage& stage) {
    stage.LoadProfile("mid-game");
    stage.Open(Screens::LeagueUnlocked::LeagueUnlockedModel{.UnlockedLeague = League});
}

const Fixture Pros("LeagueUnlockedPros", OpenLeagueUnlocked<UnlockedLeague::Pros>);
const Fixture Golden("LeagueUnlockedGolden", OpenLeagueUnlocked<UnlockedLeague::Golden>);
const Fixture Legend("LeagueUnlockedLegend", OpenLeagueUnlocked<UnlockedLeague::Legend>);

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

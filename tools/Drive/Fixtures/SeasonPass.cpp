/*
 * Shows the season pass and the screens around it: its announcement, its badge, home for a VIP
 * with rewards waiting, and the leagues unlocked. Some fixtures build their model through the
 * stage, while others fill in a small model directly. The VIP and league ones load a stored
 * profile first, so they do not depend on the profile in place before them.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/Home/HomeModel.h"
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
    // The builder is constructed by hand here because the animation has to be asked for before
    // Build is called.
    stage.Open(stage.Construct<SeasonPassModelBuilder>()->AnimateForVipPurchase().Build(SeasonPassTab::Rewards));
});

const Fixture SeasonAnnouncement("SeasonAnnouncement", [](Stage& stage) {
    stage.Open(Screens::SeasonAnnouncement::SeasonAnnouncementModel{stage.Profile()->SeasonNum()});
});

const Fixture SeasonBadgeUnlocked("SeasonBadgeUnlocked", [](Stage& stage) {
    // The season is never below 2: a profile in season 1 gives 2, and one in season 5 gives 5.
    stage.Open(Screens::SeasonBadgeUnlocked::SeasonBadgeUnlockedModel{std::max(stage.Profile()->SeasonNum(), 2)});
});

/// Home, for a VIP of a stored profile who has `tokens` and both rewards of `tier` still to collect.
void OpenHomeAsVip(Stage& stage, const std::string& profile, int tokens, int tier) {
    stage.LoadProfile(profile);
    // Tokens and tier are captured by value and set independently; neither is worked out from the
    // other, so a caller must choose a pair that belongs together.
    stage.EditProfile([=](UserProfileState& state) {
        state.Season.IsVip = true;
        state.Season.Tokens.Count = tokens;
        // Replaces any pending rewards of the stored profile, leaving exactly one free and one
        // premium reward of the same tier.
        state.Season.PendingTierRewards = {PendingSeasonTierReward::CreateFree(tier),
                                           PendingSeasonTierReward::CreatePremium(tier)};
    });

    auto home = stage.BuildModel<Screens::Home::HomeModelBuilder>();
    // The announcements are dropped after the model is built and before it is opened, so home
    // comes up without them.
    home.Announcements.clear();
    stage.Open(home);
}

const Fixture MidSeason("Vip/MidSeason", [](Stage& stage) { OpenHomeAsVip(stage, "mid-game", 780, 8); });
const Fixture FirstSeasonOver("Vip/FirstSeasonOver", [](Stage& stage) { OpenHomeAsVip(stage, "mid-game", 1200, 12); });
const Fixture LateSeason("Vip/LateSeason", [](Stage& stage) { OpenHomeAsVip(stage, "late-game", 2650, 27); });

// The league is a template argument, so each instantiation is a function that fits a fixture
// without a lambda.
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

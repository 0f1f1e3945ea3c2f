/*
 * Registers the fixtures for screens about the player's account, avatar and settings. Each one has
 * a builder make the screen's model and passes it to `Stage::Open`. Where the builder needs no
 * arguments the local `Open` template does both, and the others supply an avatar, a summary or a
 * rival by hand.
 */
#include "Application/StarLeague/Leaderboards.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/Account_Found/Account_FoundModel.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionModel.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"
#include "Presentation/Screens/Profile/ProfileModel.h"
#include "Presentation/Screens/Settings/SettingsModel.h"
#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"
#include "Presentation/Screens/SocialProfile/SocialProfileModel.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInModel.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

// An instance of this is a plain function taking a `Stage`, which is just what a `Fixture` holds.
// It suits only builders whose `Build` can be called without arguments.
template <class Builder>
void Open(Stage& stage) {
    stage.Open(stage.BuildModel<Builder>());
}

const Fixture AvatarSelect("AvatarSelect", Open<Screens::AvatarSelect::AvatarSelectModelBuilder>);
const Fixture Profile("Profile", Open<Screens::Profile::ProfileModelBuilder>);
const Fixture Settings("Settings", Open<Screens::Settings::SettingsModelBuilder>);
const Fixture SignInReminder("SignInReminder", Open<Screens::SignInReminder::SignInReminderModelBuilder>);
const Fixture TutorialSignIn("TutorialSignIn", Open<Screens::TutorialSignIn::TutorialSignInModelBuilder>);

const Fixture AvatarConversion("AvatarConversion", [](Stage& stage) {
    stage.Open(stage.BuildModel<Screens::AvatarConversion::AvatarConversionModelBuilder>(AvatarId::Fiery));
});

/// The account's profile was saved by a newer version of the game.
const Fixture AccountFound("AccountFound", [](Stage& stage) {
    // `UpgradeRequired` marks the profile as one from a newer version. The three default `Action`
    // values attach no behaviour to the screen's callbacks.
    const UserProfileCreateSummary::ExistingSummary existing{
        .ProfileSummary = {
            .HardBalance = 365, .LevelNum = 24, .Name = "Top Spin Ace", .SoftBalance = 12480, .UpgradeRequired = true}};
    stage.Open(stage.BuildModel<Screens::Account_Found::Account_FoundModelBuilder>(existing, Action(), Action(), Action()));
});

/// A rival with every honour, whose id holds markup.
const Fixture RivalCard("SocialProfile", [](Stage& stage) {
    // The points add up to 1000, so the shares are 62% won and 38% lost. The tag in `UserId` would
    // change the size of the text if a label took it as markup. `LastMatch` follows the game's
    // clock, while `PlayerSince` is fixed.
    const SocialProfile rival{.AvatarId = AvatarId::Dragon,
                              .CurWinStreak = 7,
                              .FavouritePlayer = CharacterId::Nana,
                              .IsVip = true,
                              .League = 6,
                              .LegendStatus = 2,
                              .Level = 28,
                              .MatchesPlayed = 1204,
                              .Name = "Net Ninja",
                              .PlayerSince = DateTime::Utc(2029, 3, 14),
                              .PointsLost = 380,
                              .PointsWon = 620,
                              .SeasonBadges = {1, 3},
                              .StarLeague = {.CompetitionsWon = 4},
                              .UserId = "<size=40>7f3a</size>",
                              .LastMatch = UtcClock::Now()};
    stage.Open(stage.BuildModel<Screens::SocialProfile::SocialProfileModelBuilder>(rival));
});

// `Stage::BuildModel` can only call `Build`, so this fixture constructs the builder itself to
// reach `BuildForLocalUser`.
const Fixture OwnCard("SocialProfile.Own", [](Stage& stage) {
    stage.Open(stage.Construct<Screens::SocialProfile::SocialProfileModelBuilder>()->BuildForLocalUser());
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

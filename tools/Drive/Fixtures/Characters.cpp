/*
 * Opens the roster, inspector, unlock and upgrade screens for players with a chosen wallet and
 * power level. Most fixtures load a stored profile, edit it and only then build the model, since
 * the builder is what turns the profile into a screen. Where a state is awkward to reach through
 * the profile, the finished model is changed instead.
 */
#include "Application/UseCases/ProfileEdits.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileState.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedModel.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens;

/// A player in mid-game whose first character, Marva, has the points for her next upgrade.
void LoadPlayer(Stage& stage, int coins, int credits, int powerLevel = 2) {
    stage.LoadProfile("mid-game");
    stage.EditProfile([=](UserProfileState& state) {
        state.Wallet.Soft = SoftCcy(coins);
        state.Wallet.Firm = FirmCcy(credits);
        // The whole record is replaced, so fields not named here fall back to their defaults. The
        // trophies are carried over from the old record.
        state.Inventory.Characters.Edit().at(0) = {.Id = CharacterId::Marva,
                                                   .PowerLevel = powerLevel,
                                                   .PowerPointsCount = 30,
                                                   .TrophyCount = state.Inventory.Characters->at(0).TrophyCount};
    });
}

void OpenRoster(Stage& stage) {
    stage.Open(stage.BuildModel<CharacterSelect::CharacterSelectModelBuilder>());
}

void OpenUpgraded(Stage& stage, int fromPowerLevel) {
    LoadPlayer(stage, 5000, 0, fromPowerLevel);
    // The upgrade is really carried out, so the 30 points and 5000 coins from `LoadPlayer` must
    // cover its cost, or there is no summary to show.
    const auto summary = stage.Use<UserUpgradesCharacter>()->Execute(CharacterId::Marva).value();
    stage.Open(stage.BuildModel<CharacterUpgraded::CharacterUpgradedModelBuilder>(
        summary, CharacterUpgraded::CharacterUpgradedReturnTarget::CharacterInspector));
}

const Fixture RosterRich("RosterRich", [](Stage& stage) {
    LoadPlayer(stage, 5000, 10000);
    OpenRoster(stage);
});

// Marva has the points for her upgrade here too, and only the money is lacking.
const Fixture RosterPoor("RosterPoor", [](Stage& stage) {
    LoadPlayer(stage, 0, 0);
    OpenRoster(stage);
});

const Fixture RosterWithBadges("RosterWithBadges", [](Stage& stage) {
    LoadPlayer(stage, 5000, 10000);
    auto model = stage.BuildModel<CharacterSelect::CharacterSelectModelBuilder>();
    // The panel and badges are switched on in the model, whatever the profile says. The roster
    // needs at least three characters for `at(2)`.
    model.ShowRankInfoPanel = true;
    model.Characters.at(0).DisplayUpgradeBadge = true;
    model.Characters.at(2).DisplayNewBadge = true;
    stage.Open(model);
});

const Fixture InspectorWithSale("InspectorWithSale", [](Stage& stage) {
    LoadPlayer(stage, 0, 10000);
    auto model = stage.BuildModel<CharacterInspector::CharacterInspectorModelBuilder>(CharacterId::Sherman, false);
    // The sale exists only in this model. The 10000 credits exceed the 9000 given as the price.
    model.Skins.at(1).Price = PriceFirm::WithDiscountPct(FirmCcy(9000), 0.2f);
    stage.Open(model);
});

/// A new player who has just won Brody. With enough coins they are led to Marva's first upgrade, else to selecting Brody.
template <int Coins>
void OpenRosterForNewPlayer(Stage& stage) {
    stage.LoadProfile("onboarded");
    stage.EditProfile([](UserProfileState& state) {
        // `Coins` is a template parameter so that each instance is a plain function that a
        // `Fixture` can hold.
        state.Wallet.Soft = SoftCcy(Coins);
        // The career behind this profile runs `AppForcesCharacterSelect`, so the flag is put back
        // to false for the roster to guide the player again.
        state.History.ForcedCharacterSelect = false;
        state.Inventory.Characters.Edit().at(0).PowerLevel = 1;
        state.Inventory.SelectedCharacter = CharacterId::Marva;
    });
    OpenRoster(stage);
}

const Fixture FirstUpgrade("RosterFirstUpgrade", OpenRosterForNewPlayer<5000>);
const Fixture FirstSelection("RosterFirstSelection", OpenRosterForNewPlayer<0>);

const Fixture Upgraded("CharacterUpgraded", [](Stage& stage) { OpenUpgraded(stage, 2); });

// Starts one power level lower than the fixture above, at 1 instead of 2.
const Fixture UpgradedWithShot("CharacterUpgradedWithShot", [](Stage& stage) { OpenUpgraded(stage, 1); });

template <CharacterId Id>
void OpenUnlocked(Stage& stage) {
    stage.LoadProfile("onboarded");
    stage.Open(stage.BuildModel<CharacterUnlocked::CharacterUnlockedModelBuilder>(Id, std::nullopt));
}

const Fixture Unlocked("CharacterUnlocked", OpenUnlocked<CharacterId::Brody>);
const Fixture UnlockedNana("CharacterUnlockedNana", OpenUnlocked<CharacterId::Nana>);

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

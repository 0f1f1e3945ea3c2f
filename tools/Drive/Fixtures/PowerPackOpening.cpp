/*
 * Opens the power pack screen with made-up results of opening a pack. PackFor loads the profile
 * and fills in the summary's type, balances and character rewards; a fixture may then add
 * currencies or a win streak before Open builds the model. The new balances are fixed figures, so
 * a reward set afterwards does not change them.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::PowerPackOpening;

/// Ten points each for the first characters of the late-game player.
UserOpensPowerPackSummary PackFor(Stage& stage, PowerPackType type, int numCharacters) {
    // This must come first, since the characters below are read from the loaded profile.
    stage.LoadProfile("late-game");
    UserOpensPowerPackSummary pack{.FirmCcyBalance_New = FirmCcy(900),
                                   .HardCcyBalance_New = HardCcy(40),
                                   .PowerPackType = type,
                                   .SoftCcyBalance_New = SoftCcy(2500)};

    // The profile must own at least numCharacters characters, as each is fetched by index.
    // Occurrences alternate: three characters get 1, 2 and 1. With 0 the loop is skipped and the
    // rewards stay empty.
    for (int i = 0; i < numCharacters; ++i) {
        pack.CharacterRewards.push_back({.Character = stage.Profile()->Inventory().Characters().at(i),
                                         .Occurrences = 1 + i % 2,
                                         .StandardPowerPointsReward = 10});
    }
    return pack;
}

void Open(Stage& stage, const UserOpensPowerPackSummary& pack) {
    stage.Open(stage.BuildModel<PowerPackOpeningModelBuilder>(pack, PowerPackOpeningReturnTarget::Home));
}

const Fixture Classic("PowerPackOpening", [](Stage& stage) {
    auto pack = PackFor(stage, PowerPackType::PP01, 3);
    pack.SoftCcyReward = SoftCcy(150);
    Open(stage, pack);
});

// Every currency; the first character has no bonus points and the second nothing else.
const Fixture WinStreak("PowerPackOpening.WinStreak", [](Stage& stage) {
    auto pack = PackFor(stage, PowerPackType::PP03, 2);
    // Index 1 exists because PackFor was asked for two characters.
    pack.CharacterRewards[1].StandardPowerPointsReward = 0;
    pack.CharacterRewards[1].WinStreakPowerPointsReward = 3;
    // A progress of 4 has reached the second target, which is also 4, but not the third at 6. The
    // bonus equals the 3 win streak points given above.
    pack.WinStreak = {.Bonus = 3, .Progress = 4, .Target1 = 2, .Target2 = 4, .Target3 = 6};
    pack.FirmCcyReward = FirmCcy(200);
    pack.HardCcyReward = HardCcy(5);
    pack.SoftCcyReward = SoftCcy(1000);
    Open(stage, pack);
});

const Fixture Full("PowerPackOpening.Full", [](Stage& stage) { Open(stage, PackFor(stage, PowerPackType::PP04, 10)); });
const Fixture Empty("PowerPackOpening.Empty", [](Stage& stage) { Open(stage, PackFor(stage, PowerPackType::PP02, 0)); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

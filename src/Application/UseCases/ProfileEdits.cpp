/*
 * Applies the player's edits to the live profile and saves after each one. A name must pass
 * validation first, and an upgrade that the player cannot afford returns before the save. Deleting
 * the account works on stored data instead.
 */
#include "Application/UseCases/ProfileEdits.h"

#include "Application/IAnalytics.h"
#include "Application/Services/UserNameValidator.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/Reports.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Text/Enum.h"

namespace Quandrel::Games::Vtx {

bool UserRequestsNameChange::Execute(const std::string& newName) {
    if (!Resolve<UserNameValidator>()->ValidateName(newName)) {
        return false;
    }
    Profile()->UpdateName(newName);
    Profile()->Save();
    return true;
}

AvatarId UserSelectsAvatar::Execute(AvatarId avatarId) {
    const AvatarId selected = Profile()->SelectAvatar(avatarId);
    Profile()->Save();
    return selected;
}

void UserSelectsCharacter::Execute(CharacterId characterId) {
    // Selecting and saving form one guarded step, so a selection that throws is not followed by a
    // save.
    const auto select = [&] {
        Profile()->SelectCharacter(characterId);
        Profile()->Save();
    };
    Guarded(select, {CharacterArg(characterId)});
}

void UserRequestsChangeCharacterSkin::Execute(CharacterId characterId, SkinId skinId) {
    Profile()->SelectCharacterSkin(characterId, skinId);
    Profile()->Save();
}

Bought<UserUpgradesCharacterSummary> UserUpgradesCharacter::Execute(CharacterId characterId) {
    const auto profile = Profile();
    const auto onboarding = Use<OnboardingStatus>();
    // This has to be read before the upgrade, which may itself finish the last pending step. If
    // only the first character's upgrade was pending, this is true, IsComplete() is true
    // afterwards, and completion is reported.
    const bool wasOnboarding = onboarding->IsIncomplete();

    const auto summary = ReportingShortfall(*Analytics(), EnumName(characterId), VirtualCcySpendSite::CharacterUpgrade,
                                            [&] { return profile->UpgradeCharacter(characterId); });
    if (!summary) {
        return summary;
    }
    profile->Save();

    Analytics()->CharacterUpgrade(summary->InvCharacter, summary->Cost, profile->Inventory().Characters());
    if (wasOnboarding && onboarding->IsComplete()) {
        Analytics()->Onboarding(OnboardingStep::Complete);
    }
    return summary;
}

void UserDeletesLocalAccount::Execute() {
    // If this throws, the local store is not cleared.
    Resolve<IDeleteUserProfileDto>()->Execute();
    Resolve<ILocalStore>()->DeleteAll();
}

} // namespace Quandrel::Games::Vtx

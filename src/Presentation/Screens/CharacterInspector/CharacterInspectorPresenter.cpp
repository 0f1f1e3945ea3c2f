/*
 * Carries out the inspector's requests by running a use case first and bringing the model and view
 * into line afterwards. Touch input goes off before the work starts and comes back at the end of a
 * selection or skin change, or through the message box when funds are short. A successful upgrade
 * instead leads on to another screen, with input left off here.
 */
#include "Presentation/Screens/CharacterInspector/CharacterInspectorPresenter.h"

#include "Application/UseCases/NotificationAcknowledgements.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/Skins.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorView.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedModel.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

void CharacterInspectorPresenter::Opened() {
    if (model->IsNew) {
        Use<UserAcknowledgesNewCharacterNotification>()->Execute(model->CharacterId);
    }
    if (model->IsUpgradeAvailable) {
        Use<UserAcknowledgesUpgradableCharacterNotification>()->Execute(model->CharacterId);
    }
}

void CharacterInspectorPresenter::UpgradeCharacterRequested(CharacterId characterId) {
    DisableTouchInput();
    Try([&] { Upgrade(characterId); });
}

void CharacterInspectorPresenter::Upgrade(CharacterId characterId) {
    using ReturnTarget = CharacterUpgraded::CharacterUpgradedReturnTarget;

    // Asked first, since the upgrade completes that step of the onboarding.
    const bool returnsHome = Use<OnboardingStatus>()->ShouldReturnToHomeScreenAfterUpgrading(characterId);
    const auto summary = Use<UserUpgradesCharacter>()->Execute(characterId);
    // No summary means the upgrade was not paid for. Input stays off until the message box calls
    // back.
    if (!summary) {
        return MessageBoxes::InsufficientFunds_CharacterUpgrade({this, &CharacterInspectorPresenter::EnableTouchInput});
    }

    const auto returnTarget = returnsHome ? ReturnTarget::Home : ReturnTarget::CharacterInspector;
    // Done before the transition starts, and only once the upgrade has succeeded, so a refused one
    // leaves the view as it was.
    view->DropWhatTapsWouldShow();
    TransitionToModelFrom<CharacterUpgraded::CharacterUpgradedModelBuilder>(*summary, returnTarget);
}

void CharacterInspectorPresenter::SelectCharacterRequested(CharacterId characterId) {
    DisableTouchInput();

    Try([&] {
        Use<UserSelectsCharacter>()->Execute(characterId);
        // Reached only if the use case didn't throw, so a failed selection leaves the model on the
        // old id.
        model->UpdateCharacterId(characterId);
        view->ClearCoachmarks();
        EnableTouchInput();
    });
}

void CharacterInspectorPresenter::PurchaseSkinRequested(SkinId skinId) {
    DisableTouchInput();
    Try([&] { PurchaseSkin(skinId); });
}

void CharacterInspectorPresenter::PurchaseSkin(SkinId skinId) {
    if (!Use<UserPurchasesSkin>()->Execute(model->CharacterId, skinId)) {
        return MessageBoxes::InsufficientFunds_OutOfCredits({this, &CharacterInspectorPresenter::EnableTouchInput});
    }
    // The model goes first, so the view can already find the skin owned. The skin worn in the
    // model stays the same; changing it takes a SelectSkinRequested.
    model->PurchaseSkin(skinId);
    view->PurchaseSkin(skinId);
    EnableTouchInput();
}

void CharacterInspectorPresenter::SelectSkinRequested(SkinId skinId) {
    DisableTouchInput();

    Try([&] {
        Use<UserRequestsChangeCharacterSkin>()->Execute(model->CharacterId, skinId);
        // SkinId is set before the view is told, so both agree by the time touches are taken
        // again.
        model->UpdateSkin(skinId);
        view->UpdateSkin(skinId);
        EnableTouchInput();
    });
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector

/*
 * Connects the roster's view with the rest of the program: messages from the bus become updates of
 * the view, and requests from the view become use cases or changes of screen. Opening an inspector
 * is a round trip: `InspectCharacterRequested` turns touch input off and hands the currency trays
 * to the popup, and `OnInspectorClosed` undoes both.
 */
#include "Presentation/Screens/CharacterSelect/CharacterSelectPresenter.h"

#include "Application/Messages/ProfileMessages.h"
#include "Application/UseCases/Onboarding.h"
#include "Domain/DomainMessages.h"
#include "Presentation/Frame/PopupScreen.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectView.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

void CharacterSelectPresenter::OnBind() {
    const auto bus = MessageBus();

    bus->SubscribeTo<SelectedCharacterChanged>(
        view, [this](const SelectedCharacterChanged& message) { view->UpdateSelectedCharacter(message.CharacterId); });
    bus->SubscribeTo<UserAcknowledgedCharacterUpgradeAvailable>(
        view, [this](const UserAcknowledgedCharacterUpgradeAvailable& message) { view->ClearUpgradeBadge(message.CharacterId); });
    // Only spending reaches the view; other changes leave the number shown as it was. The view is
    // given the new balance, not the difference.
    bus->SubscribeTo<FirmCcyUpdated>(view, [this](const FirmCcyUpdated& update) {
        if (update.IsSpend()) {
            view->UpdateFirmCcy(update.NewBalance.Amount);
        }
    });
    bus->SubscribeTo<HardCcyUpdated>(view, [this](const HardCcyUpdated& update) {
        if (update.IsSpend()) {
            view->UpdateHardCcy(update.NewBalance.Amount);
        }
    });
}

void CharacterSelectPresenter::Opened() {
    Use<OnboardingStatus>()->CharacterSelectorOpened();
}

void CharacterSelectPresenter::BackRequested() {
    // Turned off before the home model is built, so that a second tap can't repeat the request
    // meanwhile.
    DisableTouchInput();
    Try([this] { ReplaceAllScreensWithModelFrom<Home::HomeModelBuilder>(); });
}

void CharacterSelectPresenter::CloseRankInfoPanelRequested() {
    Try([this] {
        // The dismissal is recorded first: if that throws, the panel stays open.
        Use<UserDismissesCharacterSelectRankInfo>()->Execute();
        view->CloseRankInfoPanel();
    });
}

void CharacterSelectPresenter::InspectCharacterRequested(CharacterId id) {
    DisableTouchInput();
    view->ClearCoachmarks();

    // The flag is read at each request, and `OnInspectorClosed` clears it, so a forced selection
    // applies to the first inspector only.
    TryOpenPopup(ModelFrom<CharacterInspector::CharacterInspectorModelBuilder>(id, model->ForceCharacterSelect),
                 {.BeforeOpen = [this](const Ref<PopupScreen>& popup) { view->SurfaceCurrencyTrays(popup->Owner()); },
                  .OnClose = [this, id] { OnInspectorClosed(id); }});
}

// Runs however the visit ended, so the force flag and the "new" badge go even if no character was
// selected. Touch input comes back last, once the roster is in order again.
void CharacterSelectPresenter::OnInspectorClosed(CharacterId id) {
    model->CharacterHasBeenForceSelected();
    view->RestoreCurrencyTrays();
    view->ClearNewBadge(id);
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect

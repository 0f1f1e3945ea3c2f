/*
 * Both requests switch touch input off, run a use case and close the popup with the character and
 * skin as its result. A purchase that yields no character leaves the popup open under a message
 * box, whose callback turns input on again.
 */
#include "Presentation/Screens/SkinEvent/SkinEventPresenter.h"

#include "Application/UseCases/AnnouncementsShown.h"
#include "Application/UseCases/Skins.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Home/SkinSelectResult.h"
#include "Presentation/Screens/SkinEvent/SkinEventView.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

void SkinEventPresenter::OnBind() {
    Use<AppShowedSkinEventScreen>()->Execute(model->EventId);
}

void SkinEventPresenter::ChooseRequested(CharacterId characterId, SkinId skinId) {
    // Comes first, so that a second tap can't send the request twice.
    DisableTouchInput();
    Try([&] { CloseWith(Use<UserCollectsSkinEventSkin>()->Execute(characterId, skinId), skinId); });
}

void SkinEventPresenter::PurchaseRequested(CharacterId characterId, SkinId skinId) {
    DisableTouchInput();
    Try([&] {
        const auto character = Use<UserPurchasesSkin>()->Execute(characterId, skinId);
        if (!character) {
            return MessageBoxes::InsufficientFunds_OutOfCredits({this, &SkinEventPresenter::EnableTouchInput});
        }
        CloseWith(*character, skinId);
    });
}

void SkinEventPresenter::CloseWith(const InventoryCharacter& character, SkinId skinId) {
    // Id and type come from the character that the use case returned, the skin id from the
    // request.
    view->Close(Home::SkinSelectResult{character.Id(), skinId, character.Type()});
}

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent

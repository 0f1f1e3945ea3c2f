/*
 * Handles the taps that the grid passes on: an owned avatar is selected at once, and one for sale
 * opens the offer popup, whose result comes back to `OnOfferClosed`.
 */
#include "Presentation/Screens/AvatarSelect/AvatarSelectPresenter.h"

#include "Application/UseCases/ProfileEdits.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionModel.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectView.h"

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

void AvatarSelectPresenter::PurchaseAvatarRequested(AvatarId avatarId) {
    DisableTouchInput();
    Try([&] {
        TryOpenPopup(BuildModel<AvatarConversion::AvatarConversionModelBuilder>(avatarId),
                     {.OnClose = [this, avatarId](const PopupResult& result) { OnOfferClosed(avatarId, result); }});
    });
}

void AvatarSelectPresenter::SelectAvatarRequested(AvatarId avatarId) {
    // The view marks the avatar that the use case returns, not the one tapped.
    Try([&] { view->SelectSticker(Use<UserSelectsAvatar>()->Execute(avatarId)); });
}

IPromise<> AvatarSelectPresenter::OnOfferClosed(AvatarId avatarId, PopupResult result) {
    const auto purchase = result.As<AvatarPurchaseResult>();
    if (purchase && purchase->PurchaseSuccessful) {
        co_await view->AvatarPurchased(avatarId);
    }
    // Reached with or without a sale; otherwise the grid would stay deaf after a declined offer.
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect

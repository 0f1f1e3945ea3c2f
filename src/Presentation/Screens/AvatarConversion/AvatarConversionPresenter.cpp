/*
 * Carries out the purchase: touch goes off, the use case runs, and on success the sticker's
 * animation finishes before the popup closes with its result.
 */
#include "Presentation/Screens/AvatarConversion/AvatarConversionPresenter.h"

#include "Application/UseCases/Avatars.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/AvatarConversion/AvatarConversionView.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

void AvatarConversionPresenter::PurchaseAvatarRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &AvatarConversionPresenter::Purchase));
}

Task<> AvatarConversionPresenter::Purchase() {
    if (!Use<UserPurchasesAvatar>()->Execute(model->AvatarId)) {
        // The popup stays open, and touch comes back through the box's callback, so the player can
        // try again.
        MessageBoxes::InsufficientFunds_OutOfCredits({this, &AvatarConversionPresenter::EnableTouchInput});
        co_return;
    }

    co_await view->PurchaseAvatarComplete();
    view->Close(AvatarSelect::AvatarPurchaseResult{.PurchaseSuccessful = true});
}

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion

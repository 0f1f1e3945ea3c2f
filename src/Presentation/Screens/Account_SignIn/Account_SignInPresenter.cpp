/*
 * Asks the player which profile to keep, by packing the existing account's summary and the three
 * possible answers into a factory for the popup's model.
 */
#include "Presentation/Screens/Account_SignIn/Account_SignInPresenter.h"

#include "Presentation/Screens/Account_Found/Account_FoundModel.h"

namespace Quandrel::Games::Vtx::Screens::Account_SignIn {

void Account_SignInPresenter::AccountAlreadyLinked(const UserProfileCreateSummary::ExistingSummary& existing,
                                                   Action useCloudProfile, Action useLocalProfile, Action onCancel) {
    OfferChoice(ModelFrom<Account_Found::Account_FoundModelBuilder>(existing, useCloudProfile, useLocalProfile, onCancel))
        .SurfaceErrors();
}

Task<> Account_SignInPresenter::OfferChoice(ModelFactory createModel) {
    // The progress box is hidden first, so that the popup does not open while that is still going
    // on.
    co_await view->AccountAlreadyLinkedAsync();
    TryOpenPopup(createModel);
}

} // namespace Quandrel::Games::Vtx::Screens::Account_SignIn

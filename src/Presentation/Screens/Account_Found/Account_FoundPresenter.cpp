/*
 * Turns the popup's taps into one of the model's three actions, run after the view has been told
 * to close. Confirming a cloud profile that needs an app update runs none of them and leads to the
 * update request instead.
 */
#include "Presentation/Screens/Account_Found/Account_FoundPresenter.h"

#include "Application/UseCases/AppUpdate.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Account_Found/Account_FoundView.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

void Account_FoundPresenter::CancelRequested() {
    CloseWith(model->Cancel);
}

void Account_FoundPresenter::ConfirmRequested() {
    if (useCloud && model->CloudProfile.UpdateRequired) {
        RequestUpdate().SurfaceErrors();
    } else {
        CloseWith(useCloud ? model->UseCloudProfile : model->UseLocalProfile);
    }
}

void Account_FoundPresenter::SelectCloudProfileRequested() {
    useCloud = true;
    view->SelectCloudProfile();
}

void Account_FoundPresenter::SelectLocalProfileRequested() {
    useCloud = false;
    view->SelectLocalProfile();
}

void Account_FoundPresenter::CloseWith(const Action& answer) {
    view->Close();
    answer();
}

Task<> Account_FoundPresenter::RequestUpdate() {
    // Keeps a second tap on confirm from starting another request while the message box is
    // awaited.
    DisableTouchInput();
    co_await MessageBoxes::UpdateRequired_ProfileTooOld();

    // This path neither closes the popup nor answers, so input has to come back for the player to
    // choose again.
    EnableTouchInput();
    Use<UserRequestsAppUpdate>()->Execute();
}

} // namespace Quandrel::Games::Vtx::Screens::Account_Found

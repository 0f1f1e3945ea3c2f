/*
 * Holds which of the two profiles is selected, and gives the popup its handlers for choosing,
 * confirming and cancelling.
 */
#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Account_Found/Account_FoundModel.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

class Account_FoundView;

/// Keeps the player's choice, and gives the sign-in exactly one answer.
class Account_FoundPresenter final : public Presenter<Account_FoundModel, Account_FoundView> {
public:
    void CancelRequested();
    void ConfirmRequested();
    void SelectCloudProfileRequested();
    void SelectLocalProfileRequested();

private:
    // Takes the same path as a tap on the cloud panel, so that the flag and both panels agree from
    // the start.
    void OnViewBuilt() override { SelectCloudProfileRequested(); }
    void CloseWith(const Action& answer);
    Task<> RequestUpdate();

    bool useCloud = true;
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Found

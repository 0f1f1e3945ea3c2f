/*
 * Names the two boxes that a disconnection can show, a waiting box and a failure notice.
 */
#pragma once

#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Account/AccountFlowView.h"

namespace Quandrel::Games::Vtx::Screens::Account_Disconnect {

class Account_DisconnectPresenter;

struct Account_DisconnectModel {};

/// The message boxes of a disconnection.
class Account_DisconnectView final
    : public ViewOf<Account_DisconnectModel, Account_DisconnectPresenter, Account::AccountFlowView> {
public:
    Task<> DisconnectFailedAsync() { return ShowNotice(&MessageBoxes::Account_Disconnect_Failed); }
    // The default minimum of 1000 ms delays only the failure notice, since a success finishes
    // without hiding this box.
    Task<> DisconnectStartedAsync() { return ShowProgressMessageBox(&MessageBoxes::Account_Disconnecting); }
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Disconnect

#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/Account_Found/Account_FoundModel.h"
#include "Presentation/Screens/Account_Found/ProfilePanel.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

class Account_FoundPresenter;

/// The cloud's profile above this device's, one of them selected, and a button to confirm.
class Account_FoundView final : public PopupViewOf<Account_FoundModel, Account_FoundPresenter> {
public:
    void SelectCloudProfile();
    void SelectLocalProfile();

private:
    void Build() override;
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    void CreateProfilePanels(const Ref<Control>& parent);

    Ref<QdMaterial> commonMat;
    Ref<ProfilePanel> cloudPanel;
    Ref<ProfilePanel> localPanel;
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Found

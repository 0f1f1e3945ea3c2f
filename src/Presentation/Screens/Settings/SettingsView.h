#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/Settings/AccountContent_NotSignedIn.h"
#include "Presentation/Screens/Settings/SettingsModel.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

class SettingsPresenter;

/// The frame of the settings popup, and the four pages that take turns in it.
class SettingsView final : public PopupViewOf<SettingsModel, SettingsPresenter> {
public:
    void SwitchTo_AccountNotSignedIn() { SwitchTo(accountContent_NotSignedIn); }
    void SwitchTo_Language() { SwitchTo(languageContent); }
    void SwitchTo_Legal() { SwitchTo(legalContent); }
    void SwitchTo_Main() { SwitchTo(mainContent); }

    void SignInSucceeded(AuthProvider provider) { ShowSignedInWith(provider); }
    void DisconnectSucceeded() { ShowSignedInWith(AuthProvider::None); }
    void PrepareToTransitionToTutorial();

private:
    Task<> BuildOverFrames() override;
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    void SwitchTo(const Ref<Control>& content);
    void ShowSignedInWith(AuthProvider provider);

    Ref<QdMaterial> commonMat;
    Ref<AccountContent_NotSignedIn> accountContent_NotSignedIn;
    Ref<Control> languageContent;
    Ref<Control> legalContent;
    Ref<Control> mainContent;
    Ref<Control> curContent;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings

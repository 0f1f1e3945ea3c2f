#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Settings/SettingsModel.h"
#include "Presentation/Screens/Settings/SettingsPage.h"

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Screens::Settings {

class SettingsView;

/// Applies the settings and starts the account's flows. Whatever restarts the app leaves the popup locked.
class SettingsPresenter final : public Presenter<SettingsModel, SettingsView> {
public:
    void AudioStateChanged(bool state);
    void HapticsStateChanged(bool state);
    void ChangeLanguageRequested(const Locale& locale);

    void SignInWithAppleRequested() { SignIn(AuthProvider::Apple); }
    void SignInWithGoogleRequested() { SignIn(AuthProvider::Google); }
    void DisconnectFromAppleRequested() { AskToDisconnect(AuthProvider::Apple); }
    void DisconnectFromGoogleRequested() { AskToDisconnect(AuthProvider::Google); }
    void DeleteAccountRequested();
    /// Which of the questions asking to delete the account asks now.
    bool HasCloudBackup() const;

    void AdSettingsRequested();
    /// Readies the next part of the dialog of the ad settings, for the frames before it is asked for. False once none is left.
    bool ReadyAdSettings();
    /// The ad settings' button is pressed: what is left of its dialog is readied, so that the tap has only to show it.
    void AdSettingsPressed();
    /// Whether the popup is the top screen, and no other, such as a box that it asks a question in, is being made.
    bool IsInFront() const;
    void PrivacyRequested();
    void SupportRequested();
    void TermsRequested() { FeatureInDevelopment(); }
    void TutorialRequested();
    void UpdateRequested();

    void SwitchTo(SettingsPage page);
    /// Makes the page that a tap will switch to, as its button is pressed.
    void Prepare(SettingsPage page);

private:
    void SignIn(AuthProvider provider);
    void OnSignInComplete(AuthProvider provider, bool success);
    void AskToDisconnect(AuthProvider provider);
    Task<> Disconnect(AuthProvider provider);
    Task<> DeleteAccount();
    Task<> ShowAdsConsentDialog(Ref<IScope> scope);
    /// Opens the page that a link setting names, or the game's own; says so when there is no browser to open it in.
    void OpenPage(const std::string& setting, std::string_view page);
};

} // namespace Quandrel::Games::Vtx::Screens::Settings

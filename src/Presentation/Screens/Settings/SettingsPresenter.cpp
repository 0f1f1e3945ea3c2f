/*
 * Carries out what the pages and the view ask for: it stores settings, runs the account flows,
 * opens web pages and readies the advert dialog. The longer flows turn touch input off before they
 * start, and each way out that leaves the player in the popup has to turn it on again. Questions
 * are asked through message boxes, whose confirm handler starts the flow and whose other handler
 * just unlocks. Results that change the pages go back through the view.
 */
#include "Presentation/Screens/Settings/SettingsPresenter.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Platform.h"
#include "Application/UseCases/AppUpdate.h"
#include "Application/UseCases/InterstitialAds.h"
#include "Application/UseCases/PlatformRequests.h"
#include "Engine/Platform/System.h"
#include "Infrastructure/Configuration/GameSettings.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Screens/Account_Delete/Account_DeleteScreen.h"
#include "Presentation/Screens/Account_Disconnect/Account_DisconnectScreen.h"
#include "Presentation/Screens/Account_SignIn/Account_SignInScreen.h"
#include "Presentation/Screens/Settings/SettingsView.h"
#include "Presentation/Services/GamePages.h"
#include "Presentation/Settings/SettingsStore.h"
#include "Presentation/Tutorial/TutorialModel.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/IO/Haptics.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

void SettingsPresenter::AudioStateChanged(bool state) {
    // Stored before it is broadcast, so that a listener that reads the store finds the new value.
    Resolve<SettingsStore>()->SetAudio(state);
    MessageBus()->Broadcast(Games::AudioStateChanged{state});
}

void SettingsPresenter::HapticsStateChanged(bool state) {
    Resolve<SettingsStore>()->SetHaptics(state);
    Resolve<IHapticsAdapter>()->SetEnabled(state);
}

void SettingsPresenter::ChangeLanguageRequested(const Locale& locale) {
    DisableTouchInput();
    Try([&] { Use<UserRequestsLocaleChange>()->Execute(locale); });
}

// Input stays off while the sign-in runs. OnSignInComplete turns it on again whether or not the
// sign-in succeeded, while an error goes to RestartAppOnError instead.
void SettingsPresenter::SignIn(AuthProvider provider) {
    DisableTouchInput();
    TryAsync([this, provider] {
        return Account_SignIn::SignIn(ScreenManager(), provider,
                                      {.OnComplete = Bind(this, &SettingsPresenter::OnSignInComplete, provider),
                                       .OnError = {this, &SettingsPresenter::RestartAppOnError}});
    });
}

void SettingsPresenter::OnSignInComplete(AuthProvider provider, bool success) {
    if (success) {
        view->SignInSucceeded(provider);
    }
    EnableTouchInput();
}

// Input is off from the tap until the player declines or, after a yes, until Disconnect has
// finished. The confirm handler holds a reference to the presenter, which therefore outlives the
// wait for an answer.
void SettingsPresenter::AskToDisconnect(AuthProvider provider) {
    DisableTouchInput();
    MessageBoxes::Account_ShouldDisconnect(
        [self = Ref(this), provider] { self->TryAsync(Bind(self, &SettingsPresenter::Disconnect, provider)); },
        {this, &SettingsPresenter::EnableTouchInput});
}

Task<> SettingsPresenter::Disconnect(AuthProvider provider) {
    // The view hears of a success only, but input comes back in either case.
    if (co_await Account_Disconnect::Disconnect(ScreenManager(), provider)) {
        view->DisconnectSucceeded();
    }
    EnableTouchInput();
}

bool SettingsPresenter::HasCloudBackup() const {
    // The model is no guide here: the player may have signed in since the popup opened.
    return Resolve<IAuthenticator>()->AuthProvider() != AuthProvider::None;
}

// The question is picked at the tap, from the account as it stands then, so a player who signed in
// a moment ago is asked the one for authenticated accounts.
void SettingsPresenter::DeleteAccountRequested() {
    const auto ask =
        HasCloudBackup() ? MessageBoxes::Account_ShouldDelete_Authenticated : MessageBoxes::Account_ShouldDelete_Anonymous;

    DisableTouchInput();
    ask([self = Ref(this)] { self->TryAsync(Bind(self, &SettingsPresenter::DeleteAccount)); },
        {this, &SettingsPresenter::EnableTouchInput});
}

Task<> SettingsPresenter::DeleteAccount() {
    // Input comes back only if the account was not deleted; after a deletion the popup stays
    // locked.
    if (!co_await Account_Delete::DeleteAccount(ScreenManager())) {
        EnableTouchInput();
    }
}

void SettingsPresenter::AdSettingsRequested() {
    DisableTouchInput();
    TryAsync(Bind(this, &SettingsPresenter::ShowAdsConsentDialog));
}

bool SettingsPresenter::ReadyAdSettings() {
    return Use<AppRequestsPrepareAdsConsentDialog>()->Execute();
}

bool SettingsPresenter::IsInFront() const {
    const Ref<Screen> top = ScreenManager()->Top();
    // `top` may be empty, so it is tested before its owner is read. A screen still being made
    // counts as in front already, although it is not yet the top one.
    return !ScreenManager()->IsCreating() && top && view->Owner().IsWithin(top->Owner());
}

void SettingsPresenter::AdSettingsPressed() {
    // Runs through the remaining parts within this one call. If the frames before have readied
    // them all, the first call returns false and the loop ends at once.
    while (ReadyAdSettings()) {
    }
}

Task<> SettingsPresenter::ShowAdsConsentDialog(Ref<IScope> scope) {
    // Subscribed before the dialog is awaited, so that a restart requested while it is open is
    // vetoed rather than pulling the app from under it.
    MessageBus()->SubscribeTo<AppRestartRequested>(
        scope, [](const AppRestartRequested& request) { request.Veto("SettingsPresenter", "Ad settings requested."); });

    co_await Use<UserRequestsAdsConsentDialog>()->Execute();
    EnableTouchInput();
}

void SettingsPresenter::PrivacyRequested() {
    try {
        OpenPage("ads.privacyPolicyUrl", "Privacy");
    } catch (...) {
        // A failure here is just logged, whereas the support page also shows the general error. A
        // missing browser reaches neither handler, as OpenPage deals with it.
        QdLog::Error("Unable to open URL.", std::current_exception());
    }
}

void SettingsPresenter::SupportRequested() {
    try {
        OpenPage("support.url", "Support");
    } catch (...) {
        QdLog::Error("Unable to open support URL.", std::current_exception());
        MessageBoxes::GeneralError();
    }
}

void SettingsPresenter::OpenPage(const std::string& setting, std::string_view page) {
    // Outside the inner try, so a failure to read the setting or build the address goes to the
    // caller's handler.
    const std::string address = GamePages::Address(Resolve<Infrastructure::GameSettings>()->Text(setting), page,
                                                   Resolve<ILocaleManager>()->Current().CultureCode);
    try {
        Engine::System::OpenUrl(address);
    } catch (const Engine::System::NoBrowserError& error) {
        QdLog::Warning("There is no browser to open a page in.",
                       {Arg::String("url", address), Arg::String("error", error.what())});
        MessageBoxes::NoBrowser();
    }
}

void SettingsPresenter::TutorialRequested() {
    // The music begins to fade before the transition is started.
    view->PrepareToTransitionToTutorial();
    TransitionTo(BuildModel<TutorialModelBuilder>(TutorialReturnTarget::Home, /*allowSignIn=*/false));
}

void SettingsPresenter::UpdateRequested() {
    // Tests the same flag that makes the button interactable, as it stood when the model was
    // built.
    if (model->UpdateAvailable) {
        Use<UserRequestsAppUpdate>()->Execute();
    }
}

void SettingsPresenter::SwitchTo(SettingsPage page) {
    view->SwitchTo(page);
}

void SettingsPresenter::Prepare(SettingsPage page) {
    view->Prepare(page);
}

} // namespace Quandrel::Games::Vtx::Screens::Settings

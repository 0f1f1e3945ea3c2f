/*
 * Turns taps in the profile into navigation, sign-in and clipboard work, and carries account
 * messages into the model and the view. Actions that take time disable touch input first, and each
 * path that stays on this screen has to enable it again.
 */
#include "Presentation/Screens/Profile/ProfilePresenter.h"

#include "Application/UseCases/NotificationAcknowledgements.h"
#include "Application/UseCases/PlatformRequests.h"
#include "Domain/DomainMessages.h"
#include "Engine/Platform/System.h"
#include "Presentation/Screens/Account_SignIn/Account_SignInScreen.h"
#include "Presentation/Screens/AvatarSelect/AvatarSelectModel.h"
#include "Presentation/Screens/ChangeName/ChangeNameModel.h"
#include "Presentation/Screens/Profile/ProfileView.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Screens::Profile {

void ProfilePresenter::OnBind() {
    // Each handler writes the model before it calls the view, because the view reads from it:
    // UpdateUserName, for one, takes its text from model->Name.
    const auto bus = MessageBus();
    bus->SubscribeTo<UserNameUpdated>(view, [this](const UserNameUpdated& update) {
        model->Name = update.NewName;
        view->UpdateUserName();
    });
    bus->SubscribeTo<UserSignedIn>(view, [this](const UserSignedIn& user) {
        model->Uid = user.UserId;
        model->SignInProvider = user.Provider;
        model->IsRegistered = true;
        view->UserSignedIn(user.UserId);
    });
    bus->SubscribeTo<ReauthenticationRequired>(view, [this](const ReauthenticationRequired& notice) {
        model->IsReauthenticationRequired = true;
        view->ReauthenticationRequired(notice.AuthProvider);
    });

    Use<UserAcknowledgesReauthenticationRequired>()->Execute();
}

// On success the view enables touch again, once its pulse has ended; on failure that falls to the
// catch block.
void ProfilePresenter::CopyUidRequested() {
    DisableTouchInput();
    try {
        Engine::System::SetClipboardText(model->Uid);
        view->UidCopied();
    } catch (...) {
        QdLog::Error("Unable to write to the clipboard.", std::current_exception());
        EnableTouchInput();
    }
}

void ProfilePresenter::EditAvatarRequested() {
    DisableTouchInput();
    TryReplaceTopScreenWith(ModelFrom<AvatarSelect::AvatarSelectModelBuilder>());
}

void ProfilePresenter::EditNameRequested() {
    DisableTouchInput();
    TryOpenPopup(ModelFrom<ChangeName::ChangeNameModelBuilder>(), {.OnClose = [this] { EnableTouchInput(); }});
}

void ProfilePresenter::GameCenterDashboardRequested() {
    Try([this] { Use<UserRequestsGameCenterDashboard>()->Execute(); });
}

// Touch stays disabled until OnSignInComplete runs, so a second tap cannot start another sign-in
// meanwhile.
void ProfilePresenter::SignIn(AuthProvider provider) {
    DisableTouchInput();
    TryAsync([this, provider] {
        return Account_SignIn::SignIn(
            ScreenManager(), provider,
            {.OnComplete = {this, &ProfilePresenter::OnSignInComplete}, .OnError = {this, &ProfilePresenter::RestartAppOnError}});
    });
}

void ProfilePresenter::OnSignInComplete(bool success) {
    if (success) {
        view->SignInSucceeded();
    }
    // Runs after an unsuccessful attempt too, so that the player can try again.
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx::Screens::Profile

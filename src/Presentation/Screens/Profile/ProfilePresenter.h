#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/Profile/ProfileModel.h"

namespace Quandrel::Games::Vtx::Screens::Profile {

class ProfileView;

/// Leads to the editors of name and avatar, signs the player in, and follows changes to the account.
class ProfilePresenter final : public Presenter<ProfileModel, ProfileView> {
public:
    void CopyUidRequested();
    void EditAvatarRequested();
    void EditNameRequested();
    void GameCenterDashboardRequested();
    void SignInWithAppleRequested() { SignIn(AuthProvider::Apple); }
    void SignInWithGoogleRequested() { SignIn(AuthProvider::Google); }

private:
    void OnBind() override;
    void SignIn(AuthProvider provider);
    void OnSignInComplete(bool success);
};

} // namespace Quandrel::Games::Vtx::Screens::Profile

#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/Profile/AccountSection.h"
#include "Presentation/Screens/Profile/ProfileModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Profile {

class ProfilePresenter;

/// Who the player is, a blue panel with their record, and the state of their account.
class ProfileView final : public PopupViewOf<ProfileModel, ProfilePresenter> {
public:
    void UpdateUserName();
    void UserSignedIn(const std::string& userId);
    void ReauthenticationRequired(AuthProvider provider) { accountSection->ShowReauthenticationRequired(provider); }
    void SignInSucceeded() { accountSection->ShowBackup(TimeSpan::Zero); }
    /// Pulses the id, and then takes touches again.
    IPromise<> UidCopied();

private:
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;
    /// In the quiet frames after the popup has opened, so that the frame in which a sign-in ends does not shape them.
    IPromise<> ShapeBackupAhead();
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    void CreateTopPanel(const Ref<Control>& parent);
    void CreateUid(const Ref<Control>& panel);
    void MakeEditable(const Ref<Control>& control, float touchScale, Engine::Vector2 buttonOffset, const Action& onEdit);
    void CreateBluePanel(const Ref<Control>& parent);
    void CreateTrophyCount(const Ref<Control>& panel);
    void CreateStats(const Ref<Control>& panel);
    void CreateDashboardButton(const Ref<Control>& panel);

    Text NameText() const;

    Ref<QdMaterial> commonMat;
    Ref<Label> lblUserName;
    Ref<Label> lblUid;
    Ref<Control> uidCopyButton;
    Ref<AccountSection> accountSection;
};

} // namespace Quandrel::Games::Vtx::Screens::Profile

#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Profile/ProfileModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Profile {

/// The foot of the profile: either the sign-in buttons, or the age of the last backup.
class AccountSection final : public VtxControl {
public:
    struct CreateArgs {
        Ref<IControlContainer> Parent;
        Ref<QdMaterial> Material;
        Action OnApple;
        Action OnGoogle;
    };

    static Ref<AccountSection> Create(const CreateArgs& args, const ProfileModel& model);

    void ShowBackup(TimeSpan age);
    /// The texts that `ShowBackup` shows, for a view that shapes them in its quiet frames before a sign-in shows them.
    static std::vector<Label::CreateArgs> BackupLabels(TimeSpan age);
    /// Warns, and offers only the account's own provider.
    void ShowReauthenticationRequired(AuthProvider provider);

private:
    void CreateSignIn(const ProfileModel& model);
    void CreateSignInButtons(const CreateArgs& args, const ProfileModel& model);
    void ShowWarning();

    Ref<QdMaterial> commonMat;
    Ref<Control> signInContainer;
    Ref<Control> signInAlert;
    Ref<Label> signInLabel;

    // Each of these may be null.
    Ref<Control> signInButton_Apple;
    Ref<Control> signInButton_Google;
    Ref<Control> backupContainer;
};

} // namespace Quandrel::Games::Vtx::Screens::Profile

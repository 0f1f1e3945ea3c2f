#pragma once

#include "Presentation/Controls/Buttons/SignInButton.h"
#include "Presentation/Screens/Settings/SubSettingsContent.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Settings {

/// A row for each provider of this device, to sign in or to disconnect, and the button that deletes the account.
class AccountContent_NotSignedIn final : public SubSettingsContent {
public:
    /// That provider can be disconnected and the other is out of reach; with none, both offer to sign in.
    void ShowSignedInWith(AuthProvider provider);
    /// The text of a disconnect button as it is made, but for its place: to shape it before a sign-in makes the button.
    static Label::CreateArgs DisconnectLabel();

private:
    struct RowArgs {
        AuthProvider Provider;
        float PosY = 0;
        Sprite DisconnectSprite;
        Action OnSignIn;
        Action OnDisconnect;
    };

    struct Row {
        RowArgs Args;
        Ref<SignInButton> SignIn;
        Ref<Control> Disconnect; ///< Made when first shown: most players never sign in.
    };

    /// Its frame, then its rows, then the delete button.
    bool MakePart(int part, const SettingsModel& model) override;
    void Create_Row(const Locale& locale, const RowArgs& args);
    /// Just after the row's sign-in button, where it is drawn in the place of that button.
    Ref<Control> Create_DisconnectButton(const Row& row);

    std::vector<Row> rows;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings

/*
 * Fills the account page with a sign-in row for each provider on offer and a delete button, and
 * keeps the rows in step with the provider that is signed in. MakePart builds the page in steps,
 * and its last step calls ShowSignedInWith for the first time. That method can be called again
 * when the provider changes, as it sets the state of every row anew. A row's disconnect button is
 * made only when it is first needed.
 */
#include "Presentation/Screens/Settings/AccountContent_NotSignedIn.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

const auto& atlas = Atlases::Settings::Instance;

} // namespace

// With Google signed in, the Google row shows its disconnect button in place of its sign-in
// button, while the Apple row still shows its sign-in button but as unavailable. With None, no row
// matches, so all sign-in buttons are shown and available and any disconnect button is hidden.
void AccountContent_NotSignedIn::ShowSignedInWith(AuthProvider provider) {
    for (Row& row : rows) {
        const bool signedIn = row.Args.Provider == provider;
        row.SignIn->SetEnabled(!signedIn);
        // Made once and then only shown or hidden, so signing in again with the same provider
        // reuses it.
        if (signedIn && !row.Disconnect) {
            row.Disconnect = Create_DisconnectButton(row);
        }
        if (row.Disconnect) {
            row.Disconnect->SetEnabled(signedIn);
        }
        provider == AuthProvider::None ? row.SignIn->Available() : row.SignIn->Unavailable();
    }
}

// Expects parts in rising order from 0 and returns true while more remain. Were FrameParts 3,
// parts 0 to 2 would make the frame, 3 the rows, and 4 the delete button, returning false.
bool AccountContent_NotSignedIn::MakePart(int part, const SettingsModel& model) {
    const bool hasApple = model.IsApplePlatform;
    if (part < FrameParts) {
        // The last argument is 61 greater with the Apple row, the same distance by which the
        // delete button moves from -75 to -136.
        Create_FramePart(part, SettingsPage::Account, atlas.Scene_Account(), hasApple ? 194 : 133);
        return true;
    }

    if (part == FrameParts) {
        if (hasApple) {
            Create_Row(model.SelectedLocale, {.Provider = AuthProvider::Apple,
                                              .PosY = -41,
                                              .DisconnectSprite = atlas.Button_Disconnect_Apple(),
                                              .OnSignIn = {presenter, &SettingsPresenter::SignInWithAppleRequested},
                                              .OnDisconnect = {presenter, &SettingsPresenter::DisconnectFromAppleRequested}});
        }
        // Google takes the first place, at -41, when there is no Apple row above it.
        Create_Row(model.SelectedLocale, {.Provider = AuthProvider::Google,
                                          .PosY = hasApple ? -93.0f : -41.0f,
                                          .DisconnectSprite = atlas.Button_Disconnect_Google(),
                                          .OnSignIn = {presenter, &SettingsPresenter::SignInWithGoogleRequested},
                                          .OnDisconnect = {presenter, &SettingsPresenter::DisconnectFromGoogleRequested}});
        return true;
    }

    Create_Button(panel, {.Name = "delete",
                          .T9nId = "screens.settings.account_notSignedIn.delete",
                          .PosY = hasApple ? -136.0f : -75.0f,
                          .OnTap = {presenter, &SettingsPresenter::DeleteAccountRequested},
                          .Sprites = atlas.Button_Red()});
    // Comes last because it walks the rows, which the part before has to have added.
    ShowSignedInWith(model.SignedInWith);
    return false;
}

void AccountContent_NotSignedIn::Create_Row(const Locale& locale, const RowArgs& args) {
    const auto signIn = SignInButton::Create({.Parent = panel,
                                              .Name = "signInWith_" + ToCamelString(args.Provider),
                                              .PosY = args.PosY,
                                              .Provider = args.Provider,
                                              .Language = locale,
                                              .OnTap = args.OnSignIn});
    // The arguments are kept because the disconnect button, which may be made much later, needs
    // the row's position, sprite and handler.
    rows.push_back({.Args = args, .SignIn = signIn, .Disconnect = nullptr});
}

// Leaves Control unset; the caller has to supply the parent and layout before creating the label.
Label::CreateArgs AccountContent_NotSignedIn::DisconnectLabel() {
    return {.Text = Texts().Get("screens.settings.account_notSignedIn.disconnect"),
            .QdStyle = VtxLabelStyles::DisplayXS(),
            .CharacterSpacing = 0,
            .Color = QdColor::FromHex("242424"),
            .Face = {0},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .VerticalAlignment = VerticalTextAlignment::Middle};
}

Ref<Control> AccountContent_NotSignedIn::Create_DisconnectButton(const Row& row) {
    const RowArgs& args = row.Args;
    // Takes the row's own position and the sibling index right after its sign-in button, so a
    // button made late still sits with its row rather than after the delete button.
    const auto button = Image::Create({.Control = {.Parent = panel,
                                                   .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, args.PosY),
                                                   .Name = "disconnectFrom_" + ToCamelString(args.Provider),
                                                   .SiblingIndex = row.SignIn->SiblingIndex() + 1},
                                       .Interactable = true,
                                       .Material = commonMat,
                                       .Sprite = args.DisconnectSprite});
    Label::CreateArgs text = DisconnectLabel();
    text.Control = {.Parent = button, .Layout = StretchMiddle().Rect(45, 0.5f, 12, 31), .Name = "text"};
    Label::Create(text);

    SwellOnTap(button);
    button->Tapped().Add(this, args.OnDisconnect);
    return button;
}

} // namespace Quandrel::Games::Vtx::Screens::Settings

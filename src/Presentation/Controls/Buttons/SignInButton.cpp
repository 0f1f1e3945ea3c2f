/*
 * Makes a provider's sign-in button from a localised sprite and switches it between two materials.
 * Create keeps the image's first material as the available look, so it has to run before either
 * switch.
 */
#include "Presentation/Controls/Buttons/SignInButton.h"

#include "Presentation/Atlases/Button_SignIn.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<SignInButton> SignInButton::Create(const CreateArgs& args) {
    const auto& atlas = Atlases::Button_SignIn::Instance;
    const auto texture = Catalogues::TextureLibrary().Button_SignIn();
    // Any provider other than Apple gets the Google picture.
    const bool isApple = args.Provider == AuthProvider::Apple;

    auto button = Image::Create<SignInButton>(
        {.Control = {.Parent = args.Parent,
                     .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, args.PosY),
                     .Name = args.Name.value_or(ToCamelString(args.Provider))},
         .Interactable = true,
         .Sprite = isApple ? atlas.GetAppleForLocale(args.Language) : atlas.GetGoogleForLocale(args.Language),
         .Texture = texture});
    button->availableMat = button->Material();
    // Made from the same texture as the image, so the localised sprite still fits when the
    // materials are swapped.
    button->unavailableMat = QdMaterial::Create(button, ShaderStore::AlphaSelfIllum_Monochrome_MultFAlpha(), texture);
    button->unavailableMat->SetFloat(ShaderProps::Alpha, 0.2f);

    SwellOnTap(button);
    button->Tapped().Add(button, args.OnTap);
    return button;
}

void SignInButton::Available() {
    EnableTouchInput();
    SetMaterial(availableMat);
}

void SignInButton::Unavailable() {
    // Touch and material change together here and in Available, so the look tells whether the
    // button answers.
    DisableTouchInput();
    SetMaterial(unavailableMat);
}

} // namespace Quandrel::Games::Vtx

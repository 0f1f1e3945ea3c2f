#pragma once

#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// The lettered button of one sign-in provider, in the player's language. It is centred below its parent's top edge.
class SignInButton final : public Image {
public:
    struct CreateArgs {
        Ref<IControlContainer> Parent;
        std::optional<std::string> Name; ///< Else the provider's, in lower case.
        float PosY = 0;
        AuthProvider Provider = AuthProvider::Google;
        Locale Language = Locale::EnglishUS;
        Action OnTap;
    };

    static Ref<SignInButton> Create(const CreateArgs& args);

    void Available();
    /// Grey, faint and deaf.
    void Unavailable();

private:
    Ref<QdMaterial> availableMat;
    Ref<QdMaterial> unavailableMat;
};

} // namespace Quandrel::Games::Vtx

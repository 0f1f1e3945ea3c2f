#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Account {

/// A glowing floppy disk over two lines of text and the sign-in buttons: the content of both popups that ask for a sign-in.
class SignInPrompt final : public VtxControl {
public:
    static constexpr Engine::Vector2 PopupSize{390, 413};

    struct CreateArgs {
        Ref<IControlContainer> Parent;
        bool IsApplePlatform = false;
        Locale Language = Locale::EnglishUS;
        std::string TitleT9nId;
        float TitleLineSpacing = -15;
        std::string SubtitleT9nId;
        float SubtitleLineSpacing = -7;
        float Drop = 0; ///< Moves the subtitle and the buttons down, under a taller title.
        Action OnApple;
        Action OnGoogle;
        Action OnClose;
    };

    static Ref<SignInPrompt> Create(const CreateArgs& args);

private:
    void CreateCard(const CreateArgs& args);
    void CreateDisk(const CreateArgs& args);
    void CreateButtons(const CreateArgs& args);
    void CreateTexts(const CreateArgs& args);

    Ref<QdMaterial> commonMat;
};

} // namespace Quandrel::Games::Vtx::Screens::Account

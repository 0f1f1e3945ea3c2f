#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Buttons/Button.h"
#include "Presentation/Screens/Settings/SettingsModel.h"
#include "Presentation/Screens/Settings/SettingsPage.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <concepts>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::Settings {

class SettingsPresenter;

/// One page of the settings popup.
class SettingsContent : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Ref<SettingsPresenter> Presenter;
    };

    template <std::derived_from<SettingsContent> T>
    static Ref<T> Create(const CreateArgs& args, const SettingsModel& model) {
        Ref<T> content = Control::Create<T>(args.Control);
        SettingsContent& page = *content;
        page.commonMat = args.Material;
        page.presenter = args.Presenter;
        page.Build(model);
        return content;
    }

protected:
    struct ButtonArgs {
        std::string Name;
        std::string T9nId;
        float PosY = 0;
        Action OnTap;
        bool MakeInteractable = true;
        std::optional<Image3PatchSprites> Sprites = std::nullopt; ///< Else blue.
        /// The page that a tap on the button switches to, instead of `OnTap`. The page is made as the button is pressed,
        /// a frame or more before the tap, so that the tap's frame has only to show it.
        std::optional<SettingsPage> Opens = std::nullopt;
    };

    virtual void Build(const SettingsModel& model) = 0;

    Ref<Button> Create_Button(const Ref<Control>& container, const ButtonArgs& args) const;

    // Bands across the page.
    Ref<Control> Create_ColoredContainer(std::string name, float posY, float height);
    Ref<Control> Create_Container(std::string name, float posY, float height);

    Ref<QdMaterial> commonMat;
    Held<Ref<SettingsPresenter>> presenter{this};
};

} // namespace Quandrel::Games::Vtx::Screens::Settings

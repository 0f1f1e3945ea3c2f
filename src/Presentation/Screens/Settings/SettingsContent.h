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

    /// The page, made whole.
    template <std::derived_from<SettingsContent> T>
    static Ref<T> Create(const CreateArgs& args, const SettingsModel& model) {
        Ref<T> content = CreateUnmade<T>(args);
        content->MakeRest(model);
        return content;
    }

    /// The page with none of its parts made yet, to be made a part a frame while it is hidden.
    template <std::derived_from<SettingsContent> T>
    static Ref<T> CreateUnmade(const CreateArgs& args) {
        Ref<T> content = Control::Create<T>(args.Control);
        SettingsContent& page = *content;
        page.commonMat = args.Material;
        page.presenter = args.Presenter;
        return content;
    }

    /// Makes the page's next part: whether one was left to make.
    bool MakeNextPart(const SettingsModel& model);
    void MakeRest(const SettingsModel& model) {
        while (MakeNextPart(model)) {
        }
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

    /// Makes one part of the page, a frame's worth, the first being 0: whether any is left after it.
    virtual bool MakePart(int part, const SettingsModel& model) = 0;

    Ref<Button> Create_Button(const Ref<Control>& container, const ButtonArgs& args) const;

    // Bands across the page.
    Ref<Control> Create_ColoredContainer(std::string name, float posY, float height);
    Ref<Control> Create_Container(std::string name, float posY, float height);

    Ref<QdMaterial> commonMat;
    Held<Ref<SettingsPresenter>> presenter{this};

private:
    int partsMade = 0;
    bool isMade = false;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings

/*
 * Drives the making of a settings page in parts and supplies the buttons and bands that pages are
 * built from. A derived page implements MakePart; MakeNextPart numbers the calls and remembers
 * when the page is finished. The material and the presenter are set just after construction,
 * before any part is made.
 */
#include "Presentation/Screens/Settings/SettingsContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

// Spans the full width with no inset at either side; a more negative `posY` puts the band further
// down.
Layout Band(float posY, float height) {
    return StretchTop().Rect(0, posY, 0, height).Pivot_TopLeft();
}

} // namespace

bool SettingsContent::MakeNextPart(const SettingsModel& model) {
    if (isMade) {
        return false;
    }
    // The part that finishes the page still returns true, and the call after it returns false. A
    // page of four parts gives true four times, with parts 0 to 3, then false.
    isMade = !MakePart(partsMade++, model);
    return true;
}

Ref<Button> SettingsContent::Create_Button(const Ref<Control>& container, const ButtonArgs& args) const {
    auto button = Button::Create(
        {.Control = {.Parent = container, .Layout = TopCenter().Offset(0, args.PosY).Size(190, 43), .Name = args.Name + "Btn"},
         .MakeInteractable = args.MakeInteractable,
         .Material = commonMat,
         .Sprites = args.Sprites.value_or(Atlases::Settings::Instance.Button_Blue()),
         .Text = Button::CreateText_DisplayXXS(Texts().Get(args.T9nId))});
    // With `Opens` set, `OnTap` is ignored. The press makes the page and the tap shows it.
    if (const std::optional<SettingsPage> page = args.Opens) {
        button->TouchStarted().Add(button, [this, page] { presenter->Prepare(*page); });
        button->Tapped().Add(button, [this, page] { presenter->SwitchTo(*page); });
    } else {
        button->Tapped().Add(button, args.OnTap);
    }
    return button;
}

Ref<Control> SettingsContent::Create_ColoredContainer(std::string name, float posY, float height) {
    return PopupChrome::CreateBand({.Parent = this, .Layout = Band(posY, height), .Name = std::move(name)}, commonMat,
                                   Atlases::Settings::Instance.PopUp_Band());
}

Ref<Control> SettingsContent::Create_Container(std::string name, float posY, float height) {
    return ControlContainer::Create({.Parent = this, .Layout = Band(posY, height), .Name = std::move(name)});
}

} // namespace Quandrel::Games::Vtx::Screens::Settings

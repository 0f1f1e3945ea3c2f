/*
 * Makes a panel whose own material draws the hoops from the screen's aspect ratio, the height of
 * their centre and up to two colours.
 */
#include "Presentation/Controls/Backgrounds/BackgroundHoops.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<BackgroundHoops> BackgroundHoops::Create(const CreateArgs& args) {
    const auto material = QdMaterial::Create(args.Scope, ShaderStore::Custom_ScreenBackgroundHoops());
    material->SetFloat("_SafeAreaAspectRatio", DeviceScreen::Instance()->AspectRatio)->SetFloat("_Y", args.CenterY);
    // A colour that is not given is never set, so the material keeps the shader's default for it.
    if (args.Color1) {
        material->SetColor(ShaderProps::Color1, *args.Color1);
    }
    if (args.Color2) {
        material->SetColor(ShaderProps::Color2, *args.Color2);
    }

    // A name or layout from the caller wins over these defaults.
    const ControlArgs control = WithDefaultLayout(WithDefaultName(args.Control, "background"), FullScreen());
    return Panel::Create<BackgroundHoops>({.Control = control, .Material = material});
}

} // namespace Quandrel::Games::Vtx

/*
 * Gives a tabbed panel a header whose `Focus` and `Blur` both go through one private `Show`, which
 * ties the look of the tab to whether it can be tapped.
 */
#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// A tab with an icon, which takes taps while its page is not showing.
class TabHeader final : public ITabbedHeader {
public:
    struct CreateArgs {
        ControlArgs Control;
        Sprite Icon;
        float IconY = 0;
        Ref<QdMaterial> Material;
        Sprite Off;
        Sprite On;
        bool ShowSaleRibbon = false;
    };

    static Ref<TabHeader> Create(const CreateArgs& args);

    void Blur() override { Show(off, true); }
    // The tab in focus takes no taps, so it can't ask for the page that is already showing.
    void Focus() override { Show(on, false); }
    void HideSaleRibbon();

private:
    void Build(const CreateArgs& args);
    void Show(const Sprite& sprite, bool isInteractable);

    Ref<Image> image;
    Sprite off;
    Sprite on;
    // Null unless `ShowSaleRibbon` was set.
    Ref<Control> saleRibbon;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector

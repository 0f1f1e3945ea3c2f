/*
 * Sizes a popup, announces that size and then makes its header and content, either in one call or
 * over two frames. The order matters, because the screen places the view on the size event, before
 * any control exists.
 */
#include "Presentation/Frame/PopupView.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls/EmptyControls.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

#include <utility>

namespace Quandrel::Games::Vtx {

void PopupView::Close(PopupResult outcome) {
    if (!IsDisposed()) {
        // Stored before closing, so that whoever hears of the close already finds the result.
        result = std::move(outcome);
        Close();
    }
}

void PopupView::BuildPopup(const BuildArgs& args) {
    if (!args.AllowClickThroughs) {
        MakeInteractable();
    }
    SetSizeDelta(args.Size);
    sized.Invoke();

    if (args.CreateContainers) {
        CreateHeader();
        CreateContent(CreateContentContainer());
    }
}

Task<> PopupView::BuildPopupOverFrames(BuildArgs args) {
    // The flag is cleared so that `BuildPopup` only sizes the popup; otherwise header and content
    // would be made twice.
    const bool createsContainers = std::exchange(args.CreateContainers, false);
    BuildPopup(args);
    if (createsContainers) {
        CreateHeader();
        co_await NextBuildFrame();
        CreateContent(CreateContentContainer());
    }
}

Ref<Control> PopupView::CreateContentContainer() {
    return ControlContainer::Create({.Parent = this, .Layout = Fill().Rect(2, 62).Pivot_TopLeft(), .Name = "content"});
}

} // namespace Quandrel::Games::Vtx

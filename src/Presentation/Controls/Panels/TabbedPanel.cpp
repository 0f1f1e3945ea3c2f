/*
 * Pairs headers with pages by index and keeps one pair selected. Build fills both lists and shows
 * the first tab; after that, taps and outside callers both change tabs through SetSelectedIndex.
 * The selected index, the focused header and the enabled page change together there.
 */
#include "Presentation/Controls/Panels/TabbedPanel.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls/EmptyControls.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Ref<TabbedPanel> TabbedPanel::Create(const CreateArgs& args) {
    auto panel = Control::Create<TabbedPanel>(args.Control);
    panel->Build(args);
    return panel;
}

void TabbedPanel::Build(const CreateArgs& args) {
    const auto headerArea =
        ControlContainer::Create({.Parent = this, .Layout = StretchTop().Rect(0, 0, 0, args.HeaderHeight), .Name = "headers"});
    const auto contentArea = ControlContainer::Create(
        {.Parent = this, .Layout = Fill().Rect(0, args.HeaderHeight).Pivot_TopLeft(), .Name = "content"});
    headers = args.Headers(headerArea);
    contents = args.Content(contentArea);

    for (int index = 0; index < std::ssize(headers); ++index) {
        headers[index]->Tapped().Add(this, [this, index] { SetSelectedIndex(index); });
        index == selectedIndex ? ShowTab(index) : HideTab(index);
    }
}

void TabbedPanel::SetSelectedIndex(int index) {
    if (index == selectedIndex) {
        return;
    }

    // Looked up before anything changes, so an index without a page throws and leaves the old tab
    // selected.
    const Ref<ITabbedContent> content = contents.at(index);
    HideTab(std::exchange(selectedIndex, index));
    ShowTab(index);
    // The page is focused only once enabled, and listeners hear last, when the new state is
    // complete.
    content->Focus();
    selectedIndexChanged.Invoke(index);
}

void TabbedPanel::ShowTab(int index) {
    headers.at(index)->Focus();
    contents.at(index)->Enable();
}

void TabbedPanel::HideTab(int index) {
    headers.at(index)->Blur();
    contents.at(index)->Disable();
}

} // namespace Quandrel::Games::Vtx

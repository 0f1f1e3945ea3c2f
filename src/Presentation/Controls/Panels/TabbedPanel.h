#pragma once

#include "Presentation/Bases/VtxControl.h"

#include <functional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The tab of one page. A header is a control, so it comes with `Tapped`.
class ITabbedHeader : public VtxControl {
public:
    virtual void Blur() = 0;
    virtual void Focus() = 0;
};

/// One page, enabled while its tab is selected. Any control can also be one.
class ITabbedContent : public virtual IInstance {
public:
    /// The player has turned to this page.
    virtual void Focus() {}
};

/// A strip of headers over the page of the selected one; at first that is the first.
class TabbedPanel final : public VtxControl {
public:
    using Contents = std::vector<Ref<ITabbedContent>>;
    using Headers = std::vector<Ref<ITabbedHeader>>;

    /// The two functions are called during `Create`, headers first, and give one element for each tab.
    struct CreateArgs {
        ControlArgs Control;
        std::function<Contents(const Ref<Games::Control>& parent)> Content;
        float HeaderHeight = 0;
        std::function<TabbedPanel::Headers(const Ref<Games::Control>& parent)> Headers;
    };

    static Ref<TabbedPanel> Create(const CreateArgs& args);

    int SelectedIndex() const { return selectedIndex; }

    /// Throws for an index that no tab has.
    void SetSelectedIndex(int index);
    IEvent<int>& SelectedIndexChanged() { return selectedIndexChanged; }

private:
    void Build(const CreateArgs& args);
    void ShowTab(int index);
    void HideTab(int index);

    int selectedIndex = 0;
    Contents contents;
    Headers headers;
    Event<int> selectedIndexChanged{this};
};

} // namespace Quandrel::Games::Vtx

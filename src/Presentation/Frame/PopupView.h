#pragma once

#include "Presentation/Frame/ScreenModel.h"
#include "Presentation/Frame/VtxView.h"

namespace Quandrel::Games::Vtx {

/// The view of a popup: a rectangle that hangs from the top centre of the screen, with a header and content.
class PopupView : public VtxView {
public:
    struct BuildArgs {
        Engine::Vector2 Size{};
        bool AllowClickThroughs = false; ///< Lets a tap between the controls reach the modal layer.
        bool CreateContainers = true;    ///< Runs the three `Create` steps below.
    };

    using VtxView::Close;

    /// Asks the screen to close, and leaves a result for the opener.
    void Close(PopupResult outcome);
    const PopupResult& Result() const { return result; }

    /// Raised as `BuildPopup` sizes the popup, before its controls are made, so that it is put in its place before what it
    /// draws is placed ahead of its first frame.
    IEvent<>& Sized() { return sized; }

protected:
    /// For `Build` to call, once it has what the steps need.
    void BuildPopup(const BuildArgs& args);
    /// Likewise for `BuildOverFrames`, where a popup's content is too much to make in the frame that asked for it, such as
    /// a tap's: the header in this frame and the content in the next.
    Task<> BuildPopupOverFrames(BuildArgs args);

    virtual void CreateHeader() {}

    /// By default it fills the view below the header band.
    virtual Ref<Control> CreateContentContainer();
    virtual void CreateContent(const Ref<Control>& /*parent*/) {}

private:
    PopupResult result;
    Event<> sized{this};
};

template <class TModel, class TPresenter = NoPresenter>
using PopupViewOf = ViewOf<TModel, TPresenter, PopupView>;

} // namespace Quandrel::Games::Vtx

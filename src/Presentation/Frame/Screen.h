#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Frame/VtxView.h"
#include "Quandrel.Core/Async/Task.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Quandrel::Games {
class IPropContainer;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// One entry of the screen stack: it fills the canvas and holds a view. The screen manager makes and disposes it.
class Screen : public VtxControl, public ServiceAccess {
public:
    struct CreateArgs {
        Ref<IPropContainer> PropParent;
        Ref<Container> Services;
    };

    /// "HomeScreen"
    std::string ClassName() const;

    /// Reports the screen to analytics and shows it.
    Task<> Open(bool animate);

    /// Before it is opened, in frames that show nothing new, a share in each from this one on: makes the view ready to draw,
    /// and writes the glyphs that its texts lack into the atlas. Gives the work that it came to, for `expected` the next
    /// time, when the shares are as even as that allows.
    IPromise<std::size_t> PrepareToDraw(std::optional<std::size_t> expected = {});

    /// Hides the view and raises `Closed`, on which the manager disposes the screen. Only the first call counts.
    void Close();

    /// Under a still of the whole screen, which nobody sees through: stops drawing the view, and answers whether it was
    /// drawn until now, to be drawn again by `DrawAgain` should the still go first.
    bool StopDrawing();
    void DrawAgain();

    virtual bool IsOpen() const { return wasOpened && !IsClosed(); }
    bool IsClosed() const { return wasClosed || IsDisposed(); }
    IEvent<>& Closed() { return closed; }

protected:
    /// Runs before anything else of the screen.
    void Prepare(const CreateArgs& args);

    /// Makes whatever lies under the view, and says how the view is to be created.
    virtual View::CreateArgs PrepareView();
    virtual void AdoptView(const Ref<VtxView>& view);

    /// The view is built and the presenter bound; nothing shows yet.
    virtual void OnCreated() {}

    /// By default the view becomes visible and interactive, and its own `OnOpen` runs.
    virtual Task<> OnOpen(bool animate);

    /// Not run for a screen that is disposed without closing.
    virtual void OnClose() {}

    const Ref<VtxView>& RootView() const { return rootView; }

    /// A place in the 3D world that ends with the screen. By default it is named after the screen.
    Ref<IPropContainer> CreatePropContainer(std::optional<std::string> name = {});

private:
    Event<> closed{this};
    Ref<IPropContainer> propParent;
    Ref<VtxView> rootView;
    bool wasOpened = false;
    bool wasClosed = false;
};

using IScreen = Screen;

} // namespace Quandrel::Games::Vtx

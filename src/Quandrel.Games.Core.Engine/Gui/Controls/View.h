#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <optional>

namespace Quandrel::Engine {
class Canvas;
} // namespace Quandrel::Engine

namespace Quandrel::Games {

class IPropContainer;

/// The root control of a screen. It has a canvas of its own, so all of it can be hidden or made deaf at once; it starts as both.
class View : public Control {
public:
    struct CreateArgs {
        ControlArgs Control;
        std::optional<Engine::Color> BackgroundColor;
        bool Interactive = false;
        Ref<IPropContainer> PropContainer; ///< For a view that places things in the world.
        bool Visible = false;
    };

    template <std::derived_from<View> T = View, class... Args>
    static Ref<T> Create(CreateArgs args, Args&&... constructorArgs) {
        args.Control.Layout = args.Control.Layout.value_or(Layout::Fill());
        Ref<T> view = Control::Create<T>(args.Control, std::forward<Args>(constructorArgs)...);
        view->View::AddCanvas(args);
        return view;
    }

    bool Interactive() const;
    void SetInteractive(bool interactive);
    bool Visible() const;
    void SetVisible(bool visible);

    void DisableTouchInput() override { SetInteractive(false); }
    void EnableTouchInput() override { SetInteractive(true); }

private:
    void AddCanvas(const CreateArgs& args);

    Ref<Engine::Canvas> canvas;
};

} // namespace Quandrel::Games

#include "Engine/Graphics/Canvas.h"
#include "Engine/Input/Handlers.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

#include <utility>

namespace Quandrel::Games {

namespace {

/// Passes the engine's pointer callbacks on to a hook of the control beside it.
class PointerRelay : public Engine::Component {
public:
    explicit PointerRelay(Control& control) : control(&control) {}

protected:
    void Relay(void (Control::*hook)(TapEventData), const Engine::PointerEvent& event) const {
        if (const Ref<Control> target = control.Lock()) {
            ((*target).*hook)({.Target = target,
                               .ScreenPos = event.Position,
                               .ScreenPosScaled = event.Position / DeviceScreen::Instance()->ScaleFactor,
                               .LocalPos = Engine::ScreenToLocalPoint(Owner(), event.Position).value_or(Engine::Vector2())});
        }
    }

private:
    Weak<Control> control;
};

void Raise(const std::unique_ptr<Event<TapEventData>>& event, const TapEventData& data) {
    if (event) {
        event->Invoke(data);
    }
}

} // namespace

class Control::EventHandlerBehaviour final : public PointerRelay, public Engine::IPressHandler {
public:
    using PointerRelay::PointerRelay;

    void OnPointerDown(const Engine::PointerEvent& event) override { Relay(&Control::OnTouchStarted, event); }
    void OnPointerUp(const Engine::PointerEvent& event) override { Relay(&Control::OnTouchReleased, event); }
    void OnPointerTap(const Engine::PointerEvent& event) override { Relay(&Control::OnTapped, event); }
};

class Control::DragEventHandlerBehaviour final : public PointerRelay, public Engine::IDragHandler {
public:
    using PointerRelay::PointerRelay;

    void OnDragMove(const Engine::PointerEvent& event) override { Relay(&Control::OnDragged, event); }
};

IEvent<TapEventData>& Control::Tapped() {
    return EventIn(tapped, &Control::InitialiseEventHandlers);
}

IEvent<TapEventData>& Control::TouchStarted() {
    return EventIn(touchStarted, &Control::InitialiseEventHandlers);
}

IEvent<TapEventData>& Control::TouchReleased() {
    return EventIn(touchReleased, &Control::InitialiseEventHandlers);
}

IEvent<TapEventData>& Control::Dragged() {
    return EventIn(dragged, &Control::InitialiseEventHandlers_Drag);
}

IEvent<TapEventData>& Control::EventIn(LazyEvent& slot, void (Control::*initialise)()) {
    if (!slot) {
        slot = std::make_unique<Event<TapEventData>>(this, Action(this, initialise));
    }
    return *slot;
}

void Control::InitialiseEventHandlers() {
    if (!Owner().GetComponent<EventHandlerBehaviour>()) {
        AddComponent<EventHandlerBehaviour>(*this)->SetSwitchedOn(!Owner().IgnoresPointer());
    }
}

void Control::InitialiseEventHandlers_Drag() {
    if (!Owner().GetComponent<DragEventHandlerBehaviour>()) {
        AddComponent<DragEventHandlerBehaviour>(*this);
    }
}

void Control::SetTouchInput(bool enabled) {
    // The handler is only ever added by the first listener, so that a plain container does not swallow its parent's taps.
    Owner().SetIgnoresPointer(!enabled);
    if (auto* handler = Owner().GetComponent<EventHandlerBehaviour>()) {
        handler->SetSwitchedOn(enabled);
    }
}

void Control::MakeInteractable(bool initialiseEventHandlers) {
    Owner().GetOrAddComponent<InvisiGraphic>();
    if (initialiseEventHandlers) {
        InitialiseEventHandlers();
    }
}

void Control::OnTapped(TapEventData data) {
    Raise(tapped, data);
    PlayTapSound();
}

void Control::OnTouchStarted(TapEventData data) {
    Raise(touchStarted, data);
}

void Control::OnTouchReleased(TapEventData data) {
    Raise(touchReleased, data);
}

void Control::OnDragged(TapEventData data) {
    Raise(dragged, data);
}

void TouchAndRelease(const Ref<Control>& control, Callback<void(TapEventData)> onTouchStarted,
                     Callback<void(TapEventData)> onTouchReleased, const Ref<IScope>& scope) {
    const Ref<IScope> listener = scope ? scope : Ref<IScope>(control);
    control->TouchStarted().Add(listener, std::move(onTouchStarted));
    control->TouchReleased().Add(listener, std::move(onTouchReleased));
}

} // namespace Quandrel::Games

/*
 * Turns the engine's pointer callbacks into the control's virtual hooks, which raise events that
 * are made only when first asked for. A relay component on the control's scene object receives the
 * callback, builds the event data and calls the hook; the hook passes it to Raise. Swells asked
 * for with the control's own scope wait in waitingSwells while their event does not exist: Raise
 * runs them from there, and EventIn moves them into the event when it is made. A swell is thus in
 * one place or the other, and runs once per touch.
 */
#include "Engine/Graphics/Canvas.h"
#include "Engine/Input/Handlers.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games {

namespace {

/// Passes the engine's pointer callbacks on to a hook of the control beside it.
class PointerRelay : public Engine::Component {
public:
    explicit PointerRelay(Control& control) : control(&control) {}

protected:
    void Relay(void (Control::*hook)(TapEventData), const Engine::PointerEvent& event) const {
        // Nothing is relayed once the control is gone. The call through the member pointer is
        // virtual, so a derived kind's override runs. At a scale factor of 2, a press at pixel
        // (300, 100) gives ScreenPosScaled (150, 50); a point that cannot be converted gives a
        // LocalPos of zero.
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

// Must be given the member slot itself, since SwellsOnRelease tells the events apart by address.
IEvent<TapEventData>& Control::EventIn(LazyEvent& slot, void (Control::*initialise)()) {
    if (!slot) {
        slot = std::make_unique<Event<TapEventData>>(this, Action(this, initialise));
        // The swells asked for before come first, as they would had the event been there.
        if (const std::optional<bool> onRelease = SwellsOnRelease(slot)) {
            for (const Swell& swell : waitingSwells) {
                if (swell.OnRelease == *onRelease) {
                    slot->Add(this, SwellTo(swell.Target, swell.Time, swell.Scale));
                }
            }
            // Only the swells of this event leave the list. After TouchStarted is first asked for,
            // those of the release go on waiting until TouchReleased is.
            std::erase_if(waitingSwells, [&](const Swell& swell) { return swell.OnRelease == *onRelease; });
        }
    }
    return *slot;
}

// Addresses are compared because slots that are not yet made are all null and look alike.
std::optional<bool> Control::SwellsOnRelease(const LazyEvent& slot) const {
    if (&slot == &touchStarted) {
        return false;
    }
    return &slot == &touchReleased ? std::optional(true) : std::nullopt;
}

void Control::SwellWhileTouched(const Ref<Control>& target, float time, float pressed, float released, const Ref<IScope>& scope) {
    // A waiting swell records no scope, so one that may end before the control goes straight to
    // the events, which are made here if need be.
    if (scope && scope != Ref<IScope>(this)) {
        TouchStarted().Add(scope, SwellTo(target, time, pressed));
        TouchReleased().Add(scope, SwellTo(target, time, released));
        return;
    }
    if (IsDisposed()) {
        return; // as a handler is refused by a scope that has ended
    }

    // No event is made on this path whose first handler would add the relay. Without this call the
    // hooks would not run, and neither would the waiting swells.
    InitialiseEventHandlers();
    for (const auto& [slot, scale] : {std::pair(&touchStarted, pressed), std::pair(&touchReleased, released)}) {
        if (*slot) {
            (*slot)->Add(this, SwellTo(target, time, scale));
        } else {
            // The optional holds a value here, as the loop visits only the press and release
            // slots.
            waitingSwells.push_back({target, time, scale, *SwellsOnRelease(*slot)});
        }
    }
}

void Control::Raise(const LazyEvent& slot, const TapEventData& data) const {
    if (slot) {
        slot->Invoke(data);
        return;
    }
    const std::optional<bool> onRelease = SwellsOnRelease(slot);
    if (!onRelease || waitingSwells.empty()) {
        return;
    }
    // Runs over a copy, because a swell's callbacks may make the event or ask for another swell,
    // and both change waitingSwells. Disposal is checked at each turn, so a swell that ends the
    // control stops the rest.
    for (const Swell& swell : std::vector(waitingSwells)) {
        if (swell.OnRelease == *onRelease && !IsDisposed()) {
            SwellTo(swell.Target, swell.Time, swell.Scale)(data);
        }
    }
}

void Control::InitialiseEventHandlers() {
    // Press, release and tap share one relay, so a second call, from another event or a derived
    // kind, adds nothing.
    if (!Owner().GetComponent<EventHandlerBehaviour>()) {
        // Touch input may have been disabled before the relay existed; starting from the owner's
        // flag keeps it disabled.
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
    // Calling this again adds no second graphic.
    Owner().GetOrAddComponent<InvisiGraphic>();
    if (initialiseEventHandlers) {
        InitialiseEventHandlers();
    }
}

void Control::OnTapped(TapEventData data) {
    // Handlers run before the sound, which plays even when the event was never made.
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
    // Asking for the events makes them, so swells already waiting on the control come ahead of
    // these callbacks.
    control->TouchStarted().Add(listener, std::move(onTouchStarted));
    control->TouchReleased().Add(listener, std::move(onTouchReleased));
}

} // namespace Quandrel::Games

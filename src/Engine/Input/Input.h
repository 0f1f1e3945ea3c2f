#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Scene/SceneObject.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace Quandrel::Engine {

/// Turns touches, the wheel and keys into calls of the scene's handlers at the start of each frame.
class Input {
public:
    /// `dragThreshold`: the pixels a press must travel to become a drag.
    explicit Input(float dragThreshold) : dragThreshold(dragThreshold) {}

    /// Queues an event for the next frame; the window and the driver both come this way.
    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    void Dispatch();
    /// Ends every touch in the next frame, without a tap.
    void CancelTouches();

    /// The oldest touch, as it stands in this frame.
    std::optional<Touch> FirstTouch() const;

    /// The component, an `IKeyboardHandler`, that receives keys; null when it is no longer running.
    Component* KeyboardFocus() const;
    void SetKeyboardFocus(Component* component) { keyboardFocus = component; }

    /// How many times a handler has been called.
    std::int64_t HandlerCalls() const { return handlerCalls; }
    /// Whether this frame's events have reached a handler: a frame of a touch, which work spread over quiet frames leaves
    /// to what the touch does.
    bool HasHandledThisFrame() const { return handlerCalls != handlerCallsBeforeFrame; }

private:
    struct Pointer {
        Touch State;
        PointerEvent Event;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void Handle(const Touch& touch);
    void Handle(const WheelTurn& turn);
    void Handle(const TypedText& typed);
    void Handle(Key key);

    Pointer* FindPointer(std::int64_t id);
    bool MustWait(const InputEvent& event);
    void Press(const Touch& touch);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, TouchPhase phase);

    template <typename Handler, typename Argument>
    void Send(const Ref<SceneObject>& target, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument);

    float dragThreshold;
    std::deque<InputEvent> queue;
    std::vector<Pointer> pointers;
    Weak<Component> keyboardFocus;
    std::int64_t handlerCalls = 0;
    std::int64_t handlerCallsBeforeFrame = 0;
};

} // namespace Quandrel::Engine

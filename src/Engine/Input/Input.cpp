/*
 * Takes queued events in order and turns them into handler calls, all of which go through Send. A
 * touch lives as a Pointer that remembers the objects found at its press: Press creates it, Move
 * follows it and may start a drag, and Release ends it. An ended pointer stays in the list until
 * the next Dispatch, so its last phase can still be read in that frame.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/HitTest.h"
#include "Engine/Platform/Console.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Quandrel::Engine {

namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

// `Argument` is deduced from the method alone, so the value passed may convert to it, as a
// std::string does to the std::string_view of OnTextInput.
template <typename Handler, typename Argument>
void Input::Send(const Ref<SceneObject>& target, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!target) {
        return;
    }

    // A handler may change the list, so the handlers among the components are held before the first is called. Mostly
    // there is one, which needs no list of its own.
    Ref<Component> first;
    std::vector<Ref<Component>> all;
    for (const Ref<Component>& component : target->Components()) {
        if (component->As<Handler>() == nullptr) {
            continue;
        }
        if (!first) {
            first = component;
        } else {
            if (all.empty()) {
                all.push_back(first);
            }
            all.push_back(component);
        }
    }

    const auto call = [&](Component& component) {
        // Asked right before each call, since a handler called earlier may have stopped this
        // component.
        if (component.IsRunning()) {
            ++handlerCalls;
            Handler* const handler = component.As<Handler>();
            Console::Guard([&] { (handler->*method)(argument); });
        }
    };
    if (all.empty()) {
        if (first) {
            call(*first);
        }
    } else {
        for (const Ref<Component>& component : all) {
            call(*component);
        }
    }
}

void Input::Dispatch() {
    // HasHandledThisFrame compares against this count, so it must be taken before any event is
    // handled.
    handlerCallsBeforeFrame = handlerCalls;
    std::erase_if(pointers, [](const Pointer& pointer) { return IsOver(pointer.State.Phase); });
    for (Pointer& pointer : pointers) {
        pointer.State.Phase = TouchPhase::Stationary;
    }

    // An event that must wait also holds back all those behind it, which keeps their order. With
    // Began and Ended queued together, the first frame presses and the second releases; a new
    // Began with the same id waits for the third, when the old pointer has been erased.
    while (!queue.empty() && !MustWait(queue.front())) {
        const InputEvent event = std::move(queue.front());
        // Removed before it is handled, because a handler may post events or clear the queue.
        queue.pop_front();
        std::visit([this](const auto& kind) { Handle(kind); }, event);
    }
}

void Input::CancelTouches() {
    // Drops waiting events as well; a touch whose Began is lost here is ignored from then on,
    // since Handle starts a pointer on Began only.
    queue.clear();
    for (const Pointer& pointer : pointers) {
        Post(Touch{TouchPhase::Cancelled, pointer.State.Position, pointer.State.Id});
    }
}

std::optional<Touch> Input::FirstTouch() const {
    return pointers.empty() ? std::nullopt : std::optional(pointers.front().State);
}

Component* Input::KeyboardFocus() const {
    const Ref<Component> focus = keyboardFocus.Lock();
    return focus && focus->IsRunning() ? focus.Get() : nullptr;
}

// The result points into `pointers` and holds only until that list changes.
Input::Pointer* Input::FindPointer(std::int64_t id) {
    const auto found = std::ranges::find(pointers, id, [](const Pointer& pointer) { return pointer.State.Id; });
    return found == pointers.end() ? nullptr : &*found;
}

/// A touch begins and ends in different frames, however quick it is, so that each phase is seen.
bool Input::MustWait(const InputEvent& event) {
    const auto* const touch = std::get_if<Touch>(&event);
    const Pointer* const pointer = touch ? FindPointer(touch->Id) : nullptr;
    return pointer && (IsOver(pointer->State.Phase) || (pointer->State.Phase == TouchPhase::Began && IsOver(touch->Phase)));
}

void Input::Handle(const Touch& touch) {
    Pointer* const pointer = FindPointer(touch.Id);
    if (!pointer) {
        if (touch.Phase == TouchPhase::Began) {
            Press(touch);
        }
        return;
    }

    // The last stretch is moved before the release, so a touch that ends far from its press can
    // still become a drag instead of a tap.
    Move(*pointer, touch.Position);
    if (IsOver(touch.Phase)) {
        Release(*pointer, touch.Phase);
    }
}

void Input::Handle(const WheelTurn& turn) {
    Send(HandlerAt<IWheelHandler>(turn.Position), &IWheelHandler::OnWheel, turn.Notches);
}

void Input::Handle(const TypedText& typed) {
    const Component* const focus = KeyboardFocus();
    // The target is the focused component's object, so each running keyboard handler on it is
    // called. Without a focus the target is null and Send does nothing.
    Send(focus ? &focus->Owner() : nullptr, &IKeyboardHandler::OnTextInput, typed.Text);
}

void Input::Handle(Key key) {
    const Component* const focus = KeyboardFocus();
    Send(focus ? &focus->Owner() : nullptr, &IKeyboardHandler::OnKey, key);
}

void Input::Press(const Touch& touch) {
    // One hit for both handlers: a hit test surveys the whole scene.
    Graphic* const graphic = HitTest(touch.Position);
    SceneObject* const hit = graphic ? &graphic->Owner() : nullptr;
    const Pointer& pointer = pointers.emplace_back(Pointer{.State = touch,
                                                           .Event = {.Position = touch.Position, .PressPosition = touch.Position},
                                                           .Pressed = FindHandler<IPressHandler>(hit),
                                                           .Dragged = FindHandler<IDragHandler>(hit)});
    Send(pointer.Pressed, &IPressHandler::OnPointerDown, pointer.Event);
    Send(pointer.Dragged, &IDragHandler::OnDragPossible, pointer.Event);
}

void Input::Move(Pointer& pointer, Vector2 position) {
    if (position == pointer.State.Position) {
        return;
    }

    pointer.Event.Delta = position - pointer.State.Position;
    pointer.Event.Position = position;
    pointer.State.Position = position;
    // A touch that began in this frame keeps Began, even if it has moved since.
    if (pointer.State.Phase == TouchPhase::Stationary) {
        pointer.State.Phase = TouchPhase::Moved;
    }

    // Measured in a straight line from the press, not along the way travelled: with a threshold of
    // 10, a press at (0, 0) becomes a drag at (6, 8). That same event sends OnDragBegin and then
    // OnDragMove.
    if (pointer.Dragged && !pointer.IsDragging && glm::distance(position, pointer.Event.PressPosition) >= dragThreshold) {
        pointer.IsDragging = true;
        Send(pointer.Dragged, &IDragHandler::OnDragBegin, pointer.Event);
        // A button in a list lets go as soon as the list starts to move.
        if (pointer.Pressed != pointer.Dragged) {
            // Emptied here, so that Release sends neither a second OnPointerUp nor a tap.
            Send(std::exchange(pointer.Pressed, nullptr), &IPressHandler::OnPointerUp, pointer.Event);
        }
    }
    if (pointer.IsDragging) {
        Send(pointer.Dragged, &IDragHandler::OnDragMove, pointer.Event);
    }
}

void Input::Release(Pointer& pointer, TouchPhase phase) {
    pointer.State.Phase = phase;
    const Ref<SceneObject> pressed = std::exchange(pointer.Pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.Dragged, nullptr);
    // Decided before any handler is called, since OnPointerUp may change what lies under the
    // pointer. A cancelled touch still gets its OnPointerUp, and its OnDragEnd if it was dragging,
    // but no tap.
    const bool isTap =
        phase == TouchPhase::Ended && !pointer.IsDragging && pressed == HandlerAt<IPressHandler>(pointer.Event.Position);

    Send(pressed, &IPressHandler::OnPointerUp, pointer.Event);
    if (isTap) {
        Send(pressed, &IPressHandler::OnPointerTap, pointer.Event);
    }
    if (pointer.IsDragging) {
        Send(dragged, &IDragHandler::OnDragEnd, pointer.Event);
    }
}

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Math/Vectors.h"

#include <string_view>

// A running component receives input by implementing these. A pointer event starts at the graphic that was hit and goes to
// the nearest object, from there upwards, that has a handler of its kind.
namespace Quandrel::Engine {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vector2 Position{};
    Vector2 PressPosition{};
    Vector2 Delta{}; ///< Since the pointer's last event.
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when the pointer is still over the handler and no drag handler has taken it.
    virtual void OnPointerTap(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// A press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDragMove(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// In notches: y is positive away from the user, x to the right.
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// For the component that has the keyboard focus.
class IKeyboardHandler {
public:
    /// Typed or pasted, as UTF-8.
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;

protected:
    ~IKeyboardHandler() = default;
};

} // namespace Quandrel::Engine

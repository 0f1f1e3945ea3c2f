#pragma once

#include "Engine/Runtime.h"

namespace Quandrel::Games {

/// The device's first touch in this frame. A cancelled touch is neither detected, held nor released.
class TouchInput final : public virtual Object {
public:
    bool Detected() const { return IsIn(Engine::TouchPhase::Began); }
    bool Held() const { return IsIn(Engine::TouchPhase::Moved) || IsIn(Engine::TouchPhase::Stationary); }
    bool Released() const { return IsIn(Engine::TouchPhase::Ended); }

    /// Pixels; (0, 0) without a touch.
    Engine::Vector2 ScreenPos() const { return First().value_or(Engine::Touch{}).Position; }

private:
    static std::optional<Engine::Touch> First() { return Engine::Runtime::Current().Input().FirstTouch(); }
    static bool IsIn(Engine::TouchPhase phase) { return First() && First()->Phase == phase; }
};

using ITouchInput = TouchInput;

} // namespace Quandrel::Games

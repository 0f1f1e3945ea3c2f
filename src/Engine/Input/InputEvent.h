#pragma once

#include "Engine/Input/Handlers.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Quandrel::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse with its button down. Positions are screen pixels from the bottom left.
struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};
    std::int64_t Id = 0;
};

struct WheelTurn {
    Vector2 Notches{};
    Vector2 Position{};
};

struct TypedText {
    std::string Text;
};

using InputEvent = std::variant<Touch, WheelTurn, TypedText, Key>;

} // namespace Quandrel::Engine

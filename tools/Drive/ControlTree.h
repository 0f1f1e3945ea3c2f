#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

/// A control as the player has it before them. Positions are canvas units from the top left.
struct VisibleControl {
    Ref<Engine::SceneObject> Object;
    Engine::Rect Rect; ///< The part that is neither off the screen nor cut off by a scroll view.

    /// The names from its screen down, each after a slash.
    std::string Path() const;

    /// What a label reads, without its markup.
    std::optional<std::string> Text() const;

    /// Whether a tap at its centre would land in it and be heard.
    bool IsTappable() const;
};

/// In drawing order.
std::vector<VisibleControl> VisibleControls();

/// Those whose path ends in these whole segments.
std::vector<VisibleControl> VisibleControlsNamed(std::string_view name);

/// To the engine's pixels from the bottom left.
Engine::Vector2 ToScreenPoint(Engine::Vector2 point);

} // namespace Quandrel::Games::Vtx::Drive

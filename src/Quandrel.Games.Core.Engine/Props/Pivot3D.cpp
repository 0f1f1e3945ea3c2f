#include "Quandrel.Games.Core.Engine/Props/Pivot3D.h"

#include "Quandrel.Games.Core.Engine/Gui/Layout/Pivot.h"

#include <fmt/format.h>

namespace Quandrel::Games {

Pivot3D Pivot3D::Parse(Engine::Vector2 point) {
    // The presets are those of a control, negated.
    const Pivot mirrored = Pivot::Parse(-point);
    return {0.0f - mirrored.Point, mirrored.Name};
}

std::string Pivot3D::ToString() const {
    return fmt::format("Pivot3D {{ Point = {}, Name = {} }}", PointText(Point), Name);
}

} // namespace Quandrel::Games

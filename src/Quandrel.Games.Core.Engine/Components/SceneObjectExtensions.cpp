/*
 * Projects an object's world position through the camera of its root canvas onto the screen.
 * Without a canvas or camera it logs a warning and returns (0, 0), which a caller cannot tell from
 * the bottom left corner.
 */
#include "Quandrel.Games.Core.Engine/Components/SceneObjectExtensions.h"

#include "Engine/Graphics/Canvas.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

Engine::Vector2 ScreenPosOf(const Engine::SceneObject& object) {
    const Engine::Canvas* const root = Engine::Canvas::RootOf(object);
    if (!root || !root->Camera()) {
        QdLog::Warning("Unable to get ScreenPos for " + object.Name() + ". The rootCanvas (" +
                       (root ? root->Owner().Name() : "") + ") has no camera. This should not happen.");
        return {0, 0};
    }
    return Engine::Vector2(root->Camera()->WorldToScreenPoint(object.Transform().WorldPosition()));
}

} // namespace Quandrel::Games

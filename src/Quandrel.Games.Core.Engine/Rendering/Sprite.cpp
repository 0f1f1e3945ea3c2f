/*
 * Formats a sprite's rectangle to two decimals; the doubled braces are fmt's way to print single
 * ones.
 */
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <fmt/format.h>

namespace Quandrel::Games {

std::string Sprite::ToString() const {
    return fmt::format("Sprite {{ Rect = (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f}) }}", Rect.x, Rect.y, Rect.width,
                       Rect.height);
}

} // namespace Quandrel::Games

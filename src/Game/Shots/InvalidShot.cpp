/*
 * Builds the exception's message from the name of the reason and keeps the whole fault, collision
 * included, for handlers.
 */
#include "Game/Shots/InvalidShot.h"

#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Game {

InvalidShotException::InvalidShotException(const InvalidShot& invalidShot)
    : QdException(fmt::format("The shot was invalid: {0}", EnumName(invalidShot.Reason))), invalidShot(invalidShot) {}

} // namespace Quandrel::Games::Vtx::Game

/*
 * Writes a mishit as its outcome and reason, or as a bare "None" when both are None.
 */
#include "Game/Shots/Mishit.h"

#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx::Game {

std::string Mishit::ToString() const {
    return *this == None ? "None" : fmt::format("{} ({})", EnumName(Outcome), EnumName(Reason));
}

} // namespace Quandrel::Games::Vtx::Game

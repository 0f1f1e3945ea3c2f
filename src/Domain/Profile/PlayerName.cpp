#include "Domain/Profile/PlayerName.h"

#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games::Vtx {

std::string ShownPlayerName(std::string_view name) {
    return LeftAtMost(name, MaxPlayerNameLength);
}

} // namespace Quandrel::Games::Vtx

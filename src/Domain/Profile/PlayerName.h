#pragma once

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// The most characters a player can type into a name.
inline constexpr int MaxPlayerNameLength = 18;

/// A name read from a file or a reply, cut to what a player could have typed, so that no label is handed more.
std::string ShownPlayerName(std::string_view name);

} // namespace Quandrel::Games::Vtx

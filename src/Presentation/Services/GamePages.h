#pragma once

#include <string>
#include <string_view>

/// The privacy and support pages that come with the game, for the links that settings leave at their defaults.
namespace Quandrel::Games::Vtx::GamePages {

/// The address to open for a link setting: the setting itself when it names a page, and otherwise the game's own page of
/// that name ("Privacy", "Support") as a local file, in the language given where there is one and in US English elsewhere.
std::string Address(std::string_view configured, std::string_view page, std::string_view language);

} // namespace Quandrel::Games::Vtx::GamePages

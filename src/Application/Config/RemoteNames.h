#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A remote text that names a value of the game, as the configuration reads it: the name in any case, or the number of a
/// value that has one.
std::optional<SpecialPackType> SpecialPackNamed(std::string_view text);
std::optional<SkinEventId> SkinEventNamed(std::string_view text);

/// The names that a remote key's text must use for the configuration to read it.
struct RemoteNames {
    std::vector<std::string> Names;
    bool IsList = false; ///< Items separated by vertical bars, or none at all.
    bool (*Reads)(std::string_view name) = nullptr;

    bool Takes(std::string_view text) const;
};

/// None for a key whose text may be anything.
std::optional<RemoteNames> RemoteNamesOf(std::string_view key);

} // namespace Quandrel::Games::Vtx

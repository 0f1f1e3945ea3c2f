#pragma once

#include "Application/Config/RemoteNames.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure {

/// `Page` is a `Url` that may be left empty, for the page of that kind that comes with the game.
enum class SettingKind { Text, Flag, Integer, Number, Date, Url, Page, Choice };

/// One name that `--set` and the configuration file accept.
struct SettingDefinition {
    std::string Name;
    SettingKind Kind = SettingKind::Text;
    std::string Default;
    std::string Help{};

    /// For a choice: the accepted words, separated by vertical bars.
    std::string Choices{};

    /// For a remote span: the length of one of the whole number's units, which the game's clock must be able to hold.
    TimeSpan Unit{};

    /// For a number: the smallest that it may be.
    std::optional<double> Least{};

    /// For a text: the names of the game's values that it must use.
    std::optional<RemoteNames> Names{};

    bool Accepts(std::string_view value) const;

    /// What a value must look like, as the end of a sentence.
    std::string Expectation() const;
};

inline constexpr std::string_view RemoteSettingPrefix = "remote.";

/// Every setting, the remote-configuration keys last.
std::span<const SettingDefinition> SettingTable();

} // namespace Quandrel::Games::Vtx::Infrastructure

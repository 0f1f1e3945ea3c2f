#pragma once

#include <string_view>

namespace Quandrel {

/// How a language and region write numbers and dates.
struct Culture {
    std::string_view Name;
    std::string_view DecimalSeparator;
    std::string_view GroupSeparator;
    std::string_view DatePattern;
    std::string_view TimePattern;

    /// For text that programs read.
    static const Culture Invariant;

    /// The culture of a code such as "fr-FR"; Invariant for a code that the game does not support.
    static const Culture& Get(std::string_view name);

    /// The calling thread's culture: Invariant until the locale manager sets the player's.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

inline constexpr Culture Culture::Invariant{"", ".", ",", "MM/dd/yyyy", "HH:mm:ss"};

} // namespace Quandrel

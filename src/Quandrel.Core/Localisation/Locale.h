/*
 * Holds the fixed table of languages as compile-time constants and maps a culture text onto one of
 * them. TryParse compares the language part with Language() of the entries in All(), so a locale
 * missing from that list is not found by it.
 */
#pragma once

#include "Quandrel.Core/Text/Culture.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quandrel {

/// One of the languages that the game is shown in.
struct Locale {
    // The fields are views that own no text: the constants point at string literals, and any other
    // Locale must not outlive the text it views.
    std::string_view Name;
    std::string_view DisplayName;
    std::string_view CultureCode;

    static const Locale EnglishGB, EnglishUS, French, German, Italian, Japanese, Korean, PortugueseBR, SpanishES, Turkish;

    static std::span<const Locale> All();

    /// The locale for a culture text such as "fr-CA" or "en_GB.UTF-8". Only English tells regions apart.
    static std::optional<Locale> TryParse(std::string_view culture);

    // "pt-BR" gives "pt". TryParse compares this with lower-cased text, so a code must start with
    // two lower-case letters.
    std::string_view Language() const { return CultureCode.substr(0, 2); }
    const Quandrel::Culture& Culture() const { return Quandrel::Culture::Get(CultureCode); }
    std::string ToString() const;

    bool operator==(const Locale&) const = default;
};

inline constexpr Locale Locale::EnglishGB{"EnglishGB", "English GB", "en-GB"};
inline constexpr Locale Locale::EnglishUS{"EnglishUS", "English US", "en-US"};
inline constexpr Locale Locale::French{"French", "French", "fr-FR"};
inline constexpr Locale Locale::German{"German", "German", "de-DE"};
inline constexpr Locale Locale::Italian{"Italian", "Italian", "it-IT"};
inline constexpr Locale Locale::Japanese{"Japanese", "Japanese", "ja-JP"};
inline constexpr Locale Locale::Korean{"Korean", "Korean", "ko-KR"};
inline constexpr Locale Locale::PortugueseBR{"PortugueseBR", "Portuguese BR", "pt-BR"};
inline constexpr Locale Locale::SpanishES{"SpanishES", "Spanish ES", "es-ES"};
inline constexpr Locale Locale::Turkish{"Turkish", "Turkish", "tr-TR"};

} // namespace Quandrel

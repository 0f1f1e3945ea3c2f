#include "Quandrel.Core/Localisation/Locale.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Ascii.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <utility>

namespace Quandrel {

std::span<const Locale> Locale::All() {
    static constexpr Locale Locales[] = {EnglishGB, EnglishUS, French,       German,    Italian,
                                         Japanese,  Korean,    PortugueseBR, SpanishES, Turkish};
    return Locales;
}

namespace {

/// What ends a line of a culture text: a carriage return, a line feed or a form feed.
constexpr std::string_view LineBreaks = "\n\r\f";

/// The language and the region of a lower-case culture text: two letters, alone or followed by a dash or an underscore and
/// the region's letters, after which anything may follow on the same line ("en_gb.utf-8" is "en" and "gb"). None for any
/// other text.
std::optional<std::pair<std::string_view, std::string_view>> LanguageAndRegion(std::string_view culture) {
    if (culture.size() < 2 || !IsAsciiLower(culture[0]) || !IsAsciiLower(culture[1])) {
        return std::nullopt;
    }
    if (culture.size() == 2) {
        return std::pair(culture, std::string_view());
    }
    const std::string_view rest = culture.substr(3);
    const std::size_t letters = std::ranges::find_if_not(rest, IsAsciiLower) - rest.begin();
    if ((culture[2] != '-' && culture[2] != '_') || letters == 0 || rest.find_first_of(LineBreaks) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair(culture.substr(0, 2), rest.substr(0, letters));
}

} // namespace

std::optional<Locale> Locale::TryParse(std::string_view culture) {
    if (culture.empty()) {
        return std::nullopt;
    }

    const std::string lowered = ToLower(culture, Culture::Invariant);
    const auto parts = LanguageAndRegion(lowered);
    if (!parts) {
        QdLog::Debug(Format("Unrecognised culture format: '{0}'.", culture));
        return std::nullopt;
    }

    const auto [language, region] = *parts;
    if (language == EnglishUS.Language()) {
        return region == "gb" ? EnglishGB : EnglishUS;
    }

    const auto locale = TryGetFirst(All(), [&](const Locale& candidate) { return candidate.Language() == language; });
    if (!locale) {
        QdLog::Debug(Format("Unsupported culture: '{0}'", culture));
    }
    return locale;
}

std::string Locale::ToString() const {
    return Format("{0} ({1})", Name, CultureCode);
}

} // namespace Quandrel

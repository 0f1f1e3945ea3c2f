#include "Quandrel.Core/Localisation/Locale.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel {

std::span<const Locale> Locale::All() {
    static constexpr Locale Locales[] = {EnglishGB, EnglishUS, French,       German,    Italian,
                                         Japanese,  Korean,    PortugueseBR, SpanishES, Turkish};
    return Locales;
}

std::optional<Locale> Locale::TryParse(std::string_view culture) {
    if (culture.empty()) {
        return std::nullopt;
    }

    static const Regex pattern(R"(^([a-z]{2})(?:[\-_]([a-z]+).*)?$)");
    const auto match = pattern.Match(ToLower(culture, Culture::Invariant));
    if (!match) {
        QdLog::Debug(Format("Unrecognised culture format: '{0}'.", culture));
        return std::nullopt;
    }

    const std::string& language = match->at(1);
    if (language == EnglishUS.Language()) {
        return match->at(2) == "gb" ? EnglishGB : EnglishUS;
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

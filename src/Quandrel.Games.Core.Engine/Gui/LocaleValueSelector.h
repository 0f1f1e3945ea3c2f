#pragma once

#include "Quandrel.Core/Localisation/Locale.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Quandrel::Games {

/// The languages for which a layout value differs from the English one.
template <class T>
struct LocaleValues {
    std::optional<T> de, es, fr, it, jp, ko, pt, tr;
    std::optional<T> nonLatin; ///< For Japanese and Korean, where they have no value of their own.
};

/// Picks the value that a locale uses.
struct LocaleValueSelector {
    template <class T>
    static T Select(const Locale& current, T standard, const LocaleValues<std::type_identity_t<T>>& values = {}) {
        const std::pair<const Locale&, const std::optional<T>&> variants[] = {
            {Locale::Japanese, values.jp ? values.jp : values.nonLatin},
            {Locale::Korean, values.ko ? values.ko : values.nonLatin},
            {Locale::French, values.fr},
            {Locale::German, values.de},
            {Locale::Italian, values.it},
            {Locale::PortugueseBR, values.pt},
            {Locale::SpanishES, values.es},
            {Locale::Turkish, values.tr},
        };

        for (const auto& [locale, value] : variants) {
            if (locale == current) {
                return value.value_or(standard);
            }
        }
        return standard;
    }
};

} // namespace Quandrel::Games

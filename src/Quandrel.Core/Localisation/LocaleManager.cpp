/*
 * Chooses the locale at construction and keeps three things in step afterwards: the current
 * locale, the stored culture code and the formatting culture. Choices go through SetCurrent, which
 * checks, stores and applies; a locale read from the store goes straight to Apply, as it needs no
 * second write.
 */
#include "Quandrel.Core/Localisation/LocaleManager.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <utility>

namespace Quandrel {

namespace {

// Guarantees at least one supported locale, which SupportedDefault relies on when it takes the
// front of the list.
std::vector<Locale> OrEnglish(std::vector<Locale> supported) {
    if (supported.empty()) {
        QdLog::Warning(Format("No supported locales provided. This must be corrected. Creating with '{0}'.", Locale::EnglishUS));
        supported.push_back(Locale::EnglishUS);
    }
    return supported;
}

} // namespace

PersistentLocaleManager::PersistentLocaleManager(std::vector<Locale> supported, Locale defaultLocale,
                                                 Ref<ILocalNameValueStore> localStore,
                                                 const std::function<std::optional<std::string>()>& getSystemCulture)
    : supported(OrEnglish(std::move(supported))), localStore(std::move(localStore)) {
    // Replaced before it is used below, because SetCurrent refuses an unsupported locale and would
    // leave nothing stored.
    defaultLocale = SupportedDefault(defaultLocale);

    if (const auto stored = StoredLocale()) {
        Apply(*stored);
    } else if (const auto system = ParseSupported(getSystemCulture().value_or(""), "System")) {
        // Stores the locale's own code, not the device's text: a device set to "fr-CA" gives
        // French, and "fr-FR" is what the next start reads.
        SetCurrent(*system);
    } else {
        QdLog::Warning(Format("Defaulting to '{0}'.", defaultLocale));
        SetCurrent(defaultLocale);
    }
}

void PersistentLocaleManager::SetCurrent(Locale locale) {
    if (!IsSupported(locale)) {
        QdLog::Warning(Format("Locale '{0}' is unsupported. Current locale will remain as '{1}'.", locale, current));
        return;
    }

    // Stored before it is applied, so if the store throws, the current locale and the culture stay
    // as they were.
    localStore->SetString(StoreKey, std::string(locale.CultureCode));
    Apply(locale);
}

bool PersistentLocaleManager::IsSupported(Locale locale) const {
    return std::ranges::find(supported, locale) != supported.end();
}

Locale PersistentLocaleManager::SupportedDefault(Locale wanted) const {
    if (IsSupported(wanted)) {
        return wanted;
    }

    const Locale replacement = IsSupported(Locale::EnglishUS) ? Locale::EnglishUS : supported.front();
    QdLog::Warning(Format("The default locale '{0}' is unsupported. Defaulting to '{1}'.", wanted, replacement));
    return replacement;
}

// The origin is written as given where it starts a message and with a small first letter inside
// one.
std::optional<Locale> PersistentLocaleManager::ParseSupported(const std::string& culture, std::string_view origin) const {
    const auto locale = Locale::TryParse(culture);
    if (!locale) {
        QdLog::Warning(Format("Unable to parse the {0} culture '{1}'.", FirstCharToLowerCase(origin), culture));
        return std::nullopt;
    }
    if (!IsSupported(*locale)) {
        QdLog::Warning(Format("{0} locale '{1}' is unsupported.", origin, *locale));
        return std::nullopt;
    }

    QdLog::Debug(Format("Using {0} locale '{1}'.", FirstCharToLowerCase(origin), *locale));
    return locale;
}

std::optional<Locale> PersistentLocaleManager::StoredLocale() const {
    if (const auto culture = localStore->GetString(StoreKey)) {
        // A stored culture that no longer parses or is no longer supported gives none, so the
        // constructor goes on to the device's culture and overwrites the entry.
        return ParseSupported(*culture, "Stored");
    }

    QdLog::Debug("No culture stored.");
    return std::nullopt;
}

void PersistentLocaleManager::Apply(Locale locale) {
    current = locale;
    Culture::SetCurrent(locale.Culture());
}

} // namespace Quandrel

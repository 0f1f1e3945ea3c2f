#pragma once

#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Localisation/Locale.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel {

/// Tells which language the game is shown in.
class ILocaleProvider : public virtual Object {
public:
    virtual Locale Current() const = 0;
};

/// Picks the language at start-up (the stored choice, else the device's, else the default), stores every choice and makes
/// it the formatting culture of the calling thread.
class PersistentLocaleManager final : public ILocaleProvider {
public:
    /// The entry of its store that holds the player's choice.
    static constexpr auto StoreKey = "culture-code";

    PersistentLocaleManager(std::vector<Locale> supported, Locale defaultLocale, Ref<ILocalNameValueStore> localStore,
                            const std::function<std::optional<std::string>()>& getSystemCulture);

    Locale Current() const override { return current; }

    /// A locale that is not supported is refused with a warning.
    void SetCurrent(Locale locale);

    const std::vector<Locale>& Supported() const { return supported; }

private:
    bool IsSupported(Locale locale) const;
    Locale SupportedDefault(Locale wanted) const;
    std::optional<Locale> ParseSupported(const std::string& culture, std::string_view origin) const;
    std::optional<Locale> StoredLocale() const;
    void Apply(Locale locale);

    std::vector<Locale> supported;
    Ref<ILocalNameValueStore> localStore;
    Locale current = Locale::EnglishUS;
};

using ILocaleManager = PersistentLocaleManager;

} // namespace Quandrel

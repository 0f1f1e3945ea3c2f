/*
 * Turns typed reads and writes into text entries of one underlying store, kept apart by a scope
 * put before each name. Most getters go through Load, which fetches the text, parses it and
 * settles on the fallback; the setters of plain values go through Save. Both log a failure of the
 * store instead of passing it on, so a service carries on with its defaults. GetNullableInt,
 * TryGetString and ReadAhead catch nothing.
 */
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games {

namespace {

constexpr auto LogPrefix = "LocalStore: ";

void LogFailure(const std::string& message) {
    QdLog::Error(LogPrefix + message, std::current_exception());
}

// Text that does not parse gives an empty result and a debug line, not an exception. Load then
// returns the fallback but leaves the entry where it is.
template <class T>
std::optional<T> Parse(std::optional<T> (*parser)(std::string_view), std::string_view typeName, const std::string& name,
                       const std::string& text) {
    const auto value = parser(text);
    if (!value) {
        QdLog::Debug(LogPrefix + Format("Unable to parse {0} '{1}' with value '{2}'.", typeName, name, text));
    }
    return value;
}

// Reads back the tick count that SetTimeSpan stores.
std::optional<TimeSpan> ParseTimeSpan(const std::string& name, const std::string& text) {
    return Parse(TryParseLong, "long", name, text).transform(TimeSpan::FromTicks);
}

/// Typed values as invariant text in entries named "scope.name". An entry that cannot even be loaded is deleted, so that it
/// fails only once.
class ScopedLocalNameValueStore final : public ILocalNameValueStore {
public:
    ScopedLocalNameValueStore(Ref<ILocalStore> store, std::string scope) : store(std::move(store)), scope(std::move(scope)) {}

    // Load calls this while it handles a failure, so an exception let out here would reach the
    // caller in place of the fallback.
    void Delete(const std::string& name) override {
        try {
            store->Delete(GetScopedName(name));
        } catch (const std::exception&) {
            LogFailure(Format("Unable to delete '{0}'.", name));
        }
    }

    bool GetBool(const std::string& name, bool fallback) override {
        return Load("bool", name, fallback, [&](const std::string& text) { return Parse(TryParseBool, "bool", name, text); });
    }

    DateTime GetDateTime(const std::string& name, DateTime fallback) override {
        return Load("DateTime", name, fallback, [&](const std::string& text) {
            // FromBinary undoes the ToBinary of SetDateTime, so the two must change together.
            return Parse(TryParseLong, "long", name, text).transform(DateTime::FromBinary);
        });
    }

    int GetInt(const std::string& name, int fallback) override { return LoadInt("int", name, fallback); }

    // An absent entry and an unreadable number both give the fallback, which may be empty itself.
    // Nothing is deleted.
    std::optional<int> GetNullableInt(const std::string& name, std::optional<int> fallback) override {
        const auto value =
            TryGetString(name).and_then([&](const std::string& text) { return Parse(TryParseInt, "int", name, text); });
        return value ? value : fallback;
    }

    std::optional<std::string> GetString(const std::string& name, std::optional<std::string> fallback) override {
        // Every text is accepted, so an entry that holds an empty text is returned as such and not
        // replaced by the fallback.
        return Load("string", name, fallback, [](const std::string& text) { return std::optional(text); });
    }

    TimeSpan GetTimeSpan(const std::string& name, TimeSpan fallback) override {
        return Load("TimeSpan", name, fallback, [&](const std::string& text) { return ParseTimeSpan(name, text); });
    }

    std::optional<std::string> TryGetString(const std::string& name) override { return store->TryGet(GetScopedName(name)); }

    // A blank entry counts as absent and never reaches the parser, so it leaves no debug line.
    // Unlike in Load, a failure leaves the entry in place.
    std::optional<TimeSpan> TryGetTimeSpan(const std::string& name) override {
        try {
            const std::string text = TryGetString(name).value_or("");
            return IsNullOrWhitespace(text) ? std::nullopt : ParseTimeSpan(name, text);
        } catch (const std::exception&) {
            LogFailure(Format("Unable to TryGet TimeSpan '{0}'", name));
            return std::nullopt;
        }
    }

    void ReadAhead(const std::string& name) override { store->ReadAhead(GetScopedName(name)); }

    void SetBool(const std::string& name, bool value) override { Save("bool", name, value, value); }
    void SetDateTime(const std::string& name, DateTime value) override { Save("DateTime", name, value, value.ToBinary()); }
    void SetInt(const std::string& name, int value) override { Save("int", name, value, value); }
    void SetString(const std::string& name, const std::string& value) override { Save("string", name, value, value); }
    void SetTimeSpan(const std::string& name, TimeSpan value) override { Save("TimeSpan", name, value, value.Ticks()); }

    void SetStringFrom(const std::string& name, std::function<std::string()> make) override {
        try {
            // Only what is thrown before SetFrom returns is caught here; a store may run the
            // function later.
            store->SetFrom(GetScopedName(name), std::move(make));
        } catch (const std::exception&) {
            LogFailure(Format("Unable to save string '{0}'.", name));
        }
    }

private:
    // Enums are stored by number, so renumbering one changes what its saved entries mean.
    int GetEnumValue(const std::string& name, int fallback) override { return LoadInt("T", name, fallback); }
    void SetEnumValue(const std::string& name, int value) override { Save("T", name, value, value); }

    std::string GetScopedName(const std::string& name) const { return scope + "." + name; }

    int LoadInt(std::string_view typeName, const std::string& name, int fallback) {
        return Load(typeName, name, fallback, [&](const std::string& text) { return Parse(TryParseInt, typeName, name, text); });
    }

    template <class T>
    T Load(std::string_view typeName, const std::string& name, const T& fallback, auto parse) {
        try {
            // A store may answer for a missing entry with an empty optional or with an exception.
            // Both lead to the fallback, but only the exception is logged and has the entry
            // deleted.
            if (const auto value = store->Get(GetScopedName(name)).and_then(parse)) {
                return *value; // NOLINT(bugprone-optional-value-conversion): T is itself optional only for texts
            }
        } catch (const std::exception&) {
            LogFailure(Format("Unable to load {0} '{1}'. Defaulting to '{2}'.", typeName, name, fallback));
            Delete(name);
        }
        return fallback;
    }

    // Takes the value twice: as shown in the log, and as stored in the entry, such as a time span
    // and its ticks. The invariant culture keeps the stored text the same whatever the language of
    // the device.
    void Save(std::string_view typeName, const std::string& name, FormatArg shown, FormatArg stored) {
        try {
            store->Set(GetScopedName(name), stored.ToString({}, Culture::Invariant));
        } catch (const std::exception&) {
            LogFailure(Format("Unable to save {0} '{1}' with value '{2}'.", typeName, name, shown));
        }
    }

    Ref<ILocalStore> store;
    std::string scope;
};

} // namespace

Ref<ILocalNameValueStore> ScopedLocalNameValueStoreFactory::Create(const std::string& scope) {
    return Make<ScopedLocalNameValueStore>(localStore, scope);
}

} // namespace Quandrel::Games

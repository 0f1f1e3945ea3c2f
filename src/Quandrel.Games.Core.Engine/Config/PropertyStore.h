/*
 * Splits typed values into simple parts, stores each under its own key and puts them together
 * again on loading. Saving and loading both go through ForEachComponent, so they agree on the
 * suffixes. A value saved through this store is afterwards loaded from its cache, not from the
 * settings.
 */
#pragma once

#include "Engine/Platform/StoredSettings.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <any>
#include <concepts>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Quandrel::Games {

/// Typed values by name in the engine's stored settings: enumerations, flags, numbers, texts, closed intervals and vectors.
/// Any other type throws `std::logic_error`.
class PropertyStore {
public:
    PropertyStore(std::string baseName, Ref<Engine::StoredSettings> settings);

    bool HasValue(const std::string& name) const;

    /// Writes nothing when the value is the one saved last.
    template <class T>
    void SaveValue(const std::string& name, T value) {
        Components components;
        // An unsupported type throws here, before anything is stored or cached.
        ForEachComponent(value, "save", [&](const char* suffix, const auto& field) { components[suffix] = ToStored(field); });
        Save(KeyOf(name), {value, std::move(components)});
    }

    /// Throws `std::bad_any_cast` when the name was saved as another type in this run.
    template <class T>
    T LoadValue(const std::string& name, T defaultValue) const {
        const std::string key = KeyOf(name);
        if (const auto cached = cache.find(key); cached != cache.end()) {
            return std::any_cast<T>(cached->second.Value);
        }

        ForEachComponent(defaultValue, "load", [&]<class Field>(const char* suffix, Field& field) {
            // Each part falls back on its own default: with the default {1, 9} and only ".min"
            // stored, as 3, the result is {3, 9}.
            field = FromStored<Field>(settings->Get(key + suffix, ToStored(field)));
        });
        return defaultValue;
    }

    template <class T>
    std::optional<T> TryLoadValue(const std::string& name) const {
        // HasValue has to be asked first, because LoadValue would return T{} for an absent name as
        // if it had been stored.
        return HasValue(name) ? std::optional(LoadValue(name, T{})) : std::nullopt;
    }

private:
    /// By the suffix of their key.
    using Components = std::map<std::string, Engine::StoredSettings::Value>;

    // Value is what LoadValue hands back. Stored is kept beside it because std::any cannot be
    // compared, while the parts can.
    struct Saved {
        std::any Value;
        Components Stored;
    };

    template <class T>
    static void ForEachComponent(T& value, const std::string& action, auto visit) {
        if constexpr (std::is_enum_v<T> || std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                      std::same_as<T, std::string>) {
            visit("", value);
        } else if constexpr (std::same_as<T, FClosedInterval> || std::same_as<T, IClosedInterval>) {
            visit(".min", value.Min);
            visit(".max", value.Max);
        } else if constexpr (requires { value.x + value.y; } && !requires { value.w; } && !requires { value.width; }) {
            // Whatever has an x and a y that can be added counts as a vector, with z as an
            // optional third part. Types with a w or a width are kept out, so they throw instead
            // of losing parts.
            visit(".x", value.x);
            visit(".y", value.y);
            if constexpr (requires { value.z; }) {
                visit(".z", value.z);
            }
        } else {
            throw std::logic_error("Not yet able to " + action + " values of type: " + ShortNameOf(typeid(T)));
        }
    }

    template <class Field>
    static auto ToStored(const Field& field) {
        if constexpr (std::is_enum_v<Field> || std::same_as<Field, bool>) {
            return static_cast<int>(field);
        } else {
            return field;
        }
    }

    template <class Field>
    static Field FromStored(const auto& stored) {
        if constexpr (std::same_as<Field, bool>) {
            // Only 1 reads as true; any other stored number, such as 2, is false.
            return stored == 1;
        } else {
            // An enumeration takes the number as it is, without a check that an enumerator has it.
            return static_cast<Field>(stored);
        }
    }

    // The base name "audio" and the name "pos" give "audio.pos", and the x of a vector is then
    // stored under "audio.pos.x".
    std::string KeyOf(const std::string& name) const { return baseName + '.' + name; }
    void Save(const std::string& key, Saved saved);

    std::string baseName;
    Ref<Engine::StoredSettings> settings;
    // Filled by saving alone. Loading leaves it untouched, so the first save of a name writes even
    // if the settings already hold that value.
    std::map<std::string, Saved> cache;
};

using IPropertyStore = PropertyStore;

} // namespace Quandrel::Games

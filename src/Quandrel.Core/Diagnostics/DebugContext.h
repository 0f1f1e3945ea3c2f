/*
 * Stores debug values under text keys and reads them back as the type the caller asks for. Get
 * does the conversion once in the base class and reaches the storage through the private virtual
 * Find, so an implementation supplies just Set and Find. One implementation drops what it is
 * given, and the other keeps it in a map.
 */
#pragma once

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Text/Strings.h"

#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace Quandrel {

/// A store of debug values by key.
class IDebugContext {
public:
    virtual ~IDebugContext() = default;

    virtual void Set(const std::string& key, ArgValue value) = 0;

    /// Texts, numbers and flags are converted through the stored value's text; anything else must be a `T`.
    template <class T>
    T Get(const std::string& key, T fallback) const {
        // The fallback covers a missing key alone, not a value that fails to convert.
        const ArgValue* value = Find(key);
        if (value == nullptr) {
            return fallback;
        }

        // The invariant culture keeps the text the same whatever the user's regional settings, so
        // that it can be parsed again.
        const std::string text = value->ToString({}, Culture::Invariant);
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool(text);
        } else if constexpr (std::is_same_v<T, int>) {
            return ToInt(text);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Text that is not a number gives 0 here, not the fallback.
            return static_cast<T>(TryParseDouble(text).value_or(0));
        } else if (const T* held = value->TryGet<T>()) {
            // No conversion is tried for other types: the value must be held as a T, or the throw
            // below names the key and the type.
            return *held;
        } else {
            throw QdException("Unable to convert the Debug.Context value at key '" + key + "' to type '" + FullNameOf(typeid(T)) +
                              "'");
        }
    }

private:
    // Null means no such key. The pointer is borrowed from the context, and Get copies from it
    // before returning.
    virtual const ArgValue* Find(const std::string& key) const = 0;
};

/// Keeps nothing.
class NullDebugContext final : public IDebugContext {
public:
    // The value is dropped, so a later Get returns its fallback.
    void Set(const std::string&, ArgValue) override {}

private:
    const ArgValue* Find(const std::string&) const override { return nullptr; }
};

class DebugContext final : public IDebugContext {
public:
    // A second Set under the same key replaces the first value.
    void Set(const std::string& key, ArgValue value) override { dictionary.insert_or_assign(key, std::move(value)); }

private:
    const ArgValue* Find(const std::string& key) const override {
        const auto found = dictionary.find(key);
        return found != dictionary.end() ? &found->second : nullptr;
    }

    std::map<std::string, ArgValue> dictionary;
};

} // namespace Quandrel

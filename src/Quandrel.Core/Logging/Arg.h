#pragma once

#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quandrel {

struct Arg;
struct QdVector2;
struct QdVector3;
using Args = std::vector<Arg>;

/// The value of a log argument: nothing, or a copy of anything that can be written as text.
class ArgValue {
public:
    ArgValue() = default;
    explicit ArgValue(std::string text);
    explicit ArgValue(std::exception_ptr exception);
    explicit ArgValue(Args properties);

    template <class T>
    explicit ArgValue(T held) : value(std::move(held)), operations(&OperationsOn<T>) {}

    bool IsNull() const { return !value.has_value(); }

    /// Null when the value is no `T`.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value);
    }

    /// Null when the value is no exception.
    const std::exception_ptr* TryGetException() const;

    bool IsEnum() const { return operations != nullptr && operations->IsEnum; }

    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

    bool operator==(const ArgValue& other) const;

private:
    struct Operations {
        std::string (*Write)(const std::any&, std::string_view, const Culture&);
        bool (*Equal)(const std::any&, const std::any&);
        bool IsEnum = false;
    };

    template <class T>
    static std::string Write(const std::any& held, std::string_view format, const Culture& culture) {
        return FormatValue(std::any_cast<const T&>(held), format, culture);
    }

    template <class T>
    static bool Equal(const std::any& left, const std::any& right) {
        if constexpr (std::equality_comparable<T>) {
            return std::any_cast<const T&>(left) == std::any_cast<const T&>(right);
        } else {
            return &left == &right;
        }
    }

    template <class T>
    static constexpr Operations OperationsOn{&Write<T>, &Equal<T>, std::is_enum_v<T>};

    struct HeldException;

    std::any value;
    const Operations* operations = nullptr;
};

/// A named value of a log call. Names are snake_case; those that start with "_" belong to the logging system.
struct Arg {
    /// Marks an argument that the logger replaces by its properties.
    static constexpr std::string_view ExplodedPrefix = "_*";

    /// Takes the text of any value at once. An absent value stays null.
    template <class T>
    static Arg String(std::string name, const T& value) {
        if constexpr (requires { value.has_value(); } || std::is_pointer_v<T>) {
            if (!value) {
                return {std::move(name), ArgValue()};
            }
        }
        return {std::move(name), ArgValue(FormatValue(value))};
    }

    static Arg Strings(std::string name, std::span<const std::string> values, std::string_view token = ",");
    static Arg Bool(std::string name, bool value);
    static Arg Int(std::string name, int value);
    static Arg Long(std::string name, std::int64_t value);
    static Arg Float(std::string name, float value);
    static Arg Double(std::string name, double value);
    static Arg DateTime(std::string name, Quandrel::DateTime value);
    static Arg DateTime(std::string name, DateTimeOffset value);

    static Arg Vector2(std::string name, const QdVector2& value);
    static Arg Vector3(std::string name, const QdVector3& value);

    /// Written "hh:mm:ss:fff".
    static Arg TimeSpan(std::string name, Quandrel::TimeSpan value);

    static Arg Exception(std::exception_ptr value);
    static Arg Exception(std::string name, std::exception_ptr value);

    /// Keeps a copy of any value that has a text form, such as a vector.
    template <class T>
    static Arg Of(std::string name, T value) {
        return {std::move(name), ArgValue(std::move(value))};
    }

    template <class E>
        requires std::is_enum_v<E>
    static Arg Enum(std::string name, E value) {
        return Of(std::move(name), value);
    }

    template <class D>
    static Arg Decimal(std::string name, D value) {
        return Of(std::move(name), value);
    }

    /// Becomes one argument per property, named "name.Property". `PropertiesOf` in LogContext.h lists those of a described
    /// struct.
    static Arg Explode(const std::string& name, Args properties);

    static Arg StackTrace(std::string name = "StackTrace", bool limitToPrivate = true, bool ignoreSystem = true);

    /// The format starts with a colon (numbers and dates, in the invariant culture) or a comma (the width of a text).
    /// A missing or blank value gives the default.
    std::string AsString(std::string_view defaultValue = {}, std::string_view format = {}) const;
    bool AsBool(bool defaultValue = false) const;
    int AsInt(int defaultValue = 0) const;
    float AsFloat(float defaultValue = 0) const;
    Quandrel::DateTime AsDateTime(Quandrel::DateTime defaultValue = {}) const;
    QdVector3 AsVector3(const QdVector3& defaultValue) const;

    template <class T>
    T As(T defaultValue = {}) const {
        const T* held = Value.TryGet<T>();
        return held != nullptr ? *held : std::move(defaultValue);
    }

    bool IsException() const { return Value.TryGetException() != nullptr; }
    bool IsFramework() const { return Name.starts_with('_'); }

    std::string ToString() const;

    bool operator==(const Arg&) const = default;

    std::string Name;
    ArgValue Value;
};

} // namespace Quandrel

#pragma once

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/NumberFormat.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Quandrel {

/// "Health { Value = 1, Status = Normal }": the fields and getters that BOOST_DESCRIBE_STRUCT lists for the record.
template <class Record>
std::string RecordText(const Record& record, const Culture& culture = Culture::Current());

/// One value as text. Takes numbers, flags ("True"), strings, enumerations, optionals (nothing when absent), variants,
/// lists (only their length), described records and any type with ToString(format, culture) or ToString().
template <class T>
std::string FormatValue(const T& value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), format, culture);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, format, culture);
    } else if constexpr (NamedEnum<T>) {
        return format == "d" || format == "D" ? std::to_string(std::to_underlying(value)) : EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(std::to_underlying(value));
    } else if constexpr (requires { value.ToString(format, culture); }) {
        return value.ToString(format, culture);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { value.has_value(); }) {
        return value ? FormatValue(*value, format, culture) : std::string();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        return RecordText(value, culture);
    } else if constexpr (requires { value.valueless_by_exception(); }) {
        return std::visit([&](const auto& held) { return FormatValue(held, format, culture); }, value);
    } else if constexpr (requires { value.size(); } && !std::constructible_from<std::string, const T&>) {
        return "[" + std::to_string(value.size()) + "]";
    } else {
        return std::string(value);
    }
}

template <class Record>
std::string RecordText(const Record& record, const Culture& culture) {
    using namespace boost::describe;

    std::string text = ShortNameOf(typeid(Record)) + " {";
    boost::mp11::mp_for_each<describe_members<Record, mod_public | mod_inherited | mod_any_member>>([&](auto member) {
        text += text.ends_with('{') ? " " : ", ";
        text += std::string(member.name) + " = " + FormatValue(std::invoke(member.pointer, record), {}, culture);
    });
    return text + " }";
}

/// An argument of a composite format. Like a string_view, it refers to its value and must not outlive it.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value)
        : value(static_cast<const void*>(&value)), write([](const void* erased, std::string_view format, const Culture& culture) {
              return FormatValue(*static_cast<const T*>(erased), format, culture);
          }) {}

    std::string ToString(std::string_view format, const Culture& culture) const { return write(value, format, culture); }

private:
    const void* value;
    std::string (*write)(const void*, std::string_view, const Culture&);
};

/// Fills the placeholders "{index[,width][:format]}" of a pattern; "{{" and "}}" are braces.
/// Throws FormatException for a malformed pattern or an index without an argument.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args, const Culture& culture = Culture::Current());

/// Format("{0:N0} coins", 4000) in the player's culture.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// Format for text that programs read.
template <class... Args>
std::string FormatInvariant(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}, Culture::Invariant);
}

/// Pads with blanks to a width in characters: on the left for a positive width, on the right for a negative one.
std::string PadToWidth(std::string text, int width);

} // namespace Quandrel

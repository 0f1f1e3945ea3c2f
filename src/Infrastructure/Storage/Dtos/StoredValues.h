#pragma once

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace Detail {

template <class T>
std::string TextOf(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::format("{}", value);
    }
}

} // namespace Detail

/// A stored number beyond those the game writes loads as the nearest one it does, with a warning: the rest of the profile
/// is worth more than the difference. A stored real that is not a number loads as the lower end.
template <class T>
T Held(T stored, std::type_identity_t<T> lower, std::type_identity_t<T> upper, std::string_view field) {
    bool isNumber = true;
    if constexpr (std::floating_point<T>) {
        isNumber = !std::isnan(stored);
    }
    const T held = isNumber ? std::clamp(stored, lower, upper) : lower;
    if (held != stored) {
        QdLog::Warning(fmt::format("The stored {} of {} is out of range; it loads as {}.", field, Detail::TextOf(stored),
                                   Detail::TextOf(held)),
                       {Arg::String("field", std::string(field))});
    }
    return held;
}

/// A number that the game only ever counts up from zero.
inline int Count(int stored, std::string_view field) {
    return Held(stored, 0, std::numeric_limits<int>::max(), field);
}

namespace Detail {

/// Holds each whole number of a record as a count, named by the section and the field as they are stored.
struct CountHolder : FieldVisitor {
    std::string_view Section;

    void operator()(std::string_view name, int& count) const { count = Count(count, fmt::format("{}.{}", Section, name)); }
    void operator()(std::string_view, const auto&) const {}
};

} // namespace Detail

/// A stored record whose every whole number is a count, such as the lifetime statistics, with each one held.
template <class Record>
Record WithCountsHeld(Record record, std::string_view section) {
    Detail::CountHolder holder{.Section = section};
    record.JsonFields(holder);
    return record;
}

/// An id, state or amount as stored. A number that no enumerator has names nothing the game knows, and makes the record
/// unusable, as an id without a row in its table does.
template <class T>
T As(int number) {
    const auto value = static_cast<T>(number);
    if constexpr (NamedEnum<T>) {
        if (!IsDefined(value)) {
            throw std::invalid_argument(fmt::format("No {} exists with number {}.", ShortNameOf(typeid(T)), number));
        }
    }
    return value;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos

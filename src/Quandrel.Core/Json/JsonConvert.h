#pragma once

#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel {

struct JsonSettings {
    std::string_view DateFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";
    bool EnumsAsNames = false;
};

/// Specialise with `static Json Write(const T&, const JsonSettings&)` and `static T Read(const Json&)` for a type
/// that a field list cannot describe.
template <class T>
struct JsonConverter;

/// Writes numbers, flags, strings, enumerations, dates, spans, decimals, optionals, vectors, maps by string and records
/// with a field list (JsonFields.h).
template <class T>
Json ToJson(const T& value, const JsonSettings& settings = {});

/// Members are matched without regard to case and unknown ones ignored. A missing one keeps its initial value, as does
/// a null string, list or record: a field that must tell is an optional. Anything else amiss throws JsonException.
template <class T>
T FromJson(const Json& json);

template <class T>
std::string SerializeJson(const T& value, const JsonSettings& settings = {}) {
    return ToJson(value, settings).Dump();
}

template <class T>
T DeserializeJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

namespace Detail {

/// Takes the first name off a list such as "Firm, Hard, Soft".
std::string_view TakeFieldName(std::string_view& names);

} // namespace Detail

/// What visits a record's fields: the record's `JsonFields` hands it each field with the name it is stored by, and it
/// calls itself with that name and the field.
struct FieldVisitor {
    void Each(this auto& self, std::string_view names, auto&... fields) { (self(Detail::TakeFieldName(names), fields), ...); }
};

namespace Detail {

double ReadReal(const Json& json);
DateTime ReadDateTime(const Json& json);
DateTimeOffset ReadDateTimeOffset(const Json& json);
TimeSpan ReadTimeSpan(const Json& json);
Decimal ReadDecimal(const Json& json);
int ReadEnum(const Json& json, std::span<const EnumEntry> entries);

struct FieldWriter : FieldVisitor {
    const JsonSettings& Settings;
    Json::MemberList Members;

    void operator()(std::string_view name, const auto& field) {
        Members.emplace_back(std::string(name), ToJson(field, Settings));
    }
};

struct FieldReader : FieldVisitor {
    const Json& Source;

    template <class T>
    void operator()(std::string_view name, T& field) {
        // A constant, such as a record's version, is only written.
        if constexpr (!std::is_const_v<T>) {
            if (const Json* member = Source.FindIgnoringCase(name)) {
                field = FromJson<T>(*member);
            }
        }
    }
};

template <class T>
concept HasJsonConverter = requires { sizeof(JsonConverter<T>); };

template <class T>
concept JsonRecord = requires(T record, FieldReader reader) { record.JsonFields(reader); };

template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept JsonMap = std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; };

template <class T>
concept JsonList = requires(T list, T::value_type item) { list.push_back(item); } && !std::same_as<T, std::string>;

} // namespace Detail

/// Reads into a record that exists already.
template <class T>
void PopulateFromJson(T& record, const Json& json) {
    json.Members(); // Throws unless it is an object.
    Detail::FieldReader reader{.Source = json};
    record.JsonFields(reader);
}

template <class T>
Json ToJson(const T& value, const JsonSettings& settings) {
    if constexpr (Detail::HasJsonConverter<T>) {
        return JsonConverter<T>::Write(value, settings);
    } else if constexpr (NamedEnum<T>) {
        return settings.EnumsAsNames ? Json(EnumName(value)) : Json(std::to_underlying(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_underlying(value);
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, DateTimeOffset>) {
        return value.ToString(settings.DateFormat);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return value.ToString();
    } else if constexpr (std::same_as<T, Decimal>) {
        return value.ToDouble();
    } else if constexpr (Detail::JsonOptional<T>) {
        return value ? ToJson(*value, settings) : Json();
    } else if constexpr (Detail::JsonList<T>) {
        Json array = Json::Array();
        for (const auto& item : value) {
            array.Add(ToJson(item, settings));
        }
        return array;
    } else if constexpr (Detail::JsonMap<T>) {
        Detail::FieldWriter writer{.Settings = settings};
        for (const auto& [name, member] : value) {
            writer(name, member);
        }
        return Json::Object(std::move(writer.Members));
    } else if constexpr (std::constructible_from<Json, const T&>) {
        return Json(value);
    } else {
        Detail::FieldWriter writer{.Settings = settings};
        const_cast<T&>(value).JsonFields(writer); // One list serves both ways; the writer only reads.
        return Json::Object(std::move(writer.Members));
    }
}

template <class T>
T FromJson(const Json& json) {
    if constexpr (Detail::HasJsonConverter<T>) {
        return JsonConverter<T>::Read(json);
    } else if constexpr (std::same_as<T, Json>) {
        return json;
    } else if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        return json.AsInt();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return json.AsLong();
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(Detail::ReadReal(json));
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(Detail::ReadEnum(json, Detail::EnumEntries<T>));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(json.AsInt());
    } else if constexpr (std::same_as<T, DateTime>) {
        return Detail::ReadDateTime(json);
    } else if constexpr (std::same_as<T, DateTimeOffset>) {
        return Detail::ReadDateTimeOffset(json);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return Detail::ReadTimeSpan(json);
    } else if constexpr (std::same_as<T, Decimal>) {
        return Detail::ReadDecimal(json);
    } else {
        T value{};
        if (json.IsNull()) {
            return value;
        }

        if constexpr (std::same_as<T, std::string>) {
            value = json.AsString();
        } else if constexpr (Detail::JsonOptional<T>) {
            value = FromJson<typename T::value_type>(json);
        } else if constexpr (Detail::JsonList<T>) {
            for (const Json& item : json.Items()) {
                if (item.IsNull() && Detail::JsonRecord<typename T::value_type>) {
                    throw JsonException("A list of records holds a null.");
                }
                value.push_back(FromJson<typename T::value_type>(item));
            }
        } else if constexpr (Detail::JsonMap<T>) {
            for (const auto& [name, member] : json.Members()) {
                value.insert_or_assign(name, FromJson<typename T::mapped_type>(member));
            }
        } else {
            PopulateFromJson(value, json);
        }
        return value;
    }
}

} // namespace Quandrel

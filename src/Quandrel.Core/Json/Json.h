#pragma once

#include "Quandrel.Core/Text/FormatException.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quandrel {

/// JSON that is malformed, or not of the shape its reader needs.
class JsonException : public FormatException {
public:
    using FormatException::FormatException;
};

struct JsonMember;

/// A JSON value. Objects keep their members in order; of two members with one name the later counts.
/// Asking for a kind that the value is not throws JsonException.
class Json {
public:
    using ItemList = std::vector<Json>;
    using MemberList = std::vector<JsonMember>;

    /// Deeper text is refused, so that nothing that walks a value can exhaust the stack.
    static constexpr std::size_t MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T number) : Json(static_cast<std::int64_t>(number), std::same_as<T, bool>) {}
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string text);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(ItemList items = {});
    static Json Object(MemberList members);
    static Json Object();

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// One line, or indented by that many blanks a level. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(std::optional<int> indent = std::nullopt) const;

    /// A string's own text, nothing for null, "True" or "False" for a flag, and otherwise the JSON.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<ItemList>(value); }
    bool IsObject() const { return std::holds_alternative<MemberList>(value); }
    std::string_view KindName() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const ItemList& Items() const;
    const MemberList& Members() const;

    /// Null when there is no such member, or this is no object.
    const Json* Find(std::string_view name) const;
    const Json* FindIgnoringCase(std::string_view name) const;

    /// Follows a path of member names and array indices such as "/Wallet/Hard"; null when it leads nowhere.
    const Json* FindPath(std::string_view path) const;

    /// The member, or a JSON null when there is none.
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member and returns it.
    Json& Set(std::string_view name, Json member);
    void Remove(std::string_view name);
    void Add(Json item);

    /// An integer equals the same number written with a fraction; the order of members does not matter.
    bool operator==(const Json& other) const;

private:
    Json(std::int64_t number, bool isFlag);

    class Builder;

    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ItemList, MemberList> value;
};

struct JsonMember {
    std::string Name;
    Json Value;
};

/// Questions about a value that may be absent.
inline namespace JsonTokenExtensions {

inline bool Is_JNull(const Json* token) {
    return token == nullptr || token->IsNull();
}

inline bool Is_double(const Json* token) {
    return token != nullptr && token->IsNumber();
}

inline double As_double(const Json* token, double defaultValue = 0) {
    return Is_double(token) ? token->AsDouble() : defaultValue;
}

} // namespace JsonTokenExtensions

} // namespace Quandrel

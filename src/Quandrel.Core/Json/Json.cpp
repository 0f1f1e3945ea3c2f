/*
 * Stores one JSON value in a variant and gives checked access to it. The typed accessors rely on
 * Expect, which throws on a wrong kind, while lookups answer a miss with a null pointer. Lookups
 * by name end in FindLast, so a repeated name resolves to its last member, and equality follows
 * the same rule. Set, Remove and Add reach the stored lists through the const accessors, so they
 * too throw when the value is of another kind.
 */
#include "Quandrel.Core/Json/Json.h"

#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace Quandrel {

namespace {

// Searches from the back: in {"a":1,"a":2} the name a gives 2. The result points into the object's
// own list, so a change to that list can invalidate it.
template <class Predicate>
const Json* FindLast(const Json& object, Predicate hasName) {
    if (!object.IsObject()) {
        return nullptr;
    }

    const auto& members = object.Members();
    const auto found = std::ranges::find_if(members.rbegin(), members.rend(), hasName, &JsonMember::Name);
    return found != members.rend() ? &found->Value : nullptr;
}

const Json* FindItem(const Json& array, std::string_view indexText) {
    // Text that does not parse becomes -1 and fails the same range check as a negative index. In
    // an array of 3, the steps 0 to 2 succeed.
    const int index = TryParseInt(indexText).value_or(-1);
    return index >= 0 && index < std::ssize(array.Items()) ? &array.Items()[static_cast<std::size_t>(index)] : nullptr;
}

bool HasAllMembersOf(const Json& object, const Json& other) {
    return std::ranges::all_of(other.Members(), [&](const JsonMember& member) {
        const Json* counterpart = object.Find(member.Name);
        // The value comes from other[member.Name] and not from member.Value, because member may be
        // an earlier duplicate that does not count.
        return counterpart != nullptr && *counterpart == other[member.Name];
    });
}

} // namespace

// These are defined here because JsonMember is still incomplete inside the class, and handling a
// MemberList needs the full type.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The public integral constructor sends flags here too: true arrives as 1 with isFlag set and is
// stored as a bool.
Json::Json(std::int64_t number, bool isFlag) : value(number) {
    if (isFlag) {
        value = number != 0;
    }
}

// Widened through its text, so that 0.1f is written 0.1 and not 0.10000000149011612.
Json::Json(float number) : value(TryParseDouble(FormatNumber(number, "", Culture::Invariant)).value_or(number)) {}

// Passing by value finishes the copy before the old value goes, so a value can be assigned one of
// its own members.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

Json Json::Array(ItemList items) {
    Json array;
    array.value = std::move(items);
    return array;
}

Json Json::Object(MemberList members) {
    Json object;
    object.value = std::move(members);
    return object;
}

Json Json::Object() {
    return Object({});
}

std::string Json::ToString() const {
    if (IsNull()) {
        return {};
    }
    if (IsBool()) {
        return FormatValue(AsBool());
    }
    return IsString() ? AsString() : Dump();
}

std::string_view Json::KindName() const {
    // Must stay in the order of the variant's alternatives, since index() picks the name.
    constexpr std::string_view Names[] = {"null", "boolean", "integer", "number", "string", "array", "object"};
    return Names[value.index()];
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw JsonException(Format("Expected a JSON {0} but found: {1}.", kind, KindName()));
}

bool Json::AsBool() const {
    return Expect<bool>("boolean");
}

int Json::AsInt() const {
    const std::int64_t number = AsLong();
    if (!std::in_range<int>(number)) {
        throw JsonException("The JSON number does not fit 32 bits.");
    }
    return static_cast<int>(number);
}

std::int64_t Json::AsLong() const {
    // A double passes as an integer if it is whole and at most 2 to the 53rd in size, up to which
    // doubles hold every integer exactly. So 5.0 gives 5, while 5.5 and NaN go on to Expect and
    // throw.
    if (const double* real = std::get_if<double>(&value);
        real != nullptr && std::abs(*real) <= 0x1p53 && *real == std::trunc(*real)) {
        return static_cast<std::int64_t>(*real);
    }
    return Expect<std::int64_t>("integer");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>("number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("string");
}

const Json::ItemList& Json::Items() const {
    return Expect<ItemList>("array");
}

const Json::MemberList& Json::Members() const {
    return Expect<MemberList>("object");
}

const Json* Json::Find(std::string_view name) const {
    return FindLast(*this, [name](const std::string& candidate) { return candidate == name; });
}

const Json* Json::FindIgnoringCase(std::string_view name) const {
    if (const Json* exact = Find(name)) {
        return exact;
    }

    // The parameter is unsigned because std::tolower is undefined for negative char values, which
    // bytes beyond ASCII can have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return FindLast(*this, [&](const std::string& candidate) { return std::ranges::equal(candidate, name, {}, lower, lower); });
}

const Json* Json::FindPath(std::string_view path) const {
    const Json* node = this;
    for (const std::string& step : Split(path, "/")) {
        // Empty steps are skipped, which covers the leading slash and makes an empty path yield
        // this value itself. Once node is null it stays null.
        if (node != nullptr && !step.empty()) {
            node = node->IsArray() ? FindItem(*node, step) : node->Find(step);
        }
    }
    return node;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null serves every miss, so chained lookups such as json["a"]["b"] work even when
    // a is absent.
    static const Json null;
    const Json* member = Find(name);
    return member != nullptr ? *member : null;
}

Json& Json::Set(std::string_view name, Json member) {
    if (const Json* existing = Find(name)) {
        return const_cast<Json&>(*existing) = std::move(member);
    }
    // The new member goes last. The returned reference holds only until the list next grows or
    // loses members.
    return const_cast<MemberList&>(Members()).emplace_back(std::string(name), std::move(member)).Value;
}

void Json::Remove(std::string_view name) {
    // Erases all duplicates; otherwise an earlier member of that name would become visible again.
    std::erase_if(const_cast<MemberList&>(Members()), [name](const JsonMember& member) { return member.Name == name; });
}

void Json::Add(Json item) {
    const_cast<ItemList&>(Items()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    if (value.index() != other.value.index()) {
        // Different kinds can be equal only as numbers, compared as doubles: 3 equals 3.0.
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }

    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::same_as<T, MemberList>) {
                // Names are checked in this direction and values in the other, so a size
                // comparison, which duplicates would upset, is not needed.
                return std::ranges::all_of(held, [&](const JsonMember& member) { return other.Find(member.Name) != nullptr; }) &&
                       HasAllMembersOf(*this, other);
            } else {
                return held == std::get<T>(other.value);
            }
        },
        value);
}

} // namespace Quandrel

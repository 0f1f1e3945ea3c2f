#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Text/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Quandrel {

namespace {

using LibraryJson = nlohmann::ordered_json;

LibraryJson ToLibrary(const Json& json) {
    if (json.IsObject()) {
        auto object = LibraryJson::object();
        for (const auto& [name, member] : json.Members()) {
            object[name] = ToLibrary(member);
        }
        return object;
    }
    if (json.IsArray()) {
        auto array = LibraryJson::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToLibrary(item));
        }
        return array;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    if (json.IsInteger()) {
        return json.AsLong();
    }
    if (json.IsNumber()) {
        // JSON has no NaN or infinity. As text they read back; as null they would make the whole record unreadable.
        const double number = json.AsDouble();
        return std::isfinite(number) ? LibraryJson(number) : LibraryJson(FormatValue(number));
    }
    return json.IsBool() ? LibraryJson(json.AsBool()) : LibraryJson();
}

} // namespace

/// Builds a value from the parser's events.
class Json::Builder final : public nlohmann::json_sax<LibraryJson> {
public:
    Json Root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }

    bool key(std::string& name) override {
        std::get<MemberList>(open.back().value).emplace_back(std::move(name));
        return true;
    }

    // The library's own message quotes the text, which may be a player's data.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonException(Format("The text is not JSON at byte {0}.", position));
    }

private:
    bool Put(Json json) {
        if (open.empty()) {
            Root = std::move(json);
        } else if (open.back().IsArray()) {
            open.back().Add(std::move(json));
        } else {
            std::get<MemberList>(open.back().value).back().Value = std::move(json);
        }
        return true;
    }

    bool Open(Json container) {
        if (open.size() == MaxDepth) {
            throw JsonException("The JSON is nested too deeply.");
        }
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Json> open;
};

Json Json::Parse(std::string_view text) {
    Builder builder;
    LibraryJson::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

std::string Json::Dump(std::optional<int> indent) const {
    return ToLibrary(*this).dump(indent.value_or(-1), ' ', false, LibraryJson::error_handler_t::replace);
}

} // namespace Quandrel

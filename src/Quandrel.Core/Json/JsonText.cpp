#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Text/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Quandrel {

namespace {

using LibraryJson = nlohmann::ordered_json;

/// Writes a value as the library would write the same value converted to its own, without making that copy: members and
/// items straight into the text, and only texts that need escaping and fractions through the library, one at a time.
class Writer {
public:
    Writer(std::string& text, std::optional<int> indent) : text(text), step(indent && *indent >= 0 ? indent : std::nullopt) {}

    void Write(const Json& json, std::size_t depth) {
        if (json.IsObject()) {
            WriteObject(json.Members(), depth);
        } else if (json.IsArray()) {
            WriteArray(json.Items(), depth);
        } else if (json.IsString()) {
            WriteText(json.AsString());
        } else if (json.IsInteger()) {
            std::array<char, 24> digits{};
            const auto end = std::to_chars(digits.begin(), digits.end(), json.AsLong()).ptr;
            text.append(digits.data(), end);
        } else if (json.IsNumber()) {
            // JSON has no NaN or infinity. As text they read back; as null they would make the whole record unreadable.
            const double number = json.AsDouble();
            if (std::isfinite(number)) {
                WriteLeaf(LibraryJson(number));
            } else {
                WriteText(FormatValue(number));
            }
        } else if (json.IsBool()) {
            text += json.AsBool() ? "true" : "false";
        } else {
            text += "null";
        }
    }

private:
    void WriteLeaf(const LibraryJson& leaf) { text += leaf.dump(-1, ' ', false, LibraryJson::error_handler_t::replace); }

    /// A text of printable ASCII that needs no escape is written as it is, as the library would; others go through it.
    void WriteText(const std::string& value) {
        const auto plain = [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; };
        if (!std::ranges::all_of(value, plain)) {
            WriteLeaf(LibraryJson(value));
            return;
        }
        text += '"';
        text += value;
        text += '"';
    }

    /// Of two members with one name, the later's value is written in the earlier's place.
    void WriteObject(const Json::MemberList& members, std::size_t depth) {
        const auto isRepeat = [&members](auto member) {
            return std::any_of(members.begin(), member,
                               [&member](const JsonMember& other) { return other.Name == member->Name; });
        };
        WriteEntries(members, '{', '}', depth, isRepeat, [&](const JsonMember& member) {
            WriteText(member.Name);
            text += step ? ": " : ":";
            const auto same = [&member](const JsonMember& other) { return other.Name == member.Name; };
            Write(std::find_if(members.rbegin(), members.rend(), same)->Value, depth + 1);
        });
    }

    void WriteArray(const Json::ItemList& items, std::size_t depth) {
        WriteEntries(items, '[', ']', depth, [](auto) { return false; }, [&](const Json& item) { Write(item, depth + 1); });
    }

    /// Between the brackets, the entries that are not skipped, each on a line of its own when indented.
    template <class List>
    void WriteEntries(const List& entries, char open, char close, std::size_t depth, auto skip, auto writeEntry) {
        text += open;
        if (!entries.empty()) {
            bool first = true;
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                if (skip(entry)) {
                    continue;
                }
                if (!std::exchange(first, false)) {
                    text += ',';
                }
                StartLine(depth + 1);
                writeEntry(*entry);
            }
            StartLine(depth);
        }
        text += close;
    }

    void StartLine(std::size_t depth) {
        if (step) {
            text += '\n';
            text.append(depth * static_cast<std::size_t>(*step), ' ');
        }
    }

    std::string& text;
    std::optional<int> step;
};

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
    std::string text;
    Writer(text, indent).Write(*this, 0);
    return text;
}

} // namespace Quandrel

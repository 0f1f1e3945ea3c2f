/*
 * Turns named values of many kinds into text for log entries and reads them back as other kinds.
 * An ArgValue keeps its value in a std::any beside a pointer to the functions that write and
 * compare that type, so the two must be set together. The factories of Arg fill it and AsString
 * reads it: the format first, then the plain text, then the default. Failures caught there go to
 * ReportInternalError, so that a bad value does not stop the logging.
 */
#include "Quandrel.Core/Logging/Arg.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/CallFrames.h"
#include "Quandrel.Core/Logging/InternalErrors.h"
#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Core/Text/Strings.h"

#include <execinfo.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <string_view>

namespace Quandrel {

namespace {

template <class... Kinds>
bool IsOneOf(const ArgValue& value) {
    return (... || (value.TryGet<Kinds>() != nullptr));
}

/// Nothing when the format does not apply to this kind of value, or is malformed.
std::optional<std::string> ApplyFormat(const ArgValue& value, std::string_view format) {
    try {
        const std::string* text = value.TryGet<std::string>();
        // The format keeps its leading sign: ":F2" on a double passes "F2" on, and ",10" on a text
        // pads it to width 10. Any other pairing, such as ",10" on a double, gives nothing, and
        // AsString falls back to the plain text.
        if (format.starts_with(':') && IsOneOf<DateTime, double, float, int, std::int64_t>(value)) {
            return value.ToString(format.substr(1), Culture::Invariant);
        }
        if (format.starts_with(',') && text != nullptr) {
            return PadToWidth(*text, ToInt(format.substr(1)));
        }
    } catch (...) {
        // Writing the value may throw again here; that exception reaches the catch in AsString.
        ReportInternalError("Internal {0} error whilst formatting Arg AsString. Value='{1}' Format='{2}'\n{3}", "QdLog",
                            value.ToString(), format, CurrentExceptionText());
    }
    return std::nullopt;
}

/// Where a demangled function's name begins: templates put their return type before it.
std::string_view QualifiedNameOf(std::string_view function) {
    // The words are views into the function's own text, so the distance between the pointers is
    // the offset of the name. "void Quandrel::Run<int>(int)" is cut at 5 and gives
    // "Quandrel::Run<int>(int)".
    for (const std::string_view word : std::views::split(function, ' ') | std::views::transform([](auto&& word) {
                                           return std::string_view(word.begin(), word.end());
                                       })) {
        if (word.contains("::")) {
            return function.substr(static_cast<std::size_t>(word.data() - function.data()));
        }
    }
    return function;
}

} // namespace

ArgValue::ArgValue(std::string text) : value(std::move(text)), operations(&OperationsOn<std::string>) {}

/// An exception and its full text, which every copy of the value shares and the first to be written finds: each appender
/// writes the exception, and finding its text throws it again for it and for each of its causes.
struct ArgValue::HeldException {
    // Kept behind a shared pointer because a once_flag cannot be copied, while a std::any needs a
    // copyable value.
    struct FullText {
        std::once_flag Found;
        std::string Text;
    };

    const std::string& Text() const {
        // Threads that ask at the same time wait for the first. If finding the text throws, the
        // flag stays unset and the next call tries again.
        std::call_once(Cache->Found, [this] { Cache->Text = FullTextOf(Exception); });
        return Cache->Text;
    }

    // Compares the pointers, not the texts: two separate exceptions with the same message differ.
    bool operator==(const HeldException& other) const { return Exception == other.Exception; }

    std::exception_ptr Exception;
    std::shared_ptr<FullText> Cache = std::make_shared<FullText>();
};

ArgValue::ArgValue(std::exception_ptr exception) {
    // Static, because the value and its copies keep a pointer to it.
    static constexpr Operations OnException{
        [](const std::any& held, std::string_view, const Culture&) { return std::any_cast<const HeldException&>(held).Text(); },
        &Equal<HeldException>};

    // A null pointer leaves the value empty, so TryGetException returns null for it.
    if (exception) {
        value = HeldException{.Exception = std::move(exception)};
        operations = &OnException;
    }
}

const std::exception_ptr* ArgValue::TryGetException() const {
    const auto* held = std::any_cast<HeldException>(&value);
    return held != nullptr ? &held->Exception : nullptr;
}

ArgValue::ArgValue(Args properties) : value(std::move(properties)) {
    // Writes properties "Id" of 7 and "User" of "a" as "{ Id = 7, User = a }". Nested properties
    // come out the same way, through AsString. The format and the culture passed in are not used.
    static constexpr auto WriteProperties = [](const std::any& held, std::string_view, const Culture&) {
        std::vector<std::string> parts;
        for (const Arg& property : std::any_cast<const Args&>(held)) {
            parts.push_back(property.Name + " = " + property.AsString());
        }
        return "{ " + Join(", ", parts) + " }";
    };
    static constexpr Operations OnProperties{WriteProperties, &Equal<Args>};
    operations = &OnProperties;
}

std::string ArgValue::ToString(std::string_view format, const Culture& culture) const {
    return IsNull() ? "" : operations->Write(value, format, culture);
}

bool ArgValue::operator==(const ArgValue& other) const {
    // The types are compared first, since Equal expects both sides to hold its own type. Two empty
    // values are equal.
    return value.type() == other.value.type() && (IsNull() || operations->Equal(value, other.value));
}

Arg Arg::Strings(std::string name, std::span<const std::string> values, std::string_view token) {
    return Of(std::move(name), Join(token, values));
}

Arg Arg::Bool(std::string name, bool value) {
    return Of(std::move(name), value);
}

Arg Arg::Int(std::string name, int value) {
    return Of(std::move(name), value);
}

Arg Arg::Long(std::string name, std::int64_t value) {
    return Of(std::move(name), value);
}

Arg Arg::Float(std::string name, float value) {
    return Of(std::move(name), value);
}

Arg Arg::Double(std::string name, double value) {
    return Of(std::move(name), value);
}

Arg Arg::DateTime(std::string name, Quandrel::DateTime value) {
    return Of(std::move(name), value);
}

Arg Arg::DateTime(std::string name, DateTimeOffset value) {
    // Held as text, so a ":" format does not apply to it.
    return Of(std::move(name), value.ToIso8601());
}

Arg Arg::Vector2(std::string name, const QdVector2& value) {
    return Of(std::move(name), value);
}

Arg Arg::Vector3(std::string name, const QdVector3& value) {
    return Of(std::move(name), value);
}

Arg Arg::TimeSpan(std::string name, Quandrel::TimeSpan value) {
    // The parts are taken from the duration and held as text: 1 hour, 2 minutes, 3 seconds and 45
    // milliseconds give "01:02:03:045".
    const Quandrel::TimeSpan span = value.Duration();
    return Of(std::move(name),
              fmt::format("{:02}:{:02}:{:02}:{:03}", span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()));
}

Arg Arg::Exception(std::exception_ptr value) {
    return Exception("Exception", std::move(value));
}

Arg Arg::Exception(std::string name, std::exception_ptr value) {
    return Of(std::move(name), std::move(value));
}

Arg Arg::Explode(const std::string& name, Args properties) {
    return Of(std::string(ExplodedPrefix) + name, std::move(properties));
}

Arg Arg::StackTrace(std::string name, bool limitToPrivate, bool ignoreSystem) {
    // At most 64 frames are captured; a deeper stack loses its outermost calls.
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Must return here: with a count of 0, the length below would be -1, which subspan takes to
    // mean all the remaining entries.
    if (count == 0) {
        ReportInternalError("Internal {0} error creating StackTrace arg.\n{1}", "QdLog", "No frames were captured.");
        return String(std::move(name), "unable_to_get");
    }

    std::string text = "\n";
    // Frame 0 is this function itself.
    for (const void* address : std::span(frames).subspan(1, count - 1)) {
        const auto [function, place] = DescribeCallFrame(address);
        const std::string_view name = QualifiedNameOf(function);
        const bool isSystem = name.starts_with("std::") || function.starts_with("_");
        // A frame without a known function is not foreign, so it stays in the text as a bare
        // address even when limited to private frames.
        const bool isForeign = !function.empty() && !name.starts_with("Quandrel::");
        if (name.starts_with("Quandrel::Arg::StackTrace")) {
            continue;
        }
        if (!(ignoreSystem && isSystem) && !(limitToPrivate && isForeign)) {
            text += function.empty() ? fmt::format("   at {}", address) : fmt::format("   at {}", name);
            text += place.empty() ? "\n" : fmt::format(" in {}\n", place);
        }
    }
    return Of(std::move(name), std::move(text));
}

std::string Arg::AsString(std::string_view defaultValue, std::string_view format) const {
    try {
        // A formatted text is returned even if blank; the default replaces just a blank plain text
        // or one that failed.
        if (auto formatted = ApplyFormat(Value, format)) {
            return std::move(*formatted);
        }
        if (std::string text = Value.ToString(); !IsNullOrWhitespace(text)) {
            return text;
        }
    } catch (...) {
        ReportInternalError("Internal {0} error whilst getting Arg AsString. Returning default value.\n{1}", "QdLog",
                            CurrentExceptionText());
    }
    return std::string(defaultValue);
}

bool Arg::AsBool(bool defaultValue) const {
    // Goes through the text, so a string that holds a boolean is read as one too.
    return TryParseBool(AsString()).value_or(defaultValue);
}

int Arg::AsInt(int defaultValue) const {
    return TryParseInt(AsString()).value_or(defaultValue);
}

float Arg::AsFloat(float defaultValue) const {
    // The text is parsed first to serve as the fallback for As. The invariant culture keeps the
    // decimal point of 1.5 where the current culture would write a comma.
    return As<float>(SafeParseToFloat(Value.ToString({}, Culture::Invariant), defaultValue));
}

DateTime Arg::AsDateTime(Quandrel::DateTime defaultValue) const {
    return As<Quandrel::DateTime>(Quandrel::DateTime::TryParse(As<std::string>()).value_or(defaultValue));
}

QdVector3 Arg::AsVector3(const QdVector3& defaultValue) const {
    // Unlike the number and date readers, this does not try to parse a text.
    return As<QdVector3>(defaultValue);
}

std::string Arg::ToString() const {
    return "Arg { Name = " + Name + ", Value = " + Value.ToString() + " }";
}

} // namespace Quandrel

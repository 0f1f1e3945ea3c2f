/*
 * Fills composite patterns: FormatArgs copies literal text, folds doubled braces into one and
 * hands what lies between single braces to FillPlaceholder, which appends the argument's text. A
 * placeholder that cannot be filled ends the whole call with a FormatException, so partly filled
 * text is not returned.
 */
#include "Quandrel.Core/Text/Format.h"

#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <cstdlib>

namespace Quandrel {

namespace {

// A width beyond this in either direction makes the placeholder malformed, which caps the blanks
// that one argument can add.
constexpr int MaxWidth = 10'000;

[[noreturn]] void RejectPattern(std::string_view pattern) {
    throw FormatException("The format '" + std::string(pattern) + "' is malformed or does not match its arguments.");
}

/// Writes what stood between a pair of braces onto the text; false when it is malformed.
bool FillPlaceholder(std::string& text, std::string_view placeholder, std::span<const FormatArg> args, const Culture& culture) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    // "0,8:N2" splits into the head "0,8" and the format "N2". Without a colon the head is
    // everything, and the clamp gives an empty format where substr would otherwise throw.
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? std::optional(0) : TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -MaxWidth || *width > MaxWidth) {
        return false;
    }

    std::string value = args[static_cast<std::size_t>(*index)].ToString(format, culture);
    text += *width == 0 ? value : PadToWidth(std::move(value), *width);
    return true;
}

} // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args, const Culture& culture) {
    std::string text;
    text.reserve(pattern.size() + 16 * args.size());
    std::string_view rest = pattern;
    for (auto brace = rest.find_first_of("{}"); brace != std::string_view::npos; brace = rest.find_first_of("{}")) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }

        const std::size_t close = rest.find('}');
        // Position 0 means a closing brace without an opening one; no position means an opening
        // brace that is never closed.
        if (close == 0 || close == std::string_view::npos) {
            RejectPattern(pattern);
        }
        if (!FillPlaceholder(text, rest.substr(1, close - 1), args, culture)) {
            RejectPattern(pattern);
        }
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

std::string PadToWidth(std::string text, int width) {
    // Text that is already as wide as asked, or wider, is left whole.
    if (const int missing = std::abs(width) - CharCount(text); missing > 0) {
        text.insert(width > 0 ? 0 : text.size(), static_cast<std::size_t>(missing), ' ');
    }
    return text;
}

} // namespace Quandrel

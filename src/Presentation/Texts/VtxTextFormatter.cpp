/*
 * Rewrites pairs of opening and closing tags as rich-text markup with a hand-written scan.
 * ReplaceTag walks the text for one tag name, OpensAt and ContentEnd find each pair, and a wrap
 * function makes the replacement. Format does this for a table of tags, each pass working on the
 * result of the one before, while the static methods do it for a single tag with a wrap of their
 * own. Opens is asked first, so a text without the tag comes back unchanged.
 */
#include "Presentation/Texts/VtxTextFormatter.h"

#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// What a tag's content becomes: the content itself for most, or wrapped in more markup.
using Wrap = std::function<std::string(std::string_view content)>;

// Only `text` is lowered, so `lowerCase` must already be in lower case or its capitals never
// match. The cast is needed because tolower is undefined for negative values, which bytes above
// 127 can be as plain char.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
    const auto sameLetter = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; };
    return text.size() == lowerCase.size() && std::ranges::equal(text, lowerCase, sameLetter);
}

/// Whether `<name>` starts at `at`, in any case.
bool OpensAt(std::string_view text, std::size_t at, std::string_view name) {
    // The size check comes first and keeps every index below in range. For "em" at 0 the closing
    // bracket is at index 3, so the text must have more than 3 characters.
    return text.size() > at + name.size() + 1 && text[at] == '<' && SameLetters(text.substr(at + 1, name.size()), name) &&
           text[at + name.size() + 1] == '>';
}

/// Whether the text opens the tag, in any case: most labels' markup is of other kinds.
bool Opens(std::string_view text, std::string_view name) {
    for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (OpensAt(text, at, name)) {
            return true;
        }
    }
    return false;
}

/// Where the content that opens at `from` ends: at the first `</name>` after at least one character, in any case, unless a
/// line break comes first.
std::optional<std::size_t> ContentEnd(std::string_view text, std::size_t from, std::string_view name) {
    const std::string close = fmt::format("</{}>", name);
    // Starting one past `from` is what demands at least one character of content. A closing tag
    // directly at `from` is passed over and becomes part of the content if another one follows.
    for (std::size_t at = from + 1; at + close.size() <= text.size(); ++at) {
        // Looks at the character that joins the content if the search goes on, so a line break is
        // caught before any closing tag behind it.
        if (text[at - 1] == '\n' || text[at - 1] == '\r' || text[at - 1] == '\f') {
            return std::nullopt;
        }
        if (SameLetters(text.substr(at, close.size()), close)) {
            return at;
        }
    }
    return std::nullopt;
}

/// Puts what `wrap` makes of each `<name>content</name>` in its place, leftmost first and without overlaps, as the pattern
/// "<name>(.+?)</name>" would without regard to case, "." stopping at a line break.
std::string ReplaceTag(std::string_view text, std::string_view name, const Wrap& wrap) {
    // `copied` marks how much of the source is already in the result. With "em" opening at 1 and
    // one character of content, the content runs from 5 to 6, `copied` becomes 6 + 2 + 3 = 11 and
    // `at` 10, so the next search starts at 11. An opening tag without an end stays in the text as
    // it is. Content goes to `wrap` unscanned, so the same tag nested inside it is not replaced.
    std::string result;
    std::size_t copied = 0;
    for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (!OpensAt(text, at, name)) {
            continue;
        }
        const std::size_t contentStart = at + name.size() + 2;
        if (const std::optional<std::size_t> contentEnd = ContentEnd(text, contentStart, name)) {
            result.append(text.substr(copied, at - copied));
            result += wrap(text.substr(contentStart, *contentEnd - contentStart));
            copied = *contentEnd + name.size() + 3;
            at = copied - 1;
        }
    }
    result.append(text.substr(copied));
    return result;
}

std::string Colored(Engine::Color color, std::string_view text) {
    std::string hex = ToHex(color, true);
    std::ranges::transform(hex, hex.begin(), [](unsigned char digit) { return std::tolower(digit); });
    return fmt::format("<color={}>{}</color>", hex, text);
}

std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

} // namespace

// Different tags may nest, because each rule scans what the earlier ones produced. The rules write
// only colour and bold tags, which no rule looks for, so no pass creates work for a later one.
Text VtxTextFormatter::Format(const Text& text) {
    struct Rule {
        std::string_view Name;
        Wrap Replacement;
    };
    static const Rule rules[] = {
        {"attack", [](std::string_view content) { return Colored(VtxColors::TextFormat_Attack, Bold(content)); }},
        {"backspin", [](std::string_view content) { return Colored(VtxColors::TextFormat_Backspin, Bold(content)); }},
        {"em", [](std::string_view content) { return Colored(VtxColors::TextFormat_Highlight, content); }},
        {"perfect", [](std::string_view content) { return Colored(VtxColors::TextFormat_Perfect, Bold(content)); }},
        {"power", [](std::string_view content) { return Colored(VtxColors::TextFormat_Power, content); }},
    };

    std::string value = text;
    bool changed = false;
    for (const Rule& rule : rules) {
        if (Opens(value, rule.Name)) {
            value = ReplaceTag(value, rule.Name, rule.Replacement);
            changed = true;
        }
    }
    return changed ? text.CreateBasedOnThis(std::move(value)) : text;
}

// Colours without the bold that Format adds. The replaced tags are gone from the result, so a
// later Format does not colour them again.
Text VtxTextFormatter::CustomFormat_Perfect(const Text& text, std::optional<Engine::Color> color) {
    if (!Opens(text.ToString(), "perfect")) {
        return text;
    }
    return text.CreateBasedOnThis(ReplaceTag(text.ToString(), "perfect", [&](std::string_view content) {
        return Colored(color.value_or(VtxColors::TextFormat_Perfect), content);
    }));
}

std::string VtxTextFormatter::ReplaceHighlights(std::string_view text, const std::function<std::string(std::string_view)>& wrap) {
    return Opens(text, "em") ? ReplaceTag(text, "em", wrap) : std::string(text);
}

// Wraps from the inside out: size is innermost and colour outermost. With no option set, the em
// tags go and their content stays.
Text VtxTextFormatter::CustomHighlight(const Text& text, const HighlightOptions& options) {
    if (!Opens(text.ToString(), "em")) {
        return text;
    }
    return text.CreateBasedOnThis(ReplaceTag(text.ToString(), "em", [&](std::string_view content) {
        std::string replacement(content);
        if (options.SizeRel) {
            // The plus format always writes a sign, so 4 becomes "+4", which rich text reads as a
            // change to the font size and not as a size of 4.
            replacement = fmt::format("<size={:+}>{}</size>", RoundToInt(*options.SizeRel), replacement);
        }
        // Tests whether a value is present, not whether it is zero, so a position of 0 still
        // writes its tag.
        if (options.Pos) {
            replacement = fmt::format("<pos={}>{}</pos>", *options.Pos, replacement);
        }
        if (options.Italic) {
            replacement = fmt::format("<i>{}</i>", replacement);
        }
        if (options.Bold) {
            replacement = Bold(replacement);
        }
        if (options.Color) {
            replacement = Colored(*options.Color, replacement);
        }
        return replacement;
    }));
}

} // namespace Quandrel::Games::Vtx

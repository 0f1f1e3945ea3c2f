#include "Presentation/Texts/VtxTextFormatter.h"

#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr const char* Content = "$1";

Regex Tag(std::string_view name) {
    return Regex(fmt::format("<{0}>(.+?)</{0}>", name), RegexOptions::IgnoreCase);
}

/// Whether the text opens the tag, in any case: most labels' markup is of other kinds, and a regex costs a search.
bool Opens(std::string_view text, std::string_view name) {
    const auto sameLetter = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; };
    for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        if (rest.size() > name.size() && rest[name.size()] == '>' &&
            std::ranges::equal(rest.substr(0, name.size()), name, sameLetter)) {
            return true;
        }
    }
    return false;
}

const Regex& Emphasis() {
    static const Regex tag = Tag("em");
    return tag;
}

const Regex& Perfect() {
    static const Regex tag = Tag("perfect");
    return tag;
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

Text VtxTextFormatter::Format(const Text& text) {
    struct Rule {
        std::string_view Name;
        Regex Tag;
        std::string Replacement;
    };
    static const Rule rules[] = {
        {"attack", Tag("attack"), Colored(VtxColors::TextFormat_Attack, Bold(Content))},
        {"backspin", Tag("backspin"), Colored(VtxColors::TextFormat_Backspin, Bold(Content))},
        {"em", Emphasis(), Colored(VtxColors::TextFormat_Highlight, Content)},
        {"perfect", Perfect(), Colored(VtxColors::TextFormat_Perfect, Bold(Content))},
        {"power", Tag("power"), Colored(VtxColors::TextFormat_Power, Content)},
    };

    std::string value = text;
    bool changed = false;
    for (const Rule& rule : rules) {
        if (Opens(value, rule.Name)) {
            value = rule.Tag.Replace(value, rule.Replacement);
            changed = true;
        }
    }
    return changed ? text.CreateBasedOnThis(std::move(value)) : text;
}

Text VtxTextFormatter::CustomFormat_Perfect(const Text& text, std::optional<Engine::Color> color) {
    if (!Opens(text.ToString(), "perfect")) {
        return text;
    }
    return text.CreateBasedOnThis(
        Perfect().Replace(text.ToString(), Colored(color.value_or(VtxColors::TextFormat_Perfect), Content)));
}

Text VtxTextFormatter::CustomHighlight(const Text& text, const HighlightOptions& options) {
    if (!Opens(text.ToString(), "em")) {
        return text;
    }
    std::string replacement = Content;
    if (options.SizeRel) {
        replacement = fmt::format("<size={:+}>{}</size>", RoundToInt(*options.SizeRel), replacement);
    }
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
    return text.CreateBasedOnThis(Emphasis().Replace(text.ToString(), replacement));
}

Text VtxTextFormatter::CustomHighlight(const Text& text, const std::function<std::string(const Regex::Groups&)>& evaluator) {
    if (!Opens(text.ToString(), "em")) {
        return text;
    }
    return text.CreateBasedOnThis(Emphasis().Replace(text.ToString(), evaluator));
}

} // namespace Quandrel::Games::Vtx

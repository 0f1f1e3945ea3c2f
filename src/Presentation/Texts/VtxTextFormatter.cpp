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
    static const std::pair<Regex, std::string> rules[] = {
        {Tag("attack"), Colored(VtxColors::TextFormat_Attack, Bold(Content))},
        {Tag("backspin"), Colored(VtxColors::TextFormat_Backspin, Bold(Content))},
        {Emphasis(), Colored(VtxColors::TextFormat_Highlight, Content)},
        {Perfect(), Colored(VtxColors::TextFormat_Perfect, Bold(Content))},
        {Tag("power"), Colored(VtxColors::TextFormat_Power, Content)},
    };

    std::string value = text;
    if (!value.contains('<')) {
        return text;
    }
    for (const auto& [tag, replacement] : rules) {
        value = tag.Replace(value, replacement);
    }
    return text.CreateBasedOnThis(std::move(value));
}

Text VtxTextFormatter::CustomFormat_Perfect(const Text& text, std::optional<Engine::Color> color) {
    return text.CreateBasedOnThis(
        Perfect().Replace(text.ToString(), Colored(color.value_or(VtxColors::TextFormat_Perfect), Content)));
}

Text VtxTextFormatter::CustomHighlight(const Text& text, const HighlightOptions& options) {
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
    return text.CreateBasedOnThis(Emphasis().Replace(text.ToString(), evaluator));
}

} // namespace Quandrel::Games::Vtx

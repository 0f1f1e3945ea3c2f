#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// How the `<em>` parts of one text stand out.
struct HighlightOptions {
    std::optional<Engine::Color> Color;
    bool Bold = false;
    bool Italic = false;
    std::optional<float> Pos;
    std::optional<float> SizeRel; ///< Added to the font size.
};

/// Turns the tags of the game's texts (attack, backspin, em, perfect, power) into coloured rich text.
class VtxTextFormatter final : public ITextFormatter {
public:
    Text Format(const Text& text) override;

    /// These rewrite one tag and leave the others to `Format`.
    static Text CustomFormat_Perfect(const Text& text, std::optional<Engine::Color> color = {});
    static Text CustomHighlight(const Text& text, const HighlightOptions& options);
    /// Puts what `wrap` makes of each `<em>` part's content in its place, for a text that marks its highlights up itself.
    static std::string ReplaceHighlights(std::string_view text, const std::function<std::string(std::string_view)>& wrap);
};

} // namespace Quandrel::Games::Vtx

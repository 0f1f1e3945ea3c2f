#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <string_view>

/// Colours single words of a text with rich-text tags.
namespace Quandrel::Games::Vtx::VtxStrings {

/// A text that shows as it stands, whatever tags it holds. For names and ids that come from outside.
std::string Literal(std::string_view text);

/// Colours every second word of a name and joins the words with `separator`. The words themselves show literally.
Text ColorDelineate(const Text& text, Engine::Color color, std::string_view separator);

Text ColorFirstWord(const Text& text, Engine::Color color);

} // namespace Quandrel::Games::Vtx::VtxStrings

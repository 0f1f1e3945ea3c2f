#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Text/TextSettings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A length given in a tag: so many ems of the text's own size plus so many units.
struct TextLength {
    float Ems = 0;
    float Units = 0;

    float At(float fontSize) const { return Ems * fontSize + Units; }
    bool operator==(const TextLength&) const = default;
};

/// A character as it is to be shown, with what the tags around it and the text's style say about it.
struct StyledCharacter {
    char32_t Code = 0;
    int SourceIndex = 0; ///< Counts characters outside tags. Both letters of "SS" have the index of their "ß".
    FontStyleFlags Style = FontStyleFlags::Normal;
    std::optional<Engine::Color> Color;
    TextLength Size{.Ems = 1};
    TextLength Drop;                    ///< How far below the baseline it stands.
    std::optional<TextLength> Position; ///< From the start of the line.
};

/// Reads the tags `color`, `size`, `b`, `i`, `u`, `s`, `pos`, `voffset`, `uppercase`, `lowercase` and `noparse`, and applies
/// letter case. A tag need not be closed; anything else in angle brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextSettings& settings);

} // namespace Quandrel::Engine

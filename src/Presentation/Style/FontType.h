#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

/// The roles that a label can ask its font to play. They are told apart by address.
class FontType final : public IFontType {
public:
    static const FontType Conversational;
    static const FontType Diagnostics;
    static const FontType Informative;
    static const FontType Principal;

    explicit FontType(std::string_view name) : Name(name) {}

    std::string_view Name;
};

inline const FontType FontType::Conversational{"Conversational"};
inline const FontType FontType::Diagnostics{"Diagnostics"};
inline const FontType FontType::Informative{"Informative"};
inline const FontType FontType::Principal{"Principal"};

} // namespace Quandrel::Games::Vtx

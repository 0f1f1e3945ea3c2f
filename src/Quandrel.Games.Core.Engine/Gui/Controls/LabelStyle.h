#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Text/TextSettings.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>
#include <utility>

namespace Quandrel::Games {

using Engine::FontStyleFlags;
using Engine::HorizontalTextAlignment;
using Engine::TextAlignment;
using Engine::TextOverflowMode;
using Engine::VerticalTextAlignment;

/// A role that a font plays, such as headings. Roles are constants of the program, told apart by their address.
class IFontType {
public:
    virtual ~IFontType() = default;
};

/// Chooses the font that shows a text in a role.
class IFontSelector : public virtual Object {
public:
    /// `type` and the result may be null.
    virtual const Engine::Font* Select(const IFontType* type, bool forceLatin, const Text& text) = 0;
};

/// Rewrites the markup of the text that a label is created with.
class ITextFormatter : public virtual Object {
public:
    virtual Text Format(const Text& text) = 0;
};

/// The look that labels share. What a label's own arguments set wins over it.
struct LabelStyle {
    std::optional<bool> AutoSizing;
    std::optional<float> CharacterSpacing;
    std::optional<Engine::Color> Color;
    std::optional<float> FaceDilation;
    const IFontType* Font = nullptr;
    std::optional<float> FontSize;
    std::optional<float> FontSizeMax;
    std::optional<float> FontSizeMin;
    std::optional<HorizontalTextAlignment> HorizontalAlignment;
    std::optional<float> LineSpacing;
    std::optional<FontStyleFlags> Style;
    std::optional<VerticalTextAlignment> VerticalAlignment;
    std::optional<bool> WordWrapping;
    std::optional<Engine::Color> OutlineColor; ///< Turns the outline on.
    std::optional<float> OutlineThickness;

    static const LabelStyle Empty;

    bool HasOutline() const { return OutlineColor.has_value(); }

    /// Without a thickness, the one that the style has stays.
    LabelStyle& Outline(Engine::Color color, std::optional<float> thickness = {}) {
        OutlineColor = color;
        OutlineThickness = thickness ? thickness : OutlineThickness;
        return *this;
    }

    /// The style in the case of its text rather than in capitals, as the small "x" before an amount is.
    LabelStyle WithoutCapitals() const {
        LabelStyle own = *this;
        own.Style = FontStyleFlags(std::to_underlying(Style.value_or(FontStyleFlags::Normal)) &
                                   ~std::to_underlying(FontStyleFlags::UpperCase));
        return own;
    }
};

inline constexpr LabelStyle LabelStyle::Empty{};

using ILabelStyle = LabelStyle;

} // namespace Quandrel::Games

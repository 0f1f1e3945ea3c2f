#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Engine {

class Font;

/// `Geometry` centres on the drawn glyphs; `Flush` is `Justified` with the last line spread too.
enum class HorizontalTextAlignment { Left, Center, Right, Justified, Flush, Geometry };

/// The last three put something on the middle of the text area: the first baseline, the drawn glyphs, the capitals.
enum class VerticalTextAlignment { Top, Middle, Bottom, Baseline, Geometry, Capline };

/// Where a text sits in its area.
struct TextAlignment {
    HorizontalTextAlignment Horizontal = HorizontalTextAlignment::Left;
    VerticalTextAlignment Vertical = VerticalTextAlignment::Bottom;

    bool operator==(const TextAlignment&) const = default;

    static const TextAlignment TopLeft, TopCenter, TopRight;
    static const TextAlignment MiddleLeft, MiddleCenter, MiddleRight;
    static const TextAlignment BottomLeft, BottomCenter, BottomRight;
    static const TextAlignment BaselineLeft, BaselineCenter, BaselineRight;
};

inline constexpr TextAlignment TextAlignment::TopLeft{HorizontalTextAlignment::Left, VerticalTextAlignment::Top};
inline constexpr TextAlignment TextAlignment::TopCenter{HorizontalTextAlignment::Center, VerticalTextAlignment::Top};
inline constexpr TextAlignment TextAlignment::TopRight{HorizontalTextAlignment::Right, VerticalTextAlignment::Top};
inline constexpr TextAlignment TextAlignment::MiddleLeft{HorizontalTextAlignment::Left, VerticalTextAlignment::Middle};
inline constexpr TextAlignment TextAlignment::MiddleCenter{HorizontalTextAlignment::Center, VerticalTextAlignment::Middle};
inline constexpr TextAlignment TextAlignment::MiddleRight{HorizontalTextAlignment::Right, VerticalTextAlignment::Middle};
inline constexpr TextAlignment TextAlignment::BottomLeft{HorizontalTextAlignment::Left, VerticalTextAlignment::Bottom};
inline constexpr TextAlignment TextAlignment::BottomCenter{HorizontalTextAlignment::Center, VerticalTextAlignment::Bottom};
inline constexpr TextAlignment TextAlignment::BottomRight{HorizontalTextAlignment::Right, VerticalTextAlignment::Bottom};
inline constexpr TextAlignment TextAlignment::BaselineLeft{HorizontalTextAlignment::Left, VerticalTextAlignment::Baseline};
inline constexpr TextAlignment TextAlignment::BaselineCenter{HorizontalTextAlignment::Center, VerticalTextAlignment::Baseline};
inline constexpr TextAlignment TextAlignment::BaselineRight{HorizontalTextAlignment::Right, VerticalTextAlignment::Baseline};

enum class FontStyleFlags {
    Normal = 0,
    Bold = 1 << 0,
    Italic = 1 << 1,
    Underline = 1 << 2,
    LowerCase = 1 << 3,
    UpperCase = 1 << 4,
    SmallCaps = 1 << 5,
    Strikethrough = 1 << 6,
    Superscript = 1 << 7,
    Subscript = 1 << 8,
    Highlight = 1 << 9,
};

constexpr FontStyleFlags operator|(FontStyleFlags a, FontStyleFlags b) {
    return static_cast<FontStyleFlags>(std::to_underlying(a) | std::to_underlying(b));
}

constexpr bool HasFlag(FontStyleFlags flags, FontStyleFlags flag) {
    return (std::to_underlying(flags) & std::to_underlying(flag)) != 0;
}

/// What happens to text that does not fit. Every mode after `Ellipsis` cuts it off without a mark.
enum class TextOverflowMode { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };

/// The distance of the text area from each side of its rectangle.
struct TextMargin {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const TextMargin&) const = default;
};

/// Everything but the text itself that decides where glyphs go.
struct TextSettings {
    const Engine::Font* Font = nullptr;
    FontStyleFlags Style = FontStyleFlags::Normal;
    std::string Language; ///< A culture code such as "tr-TR": decides letter case.
    bool RichText = true; ///< Off, tags are shown as they are written.

    float FontSize = 14;              ///< The height of an em.
    bool AutoSizing = false;          ///< Uses the largest size between the two limits at which the text fits.
    std::optional<float> FontSizeMin; ///< Half of `FontSize` when unset.
    std::optional<float> FontSizeMax; ///< `FontSize` when unset.

    float CharacterSpacing = 0; ///< All three in hundredths of an em.
    float WordSpacing = 0;
    float LineSpacing = 0;

    TextAlignment Alignment;
    bool WordWrapping = false;
    TextOverflowMode OverflowMode = TextOverflowMode::Overflow;
    std::optional<int> MaxLines;
    TextMargin Margin;

    bool operator==(const TextSettings&) const = default;
};

} // namespace Quandrel::Engine

/*
 * Holds four float channels with arithmetic channel by channel that never clamps, so results may
 * leave the range from 0 to 1.
 */
#pragma once

namespace Quandrel::Engine {

/// A colour with straight alpha. Channels run from 0 to 1; a tint may exceed 1 to brighten.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too: White * 0.5 is half transparent.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Defined out here because a constexpr object needs its type complete, which it is not inside its
// own body.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace Quandrel::Engine

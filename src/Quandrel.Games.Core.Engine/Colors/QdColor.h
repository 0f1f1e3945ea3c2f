/*
 * Converts colours between bytes, hexadecimal text and the engine's float channels. The parsing is
 * constexpr, so a constant colour can be read while compiling, where a bad digit becomes a compile
 * error instead of an exception.
 */
#pragma once

#include "Engine/Math/Color.h"
#include "Quandrel.Core/Text/FormatException.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quandrel::Games {

/// Makes colours from bytes and from hexadecimal text.
class QdColor {
public:
    static constexpr Engine::Color FromSystem(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// A grey "XX", "RGB", "RRGGBB" or "RRGGBBAA", with or without "#". Any other length gives magenta.
    static constexpr Engine::Color FromHex(std::string_view hex) {
        hex.remove_prefix(hex.starts_with('#') ? 1 : 0);
        const auto byte = [hex](std::size_t high, std::size_t low) {
            return static_cast<std::uint8_t>(Digit(hex[high]) * 16 + Digit(hex[low]));
        };

        switch (hex.size()) {
        case 2: return FromSystem(byte(0, 1), byte(0, 1), byte(0, 1));
        // Each digit is doubled, so "f80" reads as "ff8800".
        case 3: return FromSystem(byte(0, 0), byte(1, 1), byte(2, 2));
        case 6: return FromSystem(byte(0, 1), byte(2, 3), byte(4, 5));
        case 8: return FromSystem(byte(0, 1), byte(2, 3), byte(4, 5), byte(6, 7));
        // The length is judged before any digit is read, so text of a wrong length gives this
        // colour even if it holds characters that would otherwise throw.
        default: return {1, 0, 1, 1};
        }
    }

private:
    // The table lists the digits twice, in lower and upper case, so the position modulo 16 is the
    // value: 'B' is found at 27, which gives 11.
    static constexpr std::size_t Digit(char digit) {
        const std::size_t value = std::string_view("0123456789abcdef0123456789ABCDEF").find(digit);
        if (value == std::string_view::npos) {
            throw FormatException("Unable to read a colour: '" + std::string(1, digit) + "' is no hexadecimal digit.");
        }
        return value % 16;
    }
};

/// "RRGGBB", each channel rounded up.
std::string ToHex(Engine::Color color, bool includeHash = false);

constexpr Engine::Color SetA(Engine::Color color, float a) {
    return color.WithAlpha(a);
}

} // namespace Quandrel::Games

namespace Quandrel::Engine {

bool RoughlyEquals(Color color, Color other, int precision = 5);

} // namespace Quandrel::Engine

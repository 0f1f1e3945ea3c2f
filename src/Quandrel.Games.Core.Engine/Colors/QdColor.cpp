/*
 * Writes engine colours as hexadecimal text and compares colours channel by channel. Alpha is left
 * out of the text but counts in the comparison.
 */
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quandrel::Games {

namespace {

// A value a hair above a whole number keeps that number, so that float noise does not add a step;
// a channel of 0.5 gives 127.5 and so 128.
int ToByte(float channel) {
    const float scaled = std::clamp(channel * 255, 0.0f, 255.0f);
    const int below = RoundDown(scaled);
    return RoughlyEquals(scaled, static_cast<float>(below), 5) ? below : RoundUp(scaled);
}

} // namespace

std::string ToHex(Engine::Color color, bool includeHash) {
    return fmt::format("{}{:02X}{:02X}{:02X}", includeHash ? "#" : "", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

} // namespace Quandrel::Games

namespace Quandrel::Engine {

bool RoughlyEquals(Color color, Color other, int precision) {
    const auto agree = [precision](float a, float b) { return Quandrel::RoughlyEquals(a, b, precision); };
    return agree(color.r, other.r) && agree(color.g, other.g) && agree(color.b, other.b) && agree(color.a, other.a);
}

} // namespace Quandrel::Engine

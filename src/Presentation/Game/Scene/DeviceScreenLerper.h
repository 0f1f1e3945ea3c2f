#pragma once

namespace Quandrel::Games::Vtx {

/// Adapts a measure of the match scene to the shape of the screen.
namespace DeviceScreenLerper {

/// `min` on a tall phone and `max` on a tablet, and on along the same line beyond them.
constexpr float Denorm(float aspectRatio, float min, float max) {
    return min + (max - min) * (aspectRatio - 0.462f) / 0.236f;
}

} // namespace DeviceScreenLerper

} // namespace Quandrel::Games::Vtx

#pragma once

#include <optional>

namespace Quandrel::Games {

/// How a sound is played once.
struct OneShotOptions {
    float Delay = 0; // seconds
    float Volume = 1;
    float Pitch = 1;
};

/// How an emitter plays. What is left out stays as the emitter has it.
struct PlayOptions {
    float Delay = 0; // seconds
    std::optional<float> Volume;
    std::optional<float> Pitch;
    std::optional<bool> Loop;
    std::optional<float> FadeTime; // seconds from silence, after the delay
};

} // namespace Quandrel::Games

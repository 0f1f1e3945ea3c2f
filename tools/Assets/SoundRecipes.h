#pragma once

#include "Assets/Files.h"
#include "Assets/Strings.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quandrel::Assets {

/// A tune in ABC notation, to be played by FluidSynth.
struct Score {
    std::string Notation;
};

/// A chain of SoX effects that starts with `synth`.
struct Synthesis {
    Words Effects;
};

/// One sound, mixed into its clip at each of its start times.
struct SoundLayer {
    Assets::Place Place;
    std::vector<double> Starts;

    /// In decibels, relative to the other layers: each is brought to the same peak first.
    double Gain = 0;

    std::variant<Score, Synthesis> Source;
};

/// How one audio clip is made.
struct SoundRecipe {
    std::string Name;

    /// The length in seconds of a clip that repeats; what rings on past it is mixed into its start.
    std::optional<double> Loop;

    /// The mean level to reach, in decibels of full scale, as far as the peaks leave room.
    double Level = -16;

    std::vector<SoundLayer> Layers;
};

/// The clips of all `.sounds` files in a folder.
std::vector<SoundRecipe> ReadSoundRecipes(const Path& folder);

} // namespace Quandrel::Assets

#pragma once

#include "Assets/Box.h"
#include "Assets/Lines.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// How a drawing is scaled into its box.
enum class Fit { Contain, Cover, Fill, Height, None };

/// One drawing, or one piece of lettering, and how it is placed and coloured.
struct Layer {
    /// Empty for lettering.
    std::string Drawing;

    /// The lettering, or what replaces $text in the drawing.
    std::string Text;
    std::string TextClasses = "display white outlined";

    /// How far the lettering is arched, in degrees.
    double Arc = 0;

    /// What each colour class of the drawing becomes: another class, or "#RRGGBB".
    std::map<std::string, std::string> Colours;
    Words Hidden;

    /// The part of the drawing to show, in its own units.
    std::optional<Box> Crop;

    /// The part of the picture to draw in.
    std::optional<Box> At;
    Assets::Fit Fit = Assets::Fit::Contain;

    /// Where the drawing sits in a box that it does not match: 0 at the left or top, 1 at the right or bottom.
    double AlignX = 0.5;
    double AlignY = 0.5;

    bool FlipX = false;
    bool FlipY = false;
    double Rotation = 0;
    double Opacity = 1;
    bool Grey = false;

    /// A drawing, stretched over the picture, outside which the layer is cut away.
    std::string Mask;
};

/// What a sprite or a whole texture shows.
struct Picture {
    Assets::Place Place;
    int Width = 0;
    int Height = 0;
    std::vector<Layer> Layers;

    /// The words it was read from; pictures with one recipe look the same.
    std::string Recipe;

    /// Reads "WxH drawing options... + drawing options...".
    static Picture Parse(const Line& line, std::span<const std::string> words);
};

} // namespace Quandrel::Assets

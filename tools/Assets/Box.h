#pragma once

#include "Assets/Strings.h"

#include <optional>

namespace Quandrel::Assets {

/// A rectangle measured from the top left.
struct Box {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    /// Reads "x,y,width,height", with commas or spaces.
    static std::optional<Box> Parse(std::string_view text) {
        const std::vector<double> numbers = ParseNumbers(text);
        if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
            return std::nullopt;
        }
        return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    double Right() const { return X + Width; }
    double Bottom() const { return Y + Height; }

    bool operator==(const Box&) const = default;
};

} // namespace Quandrel::Assets

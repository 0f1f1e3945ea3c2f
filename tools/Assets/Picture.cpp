/*
 * Reads the words of one line into a picture. The first word gives the size, and the rest are
 * divided at each plus sign into layers, where the opening word names the drawing or holds the
 * lettering and the others are options. An option's text is wrapped in a value that converts it as
 * its key requires, or fails with the offending word.
 */
#include "Assets/Picture.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quandrel::Assets {

namespace {

/// The value of one option, read as whatever its key calls for.
class Value {
public:
    Value(const Line& line, std::string_view word, std::string text) : line(line), word(word), text(std::move(text)) {}

    std::string Text() const { return ReplaceAll(text, "\"", ""); }

    Box AsBox() const {
        const auto box = Box::Parse(text);
        if (!box) {
            Reject("x,y,width,height");
        }
        return *box;
    }

    double AsNumber() const {
        const auto numbers = ParseNumbers(text);
        if (numbers.size() != 1) {
            Reject("a number");
        }
        return numbers.front();
    }

    /// The position of the value among the choices.
    int OneOf(std::initializer_list<std::string_view> choices) const {
        const auto* found = std::ranges::find(choices, text);
        if (found == choices.end()) {
            Reject(fmt::format("one of {}", fmt::join(choices, ", ")));
        }
        return int(found - choices.begin());
    }

private:
    [[noreturn]] void Reject(std::string_view expected) const { line.Fail(fmt::format("'{}' needs {}", word, expected)); }

    // Borrowed from the caller, so a value must not outlive the line and the word it was made
    // from.
    const Line& line;
    std::string_view word;
    std::string text;
};

/// Aligns the layer to a point of the compass, or to one of the three slices. Returns whether it was one of the three.
bool Align(Layer& layer, const Value& value) {
    // The order of the names carries the meaning, as the first nine form a 3 by 3 grid. Thus e is
    // 5, row 1 and column 2, which aligns to 1 and 0.5; mid is 10, row 3 and column 1, which
    // aligns to 0.5 and 0.5.
    const int place = value.OneOf({"nw", "n", "ne", "w", "c", "e", "sw", "s", "se", "left", "mid", "right"});
    const int row = place / 3;
    const bool isSlice = row == 3;

    layer.AlignX = place % 3 / 2.0;
    layer.AlignY = isSlice ? 0.5 : row / 2.0;
    return isSlice;
}

void ApplyOption(const Line& line, const std::string& word, Layer& layer) {
    // Only the first equals sign divides the word. Without one, the whole word is the key and the
    // value is empty, which the options with fixed choices reject.
    const size_t equals = word.find('=');
    const std::string key = word.substr(0, equals);
    const Value value(line, word, equals == std::string::npos ? "" : word.substr(equals + 1));

    if (key.starts_with('.')) {
        layer.Colours[key.substr(1)] = value.Text();
    } else if (key == "text") {
        layer.Text = value.Text();
    } else if (key == "class") {
        layer.TextClasses = ReplaceAll(value.Text(), ",", " ");
    } else if (key == "arc") {
        layer.Arc = value.AsNumber();
    } else if (key == "hide") {
        layer.Hidden = Split(value.Text(), ',');
    } else if (key == "crop") {
        layer.Crop = value.AsBox();
    } else if (key == "at") {
        layer.At = value.AsBox();
    } else if (key == "fit") {
        // The choices must stay in the order of the enumeration, as the position is cast to it.
        layer.Fit = Fit(value.OneOf({"contain", "cover", "fill", "height", "none"}));
    } else if (key == "align") {
        Align(layer, value);
    } else if (key == "cut") {
        // Slices are scaled to the box's height, compass points not at all. This overwrites an
        // earlier fit, as the last option wins.
        layer.Fit = Align(layer, value) ? Fit::Height : Fit::None;
    } else if (key == "flip") {
        const int axes = value.OneOf({"x", "y", "xy"});
        layer.FlipX = axes != 1;
        layer.FlipY = axes != 0;
    } else if (key == "rotate") {
        layer.Rotation = value.AsNumber();
    } else if (key == "opacity") {
        layer.Opacity = value.AsNumber();
    } else if (key == "mask") {
        layer.Mask = value.Text();
    } else if (word == "grey") {
        layer.Grey = true;
    } else {
        line.Fail(fmt::format("unknown option '{}'", word));
    }
}

Layer StartLayer(const std::string& word) {
    return word.starts_with('"') ? Layer{.Text = ReplaceAll(word, "\"", "")} : Layer{.Drawing = word};
}

} // namespace

Picture Picture::Parse(const Line& line, std::span<const std::string> words) {
    const auto size = words.empty() ? std::vector<double>{} : ParseNumbers(ReplaceAll(words.front(), "x", " "));
    if (size.size() != 2 || size[0] < 1 || size[1] < 1 || words.size() < 2) {
        line.Fail("expected a size such as 64x48, then a drawing");
    }

    Picture picture{line.Place, int(size[0]), int(size[1]), {}, fmt::format("{}", fmt::join(words, " "))};
    // Starting as true, it makes the first word open a layer, so an option has a last layer to
    // change. In 64x48 bolt grey + star, bolt opens a layer, grey changes it and star opens the
    // second.
    bool startsLayer = true;
    for (const std::string& word : words.subspan(1)) {
        if (startsLayer) {
            picture.Layers.push_back(StartLayer(word));
        } else if (word != "+") {
            ApplyOption(line, word, picture.Layers.back());
        }
        startsLayer = word == "+";
    }
    return picture;
}

} // namespace Quandrel::Assets

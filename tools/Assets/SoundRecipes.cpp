/*
 * Reads the statements of `.sounds` files and builds the recipes from them in two passes. The
 * first pass gathers the voices, so a layer may name a voice that is defined further down or in
 * another file. The second goes through the same lines in order, opens a recipe at each clip and
 * hands every layer to the clip read last. A line keeps its place in its file, so that a mistake
 * can be reported there.
 */
#include "Assets/SoundRecipes.h"

#include "Assets/Lines.h"

#include <map>
#include <sstream>

namespace Quandrel::Assets {

namespace {

/// Effect chains by name, with $1, $2 and so on for their arguments.
using Voices = std::map<std::string, Words>;

/// Every line on its own: unlike in a manifest, an indented one is a layer and continues nothing.
std::vector<Line> ReadStatements(const Path& folder) {
    std::vector<Line> lines;
    for (const Path& file : FilesUnder(folder, ".sounds")) {
        std::istringstream stream(ReadFile(file));
        std::string text;
        for (int number = 1; std::getline(stream, text); ++number) {
            // The number also grows for lines without words, so places agree with the file's own
            // line numbers, counted from 1.
            if (Words words = SplitWords(text); !words.empty()) {
                lines.push_back({{file, number}, std::move(words)});
            }
        }
    }
    return lines;
}

// Takes exactly one number: "1,2" gives two and "3x" gives none, so both are refused.
double Number(const Line& line, std::string_view text) {
    const std::vector<double> numbers = ParseNumbers(text);
    if (numbers.size() != 1) {
        line.Fail("'" + std::string(text) + "' is not a number");
    }
    return numbers.front();
}

SoundRecipe ReadClip(const Line& line) {
    SoundRecipe recipe{.Name = ReplaceAll(line.Words[1], "\"", "")};
    for (size_t i = 2; i < line.Words.size(); ++i) {
        // "loop=2.5" splits into "loop" and "2.5". Without a separator front and back are the same
        // piece, so a bare "loop" is refused as a number.
        const Words option = Split(line.Words[i], '=');
        if (option.front() == "loop") {
            recipe.Loop = Number(line, option.back());
        } else if (option.front() == "level") {
            recipe.Level = Number(line, option.back());
        } else {
            line.Fail("a clip has no option '" + option.front() + "'");
        }
    }
    return recipe;
}

Score ReadScore(const Line& line, const Words& fileAndTune) {
    if (fileAndTune.size() != 2) {
        line.Fail("a score is a file and the number of a tune");
    }

    // The added line break lets a tune on the file's very first line match too. The path is
    // relative to the folder of the `.sounds` file.
    const std::string book = "\n" + ReadFile(line.Place.File.parent_path() / fileAndTune[0]);
    // The closing line break keeps tune 1 from matching "X:12".
    const size_t start = book.find("\nX:" + fileAndTune[1] + "\n");
    if (start == std::string::npos) {
        line.Fail(fileAndTune[0] + " has no tune " + fileAndTune[1]);
    }
    // A tune ends at the next empty line. If there is none, the count exceeds what is left and
    // substr stops at the end of the file.
    return {book.substr(start, book.find("\n\n", start) - start) + "\n"};
}

// Works on a copy of the voice, so its placeholders are still there for the next layer. With the
// argument "440", a word "$1" becomes "440", and so does a "$1" inside a longer word.
Synthesis Play(Words voice, const Words& arguments) {
    for (std::string& word : voice) {
        for (size_t i = 0; i < arguments.size(); ++i) {
            word = ReplaceAll(word, "$" + std::to_string(i + 1), arguments[i]);
        }
    }
    return {std::move(voice)};
}

SoundLayer ReadLayer(const Line& line, const Voices& voices) {
    // The second word is there because ReadSoundRecipes has checked every line for two; the third
    // is checked below. A misspelt keyword is read as a layer as well, and fails for want of
    // numbers.
    SoundLayer layer{.Place = line.Place, .Starts = ParseNumbers(line.Words[0]), .Gain = Number(line, line.Words[1])};
    if (layer.Starts.empty() || line.Words.size() < 3) {
        line.Fail("a layer is its start times, its gain and a sound");
    }

    const std::string& kind = line.Words[2];
    const Words arguments(line.Words.begin() + 3, line.Words.end());
    if (kind == "score") {
        layer.Source = ReadScore(line, arguments);
    } else if (kind == "synth") {
        // Starts at the third word, because the chain has to keep `synth` itself.
        layer.Source = Synthesis{Words(line.Words.begin() + 2, line.Words.end())};
    } else if (voices.contains(kind)) {
        layer.Source = Play(voices.at(kind), arguments);
    } else {
        line.Fail("there is no voice '" + kind + "'");
    }
    return layer;
}

} // namespace

std::vector<SoundRecipe> ReadSoundRecipes(const Path& folder) {
    const std::vector<Line> lines = ReadStatements(folder);

    Voices voices;
    for (const Line& line : lines) {
        if (line.Words.size() < 2) {
            line.Fail("the line is cut short");
        }
        if (line.Words[0] == "voice") {
            // A later voice of the same name replaces the earlier one, for all layers.
            voices[line.Words[1]] = Words(line.Words.begin() + 2, line.Words.end());
        }
    }

    std::vector<SoundRecipe> recipes;
    for (const Line& line : lines) {
        if (line.Words[0] == "clip") {
            recipes.push_back(ReadClip(line));
        } else if (line.Words[0] != "voice") {
            if (recipes.empty()) {
                line.Fail("a layer comes before the first clip");
            }
            recipes.back().Layers.push_back(ReadLayer(line, voices));
        }
    }
    return recipes;
}

} // namespace Quandrel::Assets

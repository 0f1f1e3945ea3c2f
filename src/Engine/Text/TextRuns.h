#pragma once

#include "Engine/Text/RichText.h"
#include "Engine/Text/TextSettings.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

class Font;

/// A text's characters, in the runs that are each shaped as one: of one font and one size, and short of a paragraph. Made
/// once for a text that is shaped a run at a time over frames, rather than again at each step.
class TextRuns {
public:
    /// The characters from `Begin` up to `End`, all shown in `Font`.
    struct Run {
        const Engine::Font* Font = nullptr;
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    /// With a font in the settings.
    TextRuns(std::string_view text, const TextSettings& settings);

    /// Of characters.
    std::size_t Size() const { return characters.size(); }
    std::span<const Run> Runs() const { return runs; }
    /// The first run that ends after that character.
    std::span<const Run> RunsFrom(std::size_t character) const;

    std::span<const StyledCharacter> CharactersOf(const Run& run) const {
        return std::span(characters).subspan(run.Begin, run.End - run.Begin);
    }
    /// What the font is shown of the run's characters.
    std::u32string_view CodesOf(const Run& run) const {
        return std::u32string_view(codes).substr(run.Begin, run.End - run.Begin);
    }

private:
    /// Whether the piece that begins at `begin` may end before `end`.
    bool EndsPiece(std::size_t begin, std::size_t end) const;

    std::vector<StyledCharacter> characters;
    std::u32string codes;
    std::vector<Run> runs;
};

} // namespace Quandrel::Engine

/*
 * Shapes a text by cutting it into runs, having each run's font shape it, and joining the glyphs
 * in order. The same work can be spread over several steps: `ShapingAhead` carries the runs and
 * the place reached from one to the next, while the shaped glyphs stay with the fonts. `ShapeText`
 * can then be given those runs.
 */
#include "Engine/Text/ShapedText.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/TextRuns.h"
#include "Engine/Text/Unicode.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// `codes` are what the font is shown of the run's characters.
void AppendRun(std::vector<TextGlyph>& glyphs, const Font& font, std::span<const StyledCharacter> run,
               std::u32string_view codes) {
    // `codes` and `run` must match one to one, as the index found in the first is looked up in the
    // second. Whether a glyph is a space goes by the text's own character, not by the code that
    // the font is shown.
    for (const ShapedGlyph& shape : font.Face().Shape(codes)) {
        const StyledCharacter& character = run[shape.Character];
        glyphs.push_back(
            {.Font = &font, .Shape = shape, .Character = character, .IsSpace = Unicode::IsWhiteSpace(character.Code)});
    }
}

void MarkLineBreaks(std::vector<TextGlyph>& glyphs) {
    std::u32string codes;
    codes.reserve(glyphs.size());
    for (const TextGlyph& glyph : glyphs) {
        codes.push_back(glyph.Character.Code);
    }

    const std::vector<bool> breaks = Unicode::FindLineBreaks(codes);
    for (std::size_t index = 1; index < glyphs.size(); ++index) {
        // Both glyphs of an "SS" made from one "ß" have the same source index, so no line begins
        // between them. The first glyph is left unmarked.
        glyphs[index].CanBeginLine =
            breaks[index] && glyphs[index].Character.SourceIndex != glyphs[index - 1].Character.SourceIndex;
    }
}

} // namespace

ShapedText ShapeText(std::string_view text, const TextSettings& settings, const TextRuns* madeAhead) {
    if (!settings.Font) {
        return {};
    }

    const std::optional<TextRuns> made = madeAhead ? std::nullopt : std::optional<TextRuns>(std::in_place, text, settings);
    // Refers to the caller's runs or to `made`, which therefore has to live until the end of the
    // function.
    const TextRuns& runs = madeAhead ? *madeAhead : *made;
    ShapedText shaped{.Source = ShapingHash(text, settings)};
    std::vector<TextGlyph>& glyphs = shaped.Glyphs;
    glyphs.reserve(runs.Size());
    for (const TextRuns::Run& run : runs.Runs()) {
        AppendRun(glyphs, *run.Font, runs.CharactersOf(run), runs.CodesOf(run));
    }

    if (settings.WordWrapping) {
        MarkLineBreaks(glyphs);
    }
    return shaped;
}

ShapingAhead ShapeRunsAhead(std::string_view text, const TextSettings& settings, ShapingAhead at, std::size_t characters) {
    if (at.IsDone || !settings.Font) {
        return {.Next = at.Next, .IsDone = true};
    }

    if (!at.Runs) {
        at.Runs = std::make_shared<const TextRuns>(text, settings);
    }
    return ShapeRunsAhead(std::move(at), characters);
}

ShapingAhead ShapeRunsAhead(ShapingAhead at, std::size_t characters) {
    if (at.IsDone || !at.Runs) {
        return {.Next = at.Next, .IsDone = true};
    }
    std::size_t next = at.Next;
    for (const TextRuns::Run& run : at.Runs->RunsFrom(at.Next)) {
        // A run that is shaped already still counts towards this step's characters.
        if (const std::u32string_view codes = at.Runs->CodesOf(run); !run.Font->Face().HasShaped(codes)) {
            run.Font->Face().Shape(codes);
        }
        next = run.End;
        // Counted from where the step began: asked for 100 from 0, with runs ending at 60 and 130,
        // it stops at 130.
        if (next >= at.Next + characters) {
            break;
        }
    }
    // An empty text is done at once, as both are 0.
    at.IsDone = next == at.Runs->Size();
    at.Next = next;
    return at;
}

ShapingAhead ReadRunsAhead(std::string_view text, const TextSettings& settings) {
    if (!settings.Font) {
        return {.IsDone = true};
    }
    return {.Runs = std::make_shared<const TextRuns>(text, settings)};
}

// Language, rich text and wrapping do not go in, so texts that differ only there share a hash;
// `ShapesAlike` tells such settings apart.
std::size_t ShapingHash(std::string_view text, const TextSettings& settings) {
    std::size_t hash = std::hash<std::string_view>{}(text);
    boost::hash_combine(hash, settings.Font ? settings.Font->Identity() : 0);
    boost::hash_combine(hash, std::to_underlying(settings.Style));
    return hash;
}

bool ShapesAlike(const TextSettings& a, const TextSettings& b) {
    // `TextGraphic` keeps its glyphs for as long as this holds, so a setting that shaping comes to
    // read must be compared here too. Wrapping counts because line breaks are marked only with it.
    return a.Font == b.Font && a.Style == b.Style && a.Language == b.Language && a.RichText == b.RichText &&
           a.WordWrapping == b.WordWrapping;
}

} // namespace Quandrel::Engine

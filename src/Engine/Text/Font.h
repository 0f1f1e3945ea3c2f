#pragma once

#include "Engine/Platform/Resources.h"
#include "Engine/Text/Typeface.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Async/WorkResult.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// One entry of a font folder's "Fonts.json". The folder holds "<Name>.ttf" and "<Name>.glyphs" for it.
struct FontDescription {
    std::string Name;
    int SamplesPerEm = 0;
    float LineHeight = 0;               ///< From baseline to baseline, in ems.
    bool HasFineStrokes = false;        ///< Too thin to give any of their width to an outline.
    std::vector<std::string> Fallbacks; ///< The fonts to try, in order, for a character that this one lacks.
};

/// A typeface among the resources, with its fallbacks and its baked glyphs. Fonts are loaded once and kept for the life of
/// the process. Main thread only, once loaded; `Prepare` makes them on another thread.
class Font {
public:
    /// The font at a resource path such as "Fonts/Saira-Black SDF"; null when there is none. Throws when its files are damaged.
    static const Font* Load(std::string_view resourcePath);

    /// Opens on another thread each font of a folder such as "Fonts" that is shown in the language of a culture such as
    /// "ja-JP", and sets up there what its first shaped run and first drawn glyph would, and what the first line breaking in
    /// the language shares, so that the frame that first uses them need not; as it ends, it sets up what the calling thread's
    /// own line breaking keeps. Ends once they are loaded. A font loaded meanwhile is kept as it was, and one that cannot be
    /// opened is left for `Load` to report.
    static Task<> Prepare(std::string folder, std::string culture);
    /// The resource paths of the fonts of a folder that the texts of a culture reach, which `Prepare` opens: those shown in
    /// its language, and the fallbacks that such a font tries before one of them, each opened to be asked for a character.
    static std::vector<std::string> ReachedIn(const std::string& folder, std::string_view culture);

    /// Reads and parses the catalog of a folder's fonts on another thread, once the frame's own work has ended, so that the
    /// first `Prepare` or `ReachedIn` finds it parsed.
    static void ReadCatalogMeanwhile(std::string folder);

    /// Waits until no font is being opened on the other thread. The process's exit frees what the shaping library keeps for
    /// all its fonts, so whoever ends the game calls this first.
    static void FinishPreparing();

    Font(std::filesystem::path folder, FontDescription description);

    const std::string& Name() const { return description.Name; }
    /// A hash of the font's place among the resources: the same in every run, as its address is not.
    std::size_t Identity() const { return identity; }
    const Typeface& Face() const { return face; }
    float LineHeight() const { return description.LineHeight; }
    bool HasFineStrokes() const { return description.HasFineStrokes; }
    int SamplesPerEm() const { return description.SamplesPerEm; }

    /// Asks this font alone, not its fallbacks.
    bool HasCharacter(char32_t character) const { return face.HasCharacter(character); }

    /// The first font that can show the character. When none can, it is reported missing and this font shows its empty box.
    const Font& FontFor(char32_t character) const;

    /// The baked field, else one made now.
    GlyphField FieldOf(GlyphId glyph) const;
    /// The baked field where it lies in the font's file, which stays mapped while the font lives; none when it was not baked.
    std::optional<GlyphFieldView> BakedFieldOf(GlyphId glyph) const;

private:
    /// What the first shaped run and the first drawn glyph set up.
    void Ready() const;
    const BakedGlyphIndex& Baked() const;
    std::string_view BakedBytes() const;

    std::filesystem::path folder; ///< Within the resources.
    FontDescription description;
    std::size_t identity;
    Typeface face;
    /// The file's table, read when the first glyph is drawn. The fields stay in the mapped file, and each is read from there
    /// when its glyph is first drawn.
    mutable std::optional<BakedGlyphIndex> baked;
    mutable std::unique_ptr<const Resources::MappedFile> bakedFile;
    mutable WorkResult<void> readingIn; ///< Ends before the file's mapping goes.
    /// Each fallback as it was first found, in the order of the description's; null until then. Fonts live as long as the
    /// process, so one found stays.
    mutable std::vector<const Font*> fallbacks;
};

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Graphics/Graphic.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextEffects.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMesh.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// Shows a text in its object's rectangle, in the colour of its tint. It is shaped and laid out only when someone asks after a
/// change. In the world, ten points of font size make one unit.
class TextGraphic final : public Graphic {
public:
    explicit TextGraphic(DrawSpace space = DrawSpace::Canvas);

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    const TextSettings& Settings() const { return settings; }
    const TextEffects& Effects() const { return effects; }

    /// For making a change; ask again for each one.
    TextSettings& EditSettings();
    TextEffects& EditEffects();
    /// Texts share one material until one is changed through this, which gives that text a copy of its own first. Its
    /// `DrawMaterial` is the shared one until then: a change made there shows on every text.
    Material& EditMaterial();

    /// Whether a text that is cut short goes into the content report; at first it does.
    void SetReportsOverflow(bool value) { reportsOverflow = value; }

    /// The size that the text asks for: its width without wrapping, and its height at the rectangle's present width.
    Vector2 PreferredSize();

    /// In points.
    const TextLayout& Layout();
    /// Whether the layout is at hand, rather than to be worked out when it is next asked for.
    bool IsLaidOut() const { return layout != nullptr; }

    /// Shapes the next runs of the text, about `characters` of them, for a quiet frame before it is laid out: a long text is
    /// shaped over a few such frames, each run whole (`ShapeRunsAhead`), and put together from them in the one after; a
    /// paragraph is read into its runs in a step before them. Gives how many characters it came to, or would have come to
    /// had it shaped as it read, none once the text is shaped.
    std::size_t ShapeAhead(std::size_t characters);
    /// Whether the text was shaped ahead in more than one step, its last runs are shaped, and it is yet to be put together:
    /// which reads it whole again, so is worth a frame of its own.
    bool AwaitsPuttingTogether() const { return shapingAhead.IsDone && shapingAhead.Runs && lastStepWentOn; }

    /// Shapes a text and lays it out in the rectangle as the graphic would show it with those settings, among the recent
    /// texts, so that the frame that gives it them finds it laid out: for a quiet frame before a busy one. It changes nothing.
    std::shared_ptr<const TextLayout> PrepareText(std::string_view value, const TextSettings& with) const;

    /// Writes the glyphs of the text that the atlas lacks where they stand if this text is the next to draw new ones
    /// (`GlyphAtlas::PlaceAhead`), so that the frame that first draws it only lays out their quads: for a quiet frame before it,
    /// as `FillAhead` does not fill it until they are drawn. Gives how many it wrote, or none when it would go into the
    /// content report and adds its glyphs as it is drawn: it is filled only then, as it may never be shown.
    std::optional<std::size_t> PlaceGlyphsAhead(GlyphAtlas::Drawn when = GlyphAtlas::Drawn::Later);
    /// Then, in a quiet frame before the first that draws the text: fills its mesh where its glyphs stand, placed ahead or
    /// not, and keeps it aside, as the text is still to be filled as it is drawn. If they stand there still then, and the
    /// text is as it was but for its tint, drawing it adds its glyphs, as filling it would, and takes that mesh, recoloured
    /// if need be. It fills `quads` of its quads at a time, going on from where it stopped (`TextQuadFilling`), and keeps
    /// the mesh only once whole: a long text is filled over a few quiet frames, asked again in each until it gives none.
    /// Gives how many vertices it filled: none for a text filled already, with a glyph that stands nowhere, or that would
    /// go into the content report.
    std::size_t FillWhereGlyphsStand(std::size_t quads = std::numeric_limits<std::size_t>::max());
    /// Whether `FillWhereGlyphsStand` has begun a mesh that is not whole yet.
    bool IsFillingAhead() const { return fillingAhead.has_value(); }
    /// `FillAhead` a share at a time, for a long text whose glyphs the atlas holds: fills `quads` of its quads where they
    /// stand, as `FillWhereGlyphsStand` does, or goes on with what that began, and once they are all filled takes the mesh
    /// as `FillAhead` does. A text of fewer is filled at once. Gives how many vertices it filled, and took; none once the
    /// mesh is filled, or when it cannot be filled ahead.
    std::size_t FillAheadAShare(std::size_t quads);
    /// Likewise for a text that the graphic is to show in place of its own, in a quiet frame before the one that sets it: lays
    /// it out as `PrepareText` does and fills its mesh where its glyphs stand, and keeps it aside until the text changes. Once
    /// it is set to that text, drawing it takes that mesh as it would one filled for a hidden text. Gives how many vertices
    /// it filled: none for the text that it shows, nor for one with a glyph that stands nowhere, or that would go into the
    /// content report with `reportingOverflow`, or for a graphic whose mesh keeps its paints, which is filled anew.
    std::size_t FillAheadFor(std::string_view value, const TextSettings& with, bool reportingOverflow);

    /// The glyphs with their outline, and the lines from ascender to descender; the zero box without any.
    Bounds InkBounds();
    Bounds TextBounds();

private:
    /// A mesh filled where the text's glyphs stood, for the drawing that takes it.
    struct FilledAhead {
        Mesh Filled;
        Bounds FilledWithin;           ///< Of `Filled`, worked out with it.
        std::vector<TextPaint> Paints; ///< For a text that changes colour before it is drawn, as one that fades in does.
        std::shared_ptr<const TextLayout> Of;
        Color Tint;
        std::uint64_t TakeBacks = 0; ///< The atlas's, as it was filled.
    };
    /// What `FillAheadFor` filled, and for which text.
    struct FilledFor {
        std::string Text;
        FilledAhead Ahead;
    };

    /// A mesh being filled where the text's glyphs stood as it began.
    struct FillingAhead {
        TextQuadFilling Quads;
        Color Tint;
        std::uint64_t TakeBacks = 0;
    };

    /// Begins filling a mesh of the layout where its glyphs stand.
    FillingAhead BeginFillingAhead(std::shared_ptr<const TextLayout> laidOut) const;
    /// Once its quads are all filled: their bounds worked out with them, and room made to place them.
    FilledAhead Filled(FillingAhead&& filling);

    /// `FillAhead`, keeping the paints of the mesh: a hidden part's text is often shown with a fade.
    std::size_t FillAheadWithPaints();
    void FillMesh(Mesh& mesh) override;
    /// Whether the text would be filled as it was ahead, but for its tint.
    bool IsAsFilled(const FilledAhead& ahead);
    void TakeFilledAhead(Mesh& mesh, FilledAhead&& ahead);
    bool RecolourMesh(Mesh& mesh) override;
    /// Lays the text out, and fills it only with glyphs that the atlas holds already: it takes them in the order in which
    /// texts are first drawn. Nor does a text that would go into the content report fill ahead, as it may never be shown.
    bool CanFillAhead() override;
    void OnRectangleChanged() override;

    /// Whether filling the mesh puts the text into the content report: it is cut short, and not meant to overflow.
    bool ReportsOverflow();
    static bool ReportsOverflow(const TextLayout& laidOut, const TextSettings& with, bool reporting);
    const std::shared_ptr<const ShapedText>& Shaped();
    float UnitsPerPoint() const;
    Bounds ToBounds(const TextBox& box) const;

    std::string text;
    TextSettings settings;
    TextEffects effects;
    // Shared with the other graphics that show the same text alike.
    std::shared_ptr<const ShapedText> shaped;
    TextSettings shapedWith;     ///< The settings of the last shaping; a change of size or place alone needs none again.
    ShapingAhead shapingAhead;   ///< Of the text in the present settings.
    bool lastStepWentOn = false; ///< The last step of shaping ahead began where an earlier one had stopped.
    std::shared_ptr<const TextLayout> layout;
    std::vector<TextPaint> paints; ///< Of the mesh's vertices, as it was last filled, once it keeps them.
    bool keepsPaints = false;
    bool paintsOfMesh = false;    ///< The paints are those of the mesh as it was last filled, kept or not.
    bool fillsWithPaints = false; ///< While it fills its mesh ahead.
    bool reportsOverflow = true;
    std::optional<FillingAhead> fillingAhead; ///< Until it is whole, when it becomes `filledAhead`.
    std::optional<FilledAhead> filledAhead;
    std::optional<FilledFor> filledForNext;
};

} // namespace Quandrel::Engine

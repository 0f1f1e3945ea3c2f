#include "Engine/Text/TextGraphic.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextMesh.h"
#include "Engine/Text/TextRuns.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// A text longer than this many steps of shaping ahead is a paragraph.
constexpr std::size_t StepsOfAParagraph = 4;

} // namespace

TextGraphic::TextGraphic(DrawSpace space) {
    SetSpace(space);
    SetPointerTarget(false);
    SetDrawMaterial(GlyphAtlas::Shared().TextMaterial());
}

Material& TextGraphic::EditMaterial() {
    if (const Ref<Material>& shared = GlyphAtlas::Shared().TextMaterial(); DrawMaterial() == shared) {
        auto own = Make<Material>(shared->Shader(), shared->Name());
        own->CopyFrom(*shared);
        SetDrawMaterial(std::move(own));
    }
    return *DrawMaterial();
}

void TextGraphic::SetText(std::string value) {
    if (value == text) {
        return;
    }
    std::optional<FilledFor> next = std::exchange(filledForNext, std::nullopt);
    text = std::move(value);
    shaped.reset();
    shapingAhead = {};
    OnRectangleChanged();
    if (next && next->Text == text) {
        filledAhead = std::move(next->Ahead);
    }
}

TextSettings& TextGraphic::EditSettings() {
    OnRectangleChanged();
    shapingAhead = {};
    return settings;
}

TextEffects& TextGraphic::EditEffects() {
    InvalidateMesh();
    fillingAhead.reset();
    filledAhead.reset();
    filledForNext.reset();
    return effects;
}

Vector2 TextGraphic::PreferredSize() {
    const Vector2 unwrapped = RecentTexts::Measure(Shaped(), settings, 0);
    // A text that does not wrap has the same lines at any width.
    const float height =
        settings.WordWrapping ? RecentTexts::Measure(Shaped(), settings, Transform().Size().x / UnitsPerPoint()).y : unwrapped.y;
    return Vector2(unwrapped.x, height) * UnitsPerPoint();
}

const TextLayout& TextGraphic::Layout() {
    if (!layout) {
        layout = RecentTexts::LayOut(Shaped(), settings, Transform().Rectangle() / UnitsPerPoint());
    }
    return *layout;
}

std::size_t TextGraphic::ShapeAhead(std::size_t characters) {
    if (shaped && ShapesAlike(settings, shapedWith)) {
        return 0;
    }
    // Once its runs are shaped, it is put together in a frame of its own, before the one that lays it out.
    if (shapingAhead.IsDone) {
        return Shaped()->Glyphs.size();
    }
    // A paragraph, which takes many steps, is read into its runs in a step of its own: reading it costs as much as
    // shaping its first runs.
    if (!shapingAhead.Runs && settings.Font && text.size() > StepsOfAParagraph * characters) {
        shapingAhead = ReadRunsAhead(text, settings);
        return characters;
    }
    const std::size_t from = shapingAhead.Next;
    shapingAhead = ShapeRunsAhead(text, settings, shapingAhead, characters);
    lastStepWentOn = from > 0;
    return shapingAhead.Next - from;
}

std::shared_ptr<const TextLayout> TextGraphic::PrepareText(std::string_view value, const TextSettings& with) const {
    return RecentTexts::LayOut(RecentTexts::Shape(value, with), with, Transform().Rectangle() / UnitsPerPoint());
}

std::optional<std::size_t> TextGraphic::PlaceGlyphsAhead(GlyphAtlas::Drawn when) {
    if (ReportsOverflow()) {
        return std::nullopt;
    }
    return GlyphAtlas::Shared().PlaceAhead(Layout(), when);
}

std::size_t TextGraphic::FillWhereGlyphsStand(std::size_t quads) {
    if (!MeshIsStale() || Space() != DrawSpace::Canvas || keepsPaints || ReportsOverflow() ||
        (filledAhead && IsAsFilled(*filledAhead))) {
        return 0;
    }
    Layout();
    // Where its glyphs stood as it began, they stand no longer.
    if (fillingAhead && fillingAhead->TakeBacks != GlyphAtlas::Shared().TakeBacks()) {
        fillingAhead.reset();
    }
    if (!fillingAhead) {
        filledAhead.reset();
        fillingAhead = BeginFillingAhead(layout);
    }
    const std::size_t filled = fillingAhead->Quads.Fill(quads);
    if (fillingAhead->Quads.StandsNowhere()) {
        fillingAhead.reset();
        return 0;
    }
    if (fillingAhead->Quads.IsWhole()) {
        filledAhead = Filled(*std::exchange(fillingAhead, std::nullopt));
    }
    return filled;
}

std::size_t TextGraphic::FillAheadAShare(std::size_t quads) {
    if (!fillingAhead && Layout().Glyphs.size() * TextCoats(effects) <= quads) {
        return FillAheadWithPaints();
    }
    if (!fillingAhead && !CanFillAhead()) {
        return 0;
    }
    const std::size_t filled = FillWhereGlyphsStand(quads);
    return fillingAhead ? filled : filled + FillAheadWithPaints();
}

std::size_t TextGraphic::FillAheadWithPaints() {
    fillsWithPaints = true;
    const std::size_t filled = FillAhead();
    fillsWithPaints = false;
    return filled;
}

std::size_t TextGraphic::FillAheadFor(std::string_view value, const TextSettings& with, bool reportingOverflow) {
    filledForNext.reset();
    if (value == text || Space() != DrawSpace::Canvas || keepsPaints) {
        return 0;
    }
    std::shared_ptr<const TextLayout> laidOut = PrepareText(value, with);
    if (ReportsOverflow(*laidOut, with, reportingOverflow)) {
        return 0;
    }
    FillingAhead filling = BeginFillingAhead(std::move(laidOut));
    filling.Quads.Fill(std::numeric_limits<std::size_t>::max());
    if (filling.Quads.StandsNowhere()) {
        return 0;
    }
    filledForNext = FilledFor{.Text = std::string(value), .Ahead = Filled(std::move(filling))};
    return filledForNext->Ahead.Filled.Vertices.size();
}

TextGraphic::FillingAhead TextGraphic::BeginFillingAhead(std::shared_ptr<const TextLayout> laidOut) const {
    return {.Quads = TextQuadFilling(std::move(laidOut), effects, Tint(), UnitsPerPoint()),
            .Tint = Tint(),
            .TakeBacks = GlyphAtlas::Shared().TakeBacks()};
}

TextGraphic::FilledAhead TextGraphic::Filled(FillingAhead&& filling) {
    FilledAhead ahead{.Filled = std::move(filling.Quads.Filled()),
                      .Paints = std::move(filling.Quads.Paints()),
                      .Of = filling.Quads.Of(),
                      .Tint = filling.Tint,
                      .TakeBacks = filling.TakeBacks};
    ahead.FilledWithin = ahead.Filled.Bounds();
    MakeRoomToPlace(ahead.Filled.Vertices.size());
    return ahead;
}

Bounds TextGraphic::InkBounds() {
    return ToBounds(Layout().Ink(effects.OuterEdge()));
}

Bounds TextGraphic::TextBounds() {
    return ToBounds(Layout().Bounds);
}

void TextGraphic::FillMesh(Mesh& mesh) {
    // What is drawn now is filled now.
    fillingAhead.reset();
    if (std::optional<FilledAhead> ahead = std::exchange(filledAhead, std::nullopt); ahead && IsAsFilled(*ahead)) {
        GlyphAtlas::Shared().AddAsDrawn(*ahead->Of);
        // Unless they stand elsewhere now, taken back as it drew one of its own before those placed ahead of it.
        if (ahead->TakeBacks == GlyphAtlas::Shared().TakeBacks()) {
            TakeFilledAhead(mesh, std::move(*ahead));
            return;
        }
    }
    paintsOfMesh = keepsPaints || fillsWithPaints;
    AddTextQuads(mesh, Layout(), effects, Tint(), UnitsPerPoint(), paintsOfMesh ? &paints : nullptr);

    if (ReportsOverflow()) {
        ContentReport::AddOverflow(Owner().Path() + ": " + text);
    }
}

void TextGraphic::TakeFilledAhead(Mesh& mesh, FilledAhead&& ahead) {
    mesh = std::move(ahead.Filled);
    FilledWithin(ahead.FilledWithin);
    paints = std::move(ahead.Paints);
    paintsOfMesh = true;
    // It keeps its paints from then on, as one that has changed colour once does.
    if (ahead.Tint != Tint()) {
        RecolourTextQuads(mesh.Vertices, paints, Tint());
        keepsPaints = true;
    }
}

bool TextGraphic::IsAsFilled(const FilledAhead& ahead) {
    return ahead.Of.get() == &Layout() && ahead.TakeBacks == GlyphAtlas::Shared().TakeBacks() && !keepsPaints &&
           !ReportsOverflow() && Space() == DrawSpace::Canvas;
}

bool TextGraphic::RecolourMesh(Mesh& mesh) {
    // Filling it again would report it again.
    if (ReportsOverflow()) {
        return false;
    }
    // Most texts never change colour, and keeping the paints of every one as it is filled would cost more than it saves.
    // One that has changed it once is likely to change it in every frame for a while, as a fade does.
    // A text filled with its paints ahead of its showing, which a fade often begins, is recoloured at its first change too.
    if (!std::exchange(keepsPaints, true) && !paintsOfMesh) {
        return false;
    }
    RecolourTextQuads(mesh.Vertices, paints, Tint());
    return true;
}

bool TextGraphic::CanFillAhead() {
    if (ReportsOverflow()) {
        return false;
    }
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    return std::ranges::all_of(Layout().Glyphs, [&atlas](const PlacedGlyph& glyph) {
        return !glyph.Glyph.Shape.HasInk() || atlas.Holds(*glyph.Glyph.Font, glyph.Glyph.Shape.Id);
    });
}

bool TextGraphic::ReportsOverflow() {
    return ReportsOverflow(Layout(), settings, reportsOverflow);
}

bool TextGraphic::ReportsOverflow(const TextLayout& laidOut, const TextSettings& with, bool reporting) {
    return reporting && with.OverflowMode != TextOverflowMode::Overflow && (laidOut.IsTruncated || laidOut.IsOverflowing);
}

void TextGraphic::OnRectangleChanged() {
    layout.reset();
    fillingAhead.reset();
    filledAhead.reset();
    filledForNext.reset();
    InvalidateMesh();
}

const std::shared_ptr<const ShapedText>& TextGraphic::Shaped() {
    if (!shaped || !ShapesAlike(settings, shapedWith)) {
        // Put together from the runs that shaping it ahead made, which are then done with.
        shaped = RecentTexts::Shape(text, settings, shapingAhead.Runs.get());
        shapingAhead.Runs.reset();
        shapedWith = settings;
    }
    return shaped;
}

float TextGraphic::UnitsPerPoint() const {
    return Space() == DrawSpace::World ? 0.1f : 1;
}

Bounds TextGraphic::ToBounds(const TextBox& box) const {
    return box.IsEmpty() ? Bounds{} : Bounds::Between({box.Min * UnitsPerPoint(), 0}, {box.Max * UnitsPerPoint(), 0});
}

} // namespace Quandrel::Engine

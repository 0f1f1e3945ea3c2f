#include "Presentation/Frame/VtxView.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Stage.h"
#include "Engine/Runtime.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

/// What a frame of the view's entrance makes of its hidden parts, in vertices filled, where looking at a graphic at all counts
/// as a few: about a label, or four images.
constexpr std::size_t HiddenWorkAFrame = 96;
constexpr std::size_t WorkOfAGraphic = 16;
/// Shaping and laying out a text costs more than filling the quads of its glyphs, so it counts as filling them; writing a
/// glyph's field into the atlas costs as much as filling a label.
constexpr std::size_t WorkOfLayingOutAGlyph = 4;
constexpr std::size_t WorkOfPlacingAGlyph = 16;
/// What a frame under a cover makes ready of a screen that it hides, at most, which is all that the frame does: the shop is
/// some 11,000, the season pass 6,000, a popup a few hundred.
constexpr std::size_t CoveredWorkAFrame = 8192;
/// A few words, of a text shaped ahead over frames.
constexpr std::size_t CharactersShapedAFrame = HiddenWorkAFrame / WorkOfLayingOutAGlyph;
/// About a line's quads, of a text filled ahead over frames.
constexpr std::size_t QuadsFilledAFrame = 64;

/// As the canvas above the view walks it to draw it: an inactive object draws nothing below it, nor does one whose own canvas
/// is switched off, but for the view's, which is switched on as the view is shown. An object of `opening` is drawn though
/// inactive, as the view activates it as it opens. It walks the tree all at once, or over frames, a share of the work in
/// each, from where it stopped.
class DrawPreparation {
public:
    /// Of the texts whose glyphs the atlas lacks.
    enum class Glyphs : std::uint8_t {
        Left,                  ///< to be written as they are drawn
        OfTextsLaidOutAlready, ///< written ahead, but not beside laying out their texts
        Written,               ///< written ahead
    };

    DrawPreparation(const Engine::Canvas& view, std::span<Engine::SceneObject* const> opening, Glyphs glyphs,
                    const Engine::SceneObject& from)
        : view(view), opening(opening), glyphs(glyphs), places{{.Object = &from}} {}

    /// All that is drawn within `from`.
    void All() { Go(std::numeric_limits<std::size_t>::max()); }

    /// Goes on from where it stopped, in the order of drawing, until it has done about `work` (counted as a hidden part's
    /// entrance counts it). Answers whether it has come to the end.
    bool Go(std::size_t work) {
        for (const std::size_t before = done; !places.empty() && done - before < work;) {
            Place& place = places.back();
            const Engine::SceneObject& object = *place.Object;
            if (!std::exchange(place.IsEntered, true) && !IsDrawn(object)) {
                places.pop_back();
            } else if (place.Children == 0 && place.Graphics < object.GraphicCount()) {
                // By index, because filling a mesh may add to the tree.
                if (Engine::Graphic& graphic = object.GraphicAt(place.Graphics++);
                    graphic.IsSwitchedOn() && !graphic.IsDestroyed()) {
                    done += Prepare(graphic);
                }
            } else if (place.Children < object.Children().size()) {
                places.push_back({.Object = object.Children()[place.Children++]});
            } else {
                places.pop_back();
            }
        }
        return places.empty();
    }

    /// All that it has done, counted as `Go` counts it.
    std::size_t Done() const { return done; }

private:
    /// An object of the tree, and how far into it the walk has come. The walk holds it, as what is prepared over frames may
    /// be let go meanwhile.
    struct Place {
        Ref<const Engine::SceneObject> Object;
        std::size_t Graphics = 0;
        std::size_t Children = 0;
        bool IsEntered = false;
    };

    bool IsDrawn(const Engine::SceneObject& object) const {
        if (!object.IsActive() && std::ranges::find(opening, &object) == opening.end()) {
            return false;
        }
        const Engine::Canvas* const canvas = Engine::CanvasOn(object);
        return !canvas || canvas == &view || canvas->IsSwitchedOn();
    }

    /// Gives the work that it took.
    std::size_t Prepare(Engine::Graphic& graphic) {
        auto* const text = dynamic_cast<Engine::TextGraphic*>(&graphic);
        const bool wasLaidOut = text && text->IsLaidOut();
        std::size_t work = WorkOfAGraphic + graphic.FillAhead();
        if (text && !wasLaidOut && text->IsLaidOut()) {
            work += WorkOfLayingOutAGlyph * text->Layout().Glyphs.size();
        }
        if (!graphic.MeshIsStale()) {
            graphic.PlacedVertices(graphic.MeshToWorld());
        } else if (text) {
            work += PlaceGlyphs(*text, wasLaidOut);
        }
        return work;
    }

    /// Of a text that lacks glyphs. The atlas keeps glyphs placed ahead only while they are the next drawn, so only those of
    /// the texts before the first that adds its own as it is drawn are placed. The view draws them before any hidden part
    /// is shown. Gives the work that it took.
    std::size_t PlaceGlyphs(Engine::TextGraphic& text, bool wasLaidOut) {
        const bool places = glyphs == Glyphs::Written || (glyphs == Glyphs::OfTextsLaidOutAlready && wasLaidOut);
        const std::optional<std::size_t> placed = places ? text.PlaceGlyphsAhead(Engine::GlyphAtlas::Drawn::Next) : std::nullopt;
        if (!placed) {
            glyphs = Glyphs::Left;
        }
        return WorkOfPlacingAGlyph * placed.value_or(0);
    }

    const Engine::Canvas& view;
    std::span<Engine::SceneObject* const> opening;
    Glyphs glyphs;
    std::vector<Place> places; ///< From the object it began in down to the one it is in.
    std::size_t done = 0;
};

/// What a frame under a cover may come to beyond its work, as its last graphic takes more than the work left, and what the
/// same view made again may come to more or less.
constexpr std::size_t CoveredLeeway = CoveredWorkAFrame / 16;

/// What the next frame under a cover makes ready, of a view whose readying came to `expected` in all when it was last made,
/// `done` of it in the frames before. The frames that it takes at `CoveredWorkAFrame` each share it evenly but for the last,
/// which may take all of that, so that a view that has grown a little takes no frame more; a view of unknown size, or one
/// that has come to more than it did, takes all of that in each. So it takes as many frames, but for a view that has grown
/// or shrunk by much.
std::size_t CoveredShare(std::optional<std::size_t> expected, std::size_t done) {
    if (!expected || *expected < done + CoveredWorkAFrame + CoveredLeeway) {
        return CoveredWorkAFrame;
    }
    const std::size_t left = *expected - done;
    const std::size_t frames = (left - CoveredLeeway + CoveredWorkAFrame - 1) / CoveredWorkAFrame;
    return std::min(CoveredWorkAFrame, (left + frames - 1) / frames);
}

/// A text that is not laid out yet is laid out first, as a part of its own, so that a frame does not both shape a paragraph
/// and fill it, nor shape a text whose glyphs the atlas does not hold yet, which is not filled ahead, beside others.
bool LaysOutFirst(Engine::Graphic& graphic) {
    const auto* const text = dynamic_cast<const Engine::TextGraphic*>(&graphic);
    return text && !text->IsLaidOut();
}

/// A long text is shaped over the frames before it is laid out, a few runs a frame, and put together in the frame after its
/// last runs.
std::size_t ShapeOrLayOut(Engine::Graphic& graphic) {
    auto& text = static_cast<Engine::TextGraphic&>(graphic);
    if (const std::size_t shaped = text.ShapeAhead(CharactersShapedAFrame); shaped > 0) {
        return text.AwaitsPuttingTogether() ? HiddenWorkAFrame : WorkOfLayingOutAGlyph * shaped;
    }
    return WorkOfLayingOutAGlyph * text.Layout().Glyphs.size();
}

/// What a step of filling a graphic ahead came to, and whether the graphic is done with.
struct FillingStep {
    std::size_t Work = 0;
    bool IsDone = true;
};

/// A text that is not filled ahead for want of glyphs has them placed ahead in the atlas first, if `placingGlyphs` and
/// `mayPlace`, as a part of its own; then it is filled where they stand.
/// A long text is filled a share a frame, and takes its mesh once whole.
FillingStep FillOrPlaceGlyphs(Engine::Graphic& graphic, bool placingGlyphs, bool mayPlace) {
    auto* const text = dynamic_cast<Engine::TextGraphic*>(&graphic);
    if (!text) {
        return {.Work = graphic.FillAhead()};
    }
    if (const std::size_t filled = text->FillAheadAShare(QuadsFilledAFrame); filled > 0 || !text->MeshIsStale()) {
        return {.Work = filled, .IsDone = !text->MeshIsStale()};
    }
    if (!placingGlyphs) {
        return {};
    }
    if (const std::size_t placed = mayPlace ? text->PlaceGlyphsAhead().value_or(0) : 0; placed > 0) {
        return {.Work = WorkOfPlacingAGlyph * placed, .IsDone = false};
    }
    return {.Work = text->FillWhereGlyphsStand(QuadsFilledAFrame), .IsDone = !text->IsFillingAhead()};
}

/// All but those within the parts `left`.
void GatherHiddenGraphics(const Engine::SceneObject& object, bool hidden, std::vector<Weak<Engine::Graphic>>& into,
                          std::span<const Ref<Engine::SceneObject>> left = {}) {
    if (std::ranges::any_of(left, [&](const Ref<Engine::SceneObject>& part) { return part.Get() == &object; })) {
        return;
    }
    hidden = hidden || !object.IsActive();
    for (std::size_t i = 0; hidden && i < object.GraphicCount(); ++i) {
        if (Engine::Graphic& graphic = object.GraphicAt(i); graphic.MeshIsStale()) {
            into.emplace_back(&graphic);
        }
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        GatherHiddenGraphics(*child, hidden, into, left);
    }
}

} // namespace

Task<> VtxView::BuildOverFrames() {
    Build();
    return Task<>::CompletedTask();
}

void VtxView::PrepareToDraw(std::span<Engine::SceneObject* const> opening, bool quiet) {
    using Glyphs = DrawPreparation::Glyphs;
    DrawPreparation(*Engine::CanvasOn(Owner()), opening, quiet ? Glyphs::Written : Glyphs::OfTextsLaidOutAlready, Owner()).All();
}

IPromise<std::size_t> VtxView::PrepareToDrawOverFrames(std::optional<std::size_t> expected) {
    DrawPreparation preparation(*Engine::CanvasOn(Owner()), {}, DrawPreparation::Glyphs::Written, Owner());
    while (!preparation.Go(CoveredShare(expected, preparation.Done()))) {
        co_await WaitForNextFrame();
    }
    co_return preparation.Done();
}

bool VtxView::SharesEvenly(std::optional<std::size_t> expected) {
    return CoveredShare(expected, 0) < CoveredWorkAFrame;
}

void VtxView::PreparePartToDraw(Engine::SceneObject& hiddenPart) {
    const std::array<Engine::SceneObject*, 1> opening{&hiddenPart};
    // Others may well draw new glyphs before the part is shown.
    DrawPreparation(*Engine::CanvasOn(Owner()), opening, DrawPreparation::Glyphs::Left, hiddenPart).All();
}

std::size_t VtxView::PrepareChildrenToDraw(std::size_t first, std::size_t end) {
    const Engine::Canvas& canvas = *Engine::CanvasOn(Owner());
    for (std::size_t i = first; i < std::min(end, Owner().Children().size()); ++i) {
        const Ref<Engine::SceneObject> part = Owner().Children()[i];
        DrawPreparation(canvas, {}, DrawPreparation::Glyphs::Left, *part).All();
    }
    return Owner().Children().size();
}

Task<> VtxView::BuildThenPrepareToDraw(bool writingGlyphs) {
    Build();
    co_await NextBuildFrame();
    PrepareToDraw({}, writingGlyphs);
}

IPromise<> VtxView::FillHiddenMeshes(Ref<Engine::SceneObject> part, bool placingGlyphs,
                                     std::vector<Ref<Engine::SceneObject>> later, Callback<IPromise<>()> nextFrame) {
    const auto frame = [&] { return nextFrame ? nextFrame() : WaitForNextFrame(); };
    co_await frame();
    std::vector<Weak<Engine::Graphic>> hidden;
    GatherHiddenGraphics(part ? *part : Owner(), false, hidden, later);
    for (const Ref<Engine::SceneObject>& shown : later) {
        GatherHiddenGraphics(*shown, !shown->IsActiveInHierarchy(), hidden);
    }

    // Of the graphic whose glyphs are placed: a glyph drawn meanwhile may take them back, and they are not placed again.
    std::optional<std::size_t> placedFor;
    for (std::size_t next = 0; next < hidden.size();) {
        // The screen before is freed the more in the frames after these.
        Engine::Runtime::Current().ShareFreeing();
        // A part shown meanwhile is filled as it is drawn.
        for (std::size_t work = 0; next < hidden.size() && work < HiddenWorkAFrame;) {
            const Ref<Engine::Graphic> graphic = hidden[next].Lock();
            if (!graphic || graphic->Owner().IsActiveInHierarchy()) {
                ++next;
            } else if (LaysOutFirst(*graphic)) {
                work += WorkOfAGraphic + ShapeOrLayOut(*graphic); // and filled once there is room
            } else if (const FillingStep step = FillOrPlaceGlyphs(*graphic, placingGlyphs, placedFor != next); !step.IsDone) {
                work += WorkOfAGraphic + step.Work; // and filled once there is room
                placedFor = next;
            } else {
                work += WorkOfAGraphic + step.Work;
                ++next;
            }
        }
        if (next < hidden.size()) {
            co_await frame();
        }
    }
}

IPromise<> VtxView::ReadyOverFrames(int framesBefore, Callback<bool()> readyNext) {
    co_await WaitForFrames(framesBefore);
    while (readyNext()) {
        co_await WaitForNextFrame();
    }
}

IPromise<> VtxView::ShapeTextOverFrames(Label::CreateArgs label, Callback<IPromise<>()> nextFrame, bool readingApart) {
    const auto next = [&] { return nextFrame ? nextFrame() : WaitForNextFrame(); };
    Engine::ShapingAhead at;
    if (readingApart) {
        co_await next();
        at = Label::ReadRunsAhead(label);
    }
    while (!at.IsDone) {
        co_await next();
        at = Label::ShapeRunsAhead(label, at, CharactersShapedAFrame);
    }
    co_await next();
    Label::PrepareText(label, std::nullopt, at.Runs.get());
}

void VtxView::PauseBackgroundMusic(std::optional<float> fadeTime) {
    BackgroundAudioPlayer().Pause(fadeTime);
}

void VtxView::UnPauseBackgroundMusic(std::optional<float> fadeTime) {
    BackgroundAudioPlayer().UnPause(fadeTime);
}

Ref<QdMaterial> VtxView::CreateMaterial(const Ref<QdTexture>& texture, const Engine::Shader* shader) {
    return QdMaterial::Create(this, shader ? shader : ShaderStore::AlphaSelfIllum_MultFAlpha(), texture);
}

} // namespace Quandrel::Games::Vtx

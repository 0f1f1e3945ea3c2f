#pragma once

#include "Presentation/Bases/Catalogues.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The root control of one screen or popup, with the catalogues at hand.
class VtxView : public View, protected Catalogues {
public:
    /// Makes the controls, while the view is still hidden.
    virtual void Build() {}

    /// Makes the controls over one frame or more, while the view is still hidden; the screen is pushed only once this has
    /// ended, so it opens complete. A view with much to make overrides it and awaits `NextBuildFrame()` between its parts, so
    /// that no frame makes more than a part. By default it runs `Build`, in this frame.
    virtual Task<> BuildOverFrames();

    /// The view has just been shown. Whoever opens it waits for the task, a wipe too.
    virtual Task<> OnOpen(bool /*animate*/) { return Task<>::CompletedTask(); }

    /// Asks the screen to close.
    void Close() { closeRequested.Invoke(); }
    IEvent<>& CloseRequested() { return closeRequested; }

    /// For the length of an advert. Without a time it happens at once.
    void PauseBackgroundMusic(std::optional<float> fadeTime = {});
    void UnPauseBackgroundMusic(std::optional<float> fadeTime = {});

    /// Once the controls are made and sized, while the view is still hidden (within `BuildOverFrames`, or as the screen
    /// waits to be pushed): makes ready what the first frame that shows the view will draw, as that frame would otherwise do
    /// in the midst of drawing everything for the first time. That is what is enabled, and the disabled `opening` that the
    /// view enables as it opens. It lays out their texts, fills the meshes that may be filled ahead (`Graphic::FillAhead`), in
    /// the order of drawing, and places their vertices where they stand. A graphic that changes before then is filled again as
    /// it is drawn, and one that has moved is placed again, in the room that it has. A text whose glyphs the atlas lacks is
    /// not filled ahead, but has them written into the atlas ahead (`TextGraphic::PlaceGlyphsAhead`) when it was laid out
    /// before, or in any case in a frame that makes nothing else (`quiet`): a view that prepares as it is built does it again
    /// in the frame after its controls are made.
    void PrepareToDraw(std::span<Engine::SceneObject* const> opening = {}, bool quiet = false);
    /// The same in frames that make nothing else, as under a cover, and a share of it in each, this frame's first: what is
    /// made ready in one is drawn as it was made, or made again as it is drawn. Gives the work that it came to, which, as
    /// `expected` the next time that the same view is made ready, shares that evenly over as many frames. Never ends when
    /// the view goes first.
    IPromise<std::size_t> PrepareToDrawOverFrames(std::optional<std::size_t> expected = {});
    /// Whether that shares the work evenly from its first frame on, rather than taking a frame's full share first and leaving
    /// what is left to the last: as for a view made ready for the first time, or one that came to little more than a share.
    static bool SharesEvenly(std::optional<std::size_t> expected);
    /// The same for one hidden part of a view that is shown, such as a page that the player may turn to: rather than look
    /// again at all that is drawn already.
    void PreparePartToDraw(Engine::SceneObject& hiddenPart);

protected:
    /// Within `BuildOverFrames`: the rest goes on in the next frame. When the view goes first, it never goes on.
    IPromise<> NextBuildFrame() { return WaitForNextFrame(); }
    /// Within `BuildOverFrames`, beside making the next part: makes the view's children from the one of index `first` on,
    /// and before `end`, ready to draw as `PrepareToDraw` does, so that no frame makes ready all of the view. Their glyphs are
    /// left to be written as the view is made ready under its cover, as the screens before still draw meanwhile. Gives the
    /// count of the children, where those of the parts made next begin.
    std::size_t PrepareChildrenToDraw(std::size_t first, std::size_t end = std::numeric_limits<std::size_t>::max());
    /// For a view that makes its controls in one frame and has many graphics: `Build` in this frame, `PrepareToDraw` in the
    /// next, which makes nothing else: with `writingGlyphs` it also writes there the glyphs that the texts lack into the atlas.
    Task<> BuildThenPrepareToDraw(bool writingGlyphs = false);
    /// From `OnOpen`, for a view whose parts stay hidden until its entrance shows them: over the frames after this one, a
    /// few a frame, lays out and fills the meshes of the parts hidden now, so that the frame that shows a part only places
    /// it rather than making all of it at once. Within `part` alone, if one is given. A text whose glyphs the atlas lacks has
    /// them placed ahead, and is then filled where they stand. Without `placingGlyphs`, it is left to be filled as it is drawn:
    /// for parts that may not be the next shown, as glyphs placed ahead are all taken back, at some cost, once another new glyph
    /// is drawn first. Hence `later`, the hidden parts that the entrance shows after those that are drawn after them, go after
    /// all the others, in the order in which they are shown. `nextFrame`, when given, waits for each of those frames in place
    /// of the next one, for a view whose quiet frames come and go.
    IPromise<> FillHiddenMeshes(Ref<Engine::SceneObject> part = {}, bool placingGlyphs = true,
                                std::vector<Ref<Engine::SceneObject>> later = {}, Callback<IPromise<>()> nextFrame = nullptr);
    /// From `OnOpen`: once `framesBefore` frames have passed, a part of what a tap on the view may ask for in each frame,
    /// until `readyNext` says that none is left, so that neither the tap's frame nor the next has to make it.
    IPromise<> ReadyOverFrames(int framesBefore, Callback<bool()> readyNext);
    /// Shapes the text of a label yet to be made a few words a frame, in the frames after this one, and puts it together
    /// in the frame after those (`Label::ShapeRunsAhead`, `Label::PrepareText`): no frame shapes a long text whole, and
    /// the frame that makes the label finds it shaped. `nextFrame`, when given, waits for each of those frames in place of
    /// the next one, for a view whose quiet frames come and go. With `readingApart`, the first of them only reads the text
    /// into its runs (`Label::ReadRunsAhead`), for a view whose quiet frames are many but have others' work in them.
    IPromise<> ShapeTextOverFrames(Label::CreateArgs label, Callback<IPromise<>()> nextFrame = nullptr,
                                   bool readingApart = false);

    /// A material of the view's own. Without a shader it shows the texture and can fade.
    Ref<QdMaterial> CreateMaterial(const Ref<QdTexture>& texture, const Engine::Shader* shader = nullptr);

private:
    Event<> closeRequested{this};
};

/// In place of the presenter, for a view that needs none.
class NoPresenter;

/// A view with its model and presenter, which are both there when `Build` runs.
template <class TModel, class TPresenter = NoPresenter, class Base = VtxView>
class ViewOf : public Base {
public:
    using ModelType = TModel;
    using PresenterType = TPresenter;

    void Attach(std::shared_ptr<TModel> sharedModel, Ref<TPresenter> viewPresenter) {
        model = std::move(sharedModel);
        presenter = std::move(viewPresenter);
    }

protected:
    std::shared_ptr<TModel> model; ///< The same object as the presenter's.
    Held<Ref<TPresenter>> presenter{this};
};

} // namespace Quandrel::Games::Vtx

/*
 * Scrolls a content control inside a view by means of an engine scroller, which works in
 * normalised positions. Offsets are turned into such positions by the length that the content has
 * beyond the view. Timed scrolling runs a tween that calls one of the two immediate setters at
 * each step, and movement comes back from the scroller through `OnMoved`. `Build` must run before
 * anything else touches the content or scroller, as both `Create` methods see to.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/EmptyControls.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

#include <utility>

namespace Quandrel::Games {

using Engine::ScrollAxis;

void QdScrollView::Build(ScrollAxis scrollAxis, const Layout& contentLayout, bool maskable) {
    if (maskable) {
        MakeInteractable();
        Owner().SetClips(true);
    }

    axis = scrollAxis;
    // Made before the scroller, which is given the content's object.
    content = ControlContainer::Create({.Parent = this, .Layout = contentLayout, .Name = "Content"});
    scroller = AddComponent<Engine::Scroller>(axis, &content->Owner());
    scroller->OnMoved = {this, &QdScrollView::OnMoved};
    scroller->OnDragEnded = {this, &QdScrollView::OnDragEnded};
}

void QdScrollView::SetContent(Ref<Control> value) {
    // The present content is disposed first, so `value` must be another control than that one.
    content->Dispose();
    content = std::move(value);
    scroller->SetContent(&content->Owner());
}

Engine::Bounds QdScrollView::Bounds() const {
    return Engine::Bounds::Between({Transform().Rectangle().Min(), 0}, {Transform().Rectangle().Max(), 0});
}

float QdScrollView::GetNormPos(float offset) const {
    // Only the part that does not fit can be scrolled: with content 1000 long in a view of 400,
    // the range is 600 and an offset of 300 gives 0.5. The result is not clamped here.
    const Engine::Vector2 range = content->Transform().Size() - Transform().Size();
    return Over(offset, axis == ScrollAxis::Horizontal ? range.x : range.y, 0.0f);
}

IPromise<> QdScrollView::ScrollTo(float time, float startOffset, float endOffset, TweenOptions options) {
    // The tween runs over offsets and each step converts its own, so a content resized on the way
    // is measured at its new size.
    return TweenScroll(time, startOffset, endOffset, &QdScrollView::ScrollTo, std::move(options));
}

IPromise<> QdScrollView::ScrollToNorm(float time, std::optional<float> start, float end, TweenOptions options) {
    return TweenScroll(time, start.value_or(GetScrollPosNorm()), end, &QdScrollView::ScrollToNorm, std::move(options));
}

IPromise<> QdScrollView::TweenScroll(float time, float start, float end, void (QdScrollView::*apply)(float),
                                     TweenOptions options) {
    // The tween lives on the view's object and ends with it, so its track holds the view bare, in place.
    struct Track {
        QdScrollView* View;
        float From;
        float To;
        void (QdScrollView::*Apply)(float);

        float Start() const { return From; }
        float End() const { return To; }
        void Update(const TweenStep<float>& step) const { (View->*Apply)(step.Value); }
    };

    // The parameter type of `apply` picks the immediate one-argument overload, not the timed one,
    // so a step starts no further tween.
    return ValueTweenBehaviour<float, Track>::Run(Owner(), TweenKind::Move, time, {this, start, end, apply}, std::move(options));
}

void QdScrollView::OnMoved() const {
    // A horizontal view at 0.25 from the left reports 0.75; a vertical one reports its position
    // unchanged.
    scrolled.Invoke(axis == ScrollAxis::Horizontal ? 1 - GetScrollPosNorm() : GetScrollPosNorm());
}

Ref<QdScrollViewHorizontal> QdScrollViewHorizontal::Create(const CreateArgs& args) {
    auto view = Control::Create<QdScrollViewHorizontal>(args.Control);
    view->Build(ScrollAxis::Horizontal, TopLeft().Size(args.ContentWidth, 0), args.Maskable);
    return view;
}

Ref<QdScrollViewVertical> QdScrollViewVertical::Create(const CreateArgs& args) {
    auto view = Control::Create<QdScrollViewVertical>(args.Control);
    view->Build(ScrollAxis::Vertical, StretchTop().Pivot_TopLeft().Rect(0, 0, 0, args.ContentHeight), args.Maskable);
    return view;
}

} // namespace Quandrel::Games

#pragma once

#include "Engine/Widgets/Scroller.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <optional>

namespace Quandrel::Games {

/// A window through which the player drags a longer content control. Offsets count canvas units from the content's left or top
/// end; normalised positions run from 0 there to 1 at the other end.
class QdScrollView : public Control {
public:
    const Ref<Control>& Content() const { return content; }
    /// Disposes the present content. The new one must already be a child of the view.
    void SetContent(Ref<Control> value);

    /// Raised late in every frame in which the content has moved, whatever moved it.
    IEvent<float>& Scrolled() { return scrolled; }
    IEvent<Engine::PointerEvent>& DragEnded() { return dragEnded; }

    Engine::Bounds Bounds() const override;

    /// 0 when the content is exactly as long as the view.
    float GetNormPos(float offset) const;
    float GetScrollPosNorm() const { return scroller->NormalisedPosition(); }

    void ScrollTo(float offset) { ScrollToNorm(GetNormPos(offset)); }
    void ScrollToNorm(float position) { scroller->SetNormalisedPosition(position); }

    /// These are "Move" tweens of the view. Without a start, it is where the view stands at the call.
    IPromise<> ScrollTo(float time, float startOffset, float endOffset, TweenOptions options = {});
    IPromise<> ScrollToNorm(float time, std::optional<float> start, float end, TweenOptions options = {});

protected:
    void Build(Engine::ScrollAxis scrollAxis, const Layout& contentLayout, bool maskable);

private:
    void OnMoved() const;
    void OnDragEnded(Engine::PointerEvent event) const { dragEnded.Invoke(event); }
    IPromise<> TweenScroll(float time, float start, float end, void (QdScrollView::*apply)(float), TweenOptions options);

    Engine::ScrollAxis axis{};
    Ref<Control> content;
    Ref<Engine::Scroller> scroller;
    Event<float> scrolled{this};
    Event<Engine::PointerEvent> dragEnded{this};
};

/// Its `Scrolled` event counts the other way: 1 at the left end, 0 at the right.
class QdScrollViewHorizontal final : public QdScrollView {
public:
    struct CreateArgs {
        ControlArgs Control;
        float ContentWidth = 0;
        bool Maskable = true; ///< Clips the content, and takes drags also where there is none.
    };

    static Ref<QdScrollViewHorizontal> Create(const CreateArgs& args);
};

class QdScrollViewVertical final : public QdScrollView {
public:
    struct CreateArgs {
        ControlArgs Control;
        float ContentHeight = 0;
        bool Maskable = true; ///< Clips the content, and takes drags also where there is none.
    };

    static Ref<QdScrollViewVertical> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games

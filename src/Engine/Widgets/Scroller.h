#pragma once

#include "Engine/Input/Handlers.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Lifetime/Callback.h"

#include <optional>

namespace Quandrel::Engine {

enum class ScrollAxis { Horizontal, Vertical };

/// Moves one child, the content, through its object's rectangle: with a drag, with inertia afterwards, and with the wheel.
/// Beyond its ends the content resists and springs back. A drag across the axis goes to an enclosing scroller of that direction.
class Scroller final : public Component, public IDragHandler, public IWheelHandler {
public:
    Scroller(ScrollAxis axis, Ref<SceneObject> content);

    /// Late in the first frame, and in every frame in which the content has moved or changed size, whatever the cause.
    Action OnMoved;
    Callback<void(PointerEvent)> OnDragEnded;

    void SetContent(Ref<SceneObject> value) { content = std::move(value); }

    /// 0 shows the content's left or top end, 1 the other; always 0 when all of it fits.
    float NormalisedPosition() const;
    void SetNormalisedPosition(float position);

private:
    struct Drag {
        float StartPointer = 0;
        float StartOffset = 0;
    };

    void OnDragPossible(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;
    void OnLateFrame(float deltaTime) override;
    void OnStopRunning() override;

    /// A vector's part in the direction in which the content moves as the offset grows: left, or up.
    float Along(Vector2 vector) const { return axis == ScrollAxis::Horizontal ? -vector.x : vector.y; }
    float LengthOf(const Rect& rectangle) const { return axis == ScrollAxis::Horizontal ? rectangle.width : rectangle.height; }

    Rect ContentRectangle() const;
    float Range() const;
    /// How far the content's start has moved out of the view.
    float Offset() const;
    void SetOffset(float offset);
    float Overshoot(float offset) const;

    void Coast(float deltaTime);
    Scroller* EnclosingCrossScroller() const;

    ScrollAxis axis;
    Ref<SceneObject> content;
    std::optional<Drag> drag;
    Weak<Scroller> dragReceiver;     ///< The enclosing scroller that the present drag belongs to.
    float velocity = 0;              ///< Of the offset, in units a second.
    std::optional<Vector2> reported; ///< The offset and range that listeners know.
};

} // namespace Quandrel::Engine

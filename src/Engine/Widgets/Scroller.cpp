/*
 * Turns drags, wheel notches and elapsed time into changes of one offset, which is not stored but
 * measured from the rectangles of the view and its content. The handlers start, move or stop the
 * motion. The late frame then coasts or springs when no drag is held, or measures the velocity
 * while one is, and after that reports a changed offset or range. A drag across the axis is handed
 * to an enclosing scroller, which is remembered until the drag ends.
 */
#include "Engine/Widgets/Scroller.h"

#include "Engine/Graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Engine {

namespace {

// A factor on the velocity, raised to the elapsed seconds: after half a second about 0.37 of the
// speed is left, whatever the frame rate.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float SpringRate = 20;       // Per second: back in range in about a quarter of one.
constexpr float StretchGive = 0.55f;   // The share of a pull that the content follows just beyond its end.
constexpr float VelocityTracking = 20; // Per second: how quickly the velocity follows the finger.
constexpr float RestingSpeed = 2;
constexpr float RestingDistance = 0.05f;
constexpr float UnitsPerNotch = 60;

/// Approaches the length of the view, however far the finger pulls.
float Stretch(float pull, float viewLength) {
    // A pull of 100 in a view of 200 gives 55, and so a stretch of 200 * 55 / 255, about 43. The
    // test for zero avoids 0 / 0 in a view without length.
    const float give = std::abs(pull) * StretchGive;
    return pull == 0 ? 0 : std::copysign(viewLength * give / (viewLength + give), pull);
}

} // namespace

Scroller::Scroller(ScrollAxis axis, Ref<SceneObject> content) : axis(axis), content(std::move(content)) {
    ListenTo(FramePhase::LateFrame);
}

float Scroller::NormalisedPosition() const {
    return Range() > 0 ? Offset() / Range() : 0;
}

void Scroller::SetNormalisedPosition(float position) {
    // Otherwise the content would coast on from the position just set.
    velocity = 0;
    SetOffset(position * Range());
}

void Scroller::OnDragPossible(const PointerEvent& event) {
    // A press stops the coasting here and in the enclosing scroller, as it is not yet known which
    // of them the drag will move.
    velocity = 0;
    if (Scroller* enclosing = EnclosingCrossScroller()) {
        enclosing->OnDragPossible(event);
    }
}

void Scroller::OnDragBegin(const PointerEvent& event) {
    const Vector2 travel = event.Position - event.PressPosition;
    Scroller* const enclosing = EnclosingCrossScroller();
    // In a vertical scroller, a travel of (30, 10) goes to the enclosing horizontal one; equal
    // parts stay here.
    if (enclosing && std::abs(enclosing->Along(travel)) > std::abs(Along(travel))) {
        dragReceiver = enclosing;
        enclosing->OnDragBegin(event);
    } else if (const std::optional<Vector2> pointer = ScreenToLocalPoint(Owner(), event.Position)) {
        drag = {.StartPointer = Along(*pointer), .StartOffset = Offset()};
    }
}

void Scroller::OnDragMove(const PointerEvent& event) {
    if (const Ref<Scroller> receiver = dragReceiver.Lock()) {
        receiver->OnDragMove(event);
    } else if (const std::optional<Vector2> pointer = ScreenToLocalPoint(Owner(), event.Position); drag && pointer) {
        // Reckoned from the drag's start, not from the last move, so that the stretch is not
        // applied to itself. With a range of 300, a view of 200 and a start at 280, a pull of 60
        // wants 340; the 40 beyond the end shrink to about 20.
        const float wanted = drag->StartOffset + Along(*pointer) - drag->StartPointer;
        const float pull = Overshoot(wanted);
        SetOffset(wanted - pull + Stretch(pull, LengthOf(Transform().Rectangle())));
    }
}

void Scroller::OnDragEnd(const PointerEvent& event) {
    if (const Ref<Scroller> receiver = std::exchange(dragReceiver, nullptr).Lock()) {
        receiver->OnDragEnd(event);
    } else if (std::exchange(drag, std::nullopt)) {
        OnDragEnded(event);
    }
}

void Scroller::OnWheel(Vector2 notches) {
    const bool isSideways = std::abs(notches.x) > std::abs(notches.y);
    // Without an enclosing scroller, a wheel turned across the axis moves this one too.
    if (Scroller* enclosing = EnclosingCrossScroller(); enclosing && isSideways != (axis == ScrollAxis::Horizontal)) {
        enclosing->OnWheel(notches);
        return;
    }

    velocity = 0;
    SetOffset(std::clamp(Offset() + (isSideways ? notches.x : -notches.y) * UnitsPerNotch, 0.0f, Range()));
}

void Scroller::OnLateFrame(float deltaTime) {
    if (!drag) {
        Coast(deltaTime);
    } else if (reported && deltaTime > 0) {
        // `reported` still holds the previous late frame's offset here, so it must be updated
        // afterwards. A finger held still lets the velocity die away before release.
        velocity = std::lerp(velocity, (Offset() - reported->x) / deltaTime, std::min(deltaTime * VelocityTracking, 1.0f));
    }

    // The range is compared too, so a resized content is reported; the empty value of the first
    // frame differs from any state.
    if (const Vector2 state(Offset(), Range()); state != reported) {
        reported = state;
        OnMoved();
    }
}

void Scroller::OnStopRunning() {
    drag.reset();
    velocity = 0;
    if (const Ref<Scroller> receiver = std::exchange(dragReceiver, nullptr).Lock()) {
        receiver->drag.reset();
    }
}

void Scroller::Coast(float deltaTime) {
    const float offset = Offset();
    const float overshoot = Overshoot(offset);
    if (std::abs(overshoot) > RestingDistance) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-SpringRate * deltaTime);
        // From an overshoot of 10 at rest, 0.1 seconds give an impulse of 20, a remaining 30 *
        // 0.135, about 4, and a velocity of about -54, back towards the end.
        const float impulse = (velocity + SpringRate * overshoot) * deltaTime;
        const float remaining = (overshoot + impulse) * decay;
        const bool hasArrived = std::abs(remaining) <= RestingDistance;
        velocity = hasArrived ? 0 : (velocity - SpringRate * impulse) * decay;
        SetOffset(offset - overshoot + (hasArrived ? 0 : remaining));
    } else if (velocity != 0) {
        velocity *= std::pow(SpeedKeptPerSecond, deltaTime);
        velocity = std::abs(velocity) < RestingSpeed ? 0 : velocity;
        // This may run past an end; the spring then takes over in the next frame with the velocity
        // kept.
        SetOffset(offset + velocity * deltaTime);
    }
}

Rect Scroller::ContentRectangle() const {
    const Engine::Transform& transform = content->Transform();
    const Vector2 position(transform.LocalPosition());
    const Vector2 scale(transform.LocalScale());
    return Rect::Between(position + transform.Rectangle().Min() * scale, position + transform.Rectangle().Max() * scale);
}

float Scroller::Range() const {
    return std::max(LengthOf(ContentRectangle()) - LengthOf(Transform().Rectangle()), 0.0f);
}

float Scroller::Offset() const {
    // Both rectangles are in the view's own space, where y grows upwards. A content whose left
    // edge lies 50 left of the view's has an offset of 50.
    const auto topLeft = [](const Rect& rectangle) { return Vector2(rectangle.x, rectangle.Max().y); };
    return Along(topLeft(ContentRectangle()) - topLeft(Transform().Rectangle()));
}

void Scroller::SetOffset(float offset) {
    const float change = offset - Offset();
    const Vector2 move = axis == ScrollAxis::Horizontal ? Vector2(-change, 0) : Vector2(0, change);
    content->Transform().SetAnchoredPosition(content->Transform().AnchoredPosition() + move);
}

float Scroller::Overshoot(float offset) const {
    // Negative before the start, positive past the end: with a range of 300, -20 gives -20 and 320
    // gives 20.
    return offset - std::clamp(offset, 0.0f, Range());
}

Scroller* Scroller::EnclosingCrossScroller() const {
    Scroller* const enclosing = Owner().Parent() ? Owner().Parent()->GetComponentInAncestors<Scroller>() : nullptr;
    return enclosing && enclosing->axis != axis && enclosing->IsRunning() ? enclosing : nullptr;
}

} // namespace Quandrel::Engine

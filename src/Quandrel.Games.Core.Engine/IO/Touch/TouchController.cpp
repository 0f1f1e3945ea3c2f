/*
 * Turns the touch state of each frame into reports to touchables. A new touch is offered to the
 * detectors in turn, and the touchables it reaches are remembered; later frames report to these
 * alone, until the release.
 */
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchController.h"

#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games {

TouchController::TouchController(Ref<ITouchInput> input, const Ref<IMessageBus>& messageBus, const Ref<IScope>& scope)
    : QdBase(scope), input(std::move(input)) {
    messageBus->SubscribeTo<FrameTick>(this, {this, &TouchController::OnFrameTick});
}

void TouchController::Add(const Ref<IScope>& scope, const Ref<ITouchDetector>& detector) {
    detectors.push_back(detector);
    // The callback holds references to both objects, so they still exist when the scope ends. An
    // earlier `Remove` does no harm, as erasing a missing entry changes nothing.
    scope->Join([self = Ref(this), detector] { self->Remove(detector); });
}

void TouchController::Add(const Ref<IScope>& scope, const Ref<ITouchable>& touchable) {
    touchables.push_back(touchable);
    scope->Join([self = Ref(this), touchable] { self->Remove(touchable); });
}

void TouchController::OnFrameTick() {
    if (input->Detected()) {
        Begin(input->ScreenPos());
    } else if (input->Held() || input->Released()) {
        Follow(input->ScreenPos(), input->Released());
    }
}

void TouchController::OnDispose() {
    detectors.clear();
    touchables.clear();
    trackedTouches.clear();
}

// The loops go over copies, because a handler may add and remove.

void TouchController::Begin(Engine::Vector2 position) {
    // Drops what is left of an earlier touch that ended without a release.
    trackedTouches.clear();
    for (const Ref<ITouchDetector>& detector : std::vector(detectors)) {
        const TouchInfo info = detector->Enabled ? detector->TryTouchAt(position) : TouchInfo();
        // The hit is tested first, because a miss has no instance to ask.
        if (!info.IsHit() || info.Instance->Disabled()) {
            continue;
        }

        for (const Ref<ITouchable>& touchable : std::vector(touchables)) {
            if (touchable->TouchEnabled && info.Instance == touchable->Instance()) {
                touchable->TouchStarted(info);
                trackedTouches.push_back({detector, info.Instance, touchable, position});
            }
        }
        // The first detector whose prop has a listening touchable takes the touch. A hit that
        // nobody listens to lets the next detector try.
        if (!trackedTouches.empty()) {
            return;
        }
    }
}

void TouchController::Follow(Engine::Vector2 position, bool hasEnded) {
    // On release the list is emptied before any handler runs.
    const std::vector<TrackedTouch> touches = hasEnded ? std::exchange(trackedTouches, {}) : trackedTouches;
    for (const TrackedTouch& touch : touches) {
        if (!IsLive(touch)) {
            continue;
        }

        const TouchInfo info = touch.Detector->TryTouchAt(position);
        // Over another prop, or over none, the finger counts as outside.
        const bool isInside = info.Instance == touch.Instance;
        if (hasEnded) {
            touch.Touchable->TouchEnded(info, isInside);
        } else if (RoughlyEquals(position, touch.LastPos, 5)) {
            // Nearness is measured from where the touch began, not from the previous frame.
            touch.Touchable->TouchStationary(info, isInside);
        } else {
            touch.Touchable->TouchMoved(info, isInside);
        }
    }
}

// Asked again before each report, since an earlier handler may have removed or disabled something.
// A touch that fails is skipped but stays tracked, so its reports resume if the prop is enabled
// again before the release.
bool TouchController::IsLive(const TrackedTouch& touch) const {
    return touch.Instance->Enabled() && touch.Detector->Enabled && std::ranges::count(touchables, touch.Touchable) > 0 &&
           std::ranges::count(detectors, touch.Detector) > 0;
}

} // namespace Quandrel::Games

/*
 * Runs a tween frame by frame: it waits for its release, spends its delay, starts once, reports
 * its eased position and then asks its looper whether it is over. A stage that is not passed ends
 * the frame there. Once the delay is spent, only the looper's step can move timeElapsed on, so a
 * report shows the time reached before that step.
 */
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quandrel::Games {

namespace {

void DestroyTweensWhere(const Engine::SceneObject& object, const auto& isDoomed) {
    for (const Ref<Engine::Component>& component : object.Components()) {
        if (auto* tween = component->As<TweenBehaviour>(); tween != nullptr && isDoomed(*tween)) {
            tween->Abort();
        }
    }
}

} // namespace

TweenBehaviour::TweenBehaviour(float time, TweenOptions&& settings) : options(std::move(settings)), time(time) {
    if (options.Kind.empty()) {
        options.Kind = TweenKind::None;
    }
    if (options.Easing == nullptr) {
        options.Easing = Ease::Linear;
    }
    ListenTo(Engine::FramePhase::Frame);
}

void TweenBehaviour::DestroyAll(const Engine::SceneObject& object) {
    DestroyTweensWhere(object, [](const TweenBehaviour&) { return true; });
}

void TweenBehaviour::DestroyOfKind(const Engine::SceneObject& object, std::string_view kind) {
    DestroyTweensWhere(object, [kind](const TweenBehaviour& tween) { return tween.Kind() == kind; });
}

void TweenBehaviour::OnFrame(float deltaTime) {
    if (options.Released) {
        if (!*options.Released) {
            return;
        }
        // Once seen true the flag is dropped, so setting it back to false cannot pause the tween.
        options.Released.reset();
    }
    if (!SpendDelay(deltaTime)) {
        return;
    }
    if (!std::exchange(started, true) && !GuardStart([this] { Start(); })) {
        return;
    }

    // With time 2 and timeElapsed 0.5 this is 0.25. A time of 0 gives 1, so the end is reported
    // without a division by zero.
    const float elapsedNorm = time > 0 ? std::clamp(timeElapsed / time, 0.0f, 1.0f) : 1.0f;
    if (!GuardUpdate([&] { OnTweenUpdate(++updateCount, time * elapsedNorm, options.Easing(elapsedNorm)); })) {
        return;
    }

    if (std::visit([&](auto& looper) { return looper.Step(time, deltaTime, timeElapsed); }, options.Looper)) {
        Complete([this] { Finish(); });
    }
}

bool TweenBehaviour::SpendDelay(float deltaTime) {
    // With a delay of 0.1 and frames of 0.06, the first frame waits and the second reaches 0.12,
    // so the tween starts 0.02 in.
    if (delayElapsed < options.Delay) {
        delayElapsed += deltaTime;
        timeElapsed = delayElapsed - options.Delay; // the overshoot is the tween's first elapsed time
    }
    return delayElapsed >= options.Delay;
}

void TweenBehaviour::Start() {
    // The others are aborted before OnTweenStart reads the ends. This tween is on the object too,
    // so it has to leave itself out.
    DestroyTweensWhere(Owner(), [this](const TweenBehaviour& other) {
        return &other != this && (options.DestroyAllTweens || (options.DestroySameKind && other.Kind() == Kind()));
    });

    options.OnStart();
    OnTweenStart();
}

void TweenBehaviour::SettleOnCompletion(std::optional<Promise<>> promise, Action disableFirst) {
    completion = std::move(promise);
    disable = std::move(disableFirst);
}

void TweenBehaviour::Finish() {
    disable();
    options.OnComplete();
    if (completion) {
        const Promise<> settling = *completion; // its handlers may start the drain of this tween
        settling.Resolve();
    }
}

// Lets go of what the callbacks captured. A promise not yet resolved is dropped as it is, and so
// stays pending.
void TweenBehaviour::OnDrained() {
    options.OnStart = nullptr;
    options.OnComplete = nullptr;
    disable = nullptr;
    completion.reset();
}

template class ValueTweenBehaviour<float>;
template class ValueTweenBehaviour<Engine::Vector2>;
template class ValueTweenBehaviour<Engine::Vector3>;

} // namespace Quandrel::Games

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

TweenBehaviour::TweenBehaviour(float time, TweenOptions settings) : options(std::move(settings)), time(time) {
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
    if (!SpendDelay(deltaTime)) {
        return;
    }
    if (!std::exchange(started, true) && !GuardStart([this] { Start(); })) {
        return;
    }

    const float elapsedNorm = time > 0 ? std::clamp(timeElapsed / time, 0.0f, 1.0f) : 1.0f;
    if (!GuardUpdate([&] { OnTweenUpdate(++updateCount, time * elapsedNorm, options.Easing(elapsedNorm)); })) {
        return;
    }

    if (std::visit([&](auto& looper) { return looper.Step(time, deltaTime, timeElapsed); }, options.Looper)) {
        Complete(options.OnComplete);
    }
}

bool TweenBehaviour::SpendDelay(float deltaTime) {
    if (delayElapsed < options.Delay) {
        delayElapsed += deltaTime;
        timeElapsed = delayElapsed - options.Delay; // the overshoot is the tween's first elapsed time
    }
    return delayElapsed >= options.Delay;
}

void TweenBehaviour::Start() {
    DestroyTweensWhere(Owner(), [this](const TweenBehaviour& other) {
        return &other != this && (options.DestroyAllTweens || (options.DestroySameKind && other.Kind() == Kind()));
    });

    options.OnStart();
    OnTweenStart();
}

void TweenBehaviour::OnDrained() {
    options.OnStart = nullptr;
    options.OnComplete = nullptr;
}

template <class T>
ValueTweenBehaviour<T>::ValueTweenBehaviour(float time, TweenTrack<T> track, TweenOptions options)
    : TweenBehaviour(time, std::move(options)), blend(std::move(track)) {}

template <class T>
IPromise<> ValueTweenBehaviour<T>::Run(Engine::SceneObject& object, std::string_view kind, float time, TweenTrack<T> track,
                                       TweenOptions options, Action disable) {
    Promise<> promise;
    if (object.IsDestroyed()) {
        return promise;
    }

    if (options.Kind.empty()) {
        options.Kind = kind;
    }
    options.OnComplete = [promise, onComplete = options.OnComplete, disable = options.DisableOnComplete ? disable : nullptr] {
        disable();
        onComplete();
        promise.Resolve();
    };

    object.AddComponent<ValueTweenBehaviour>(time, std::move(track), std::move(options));
    return promise;
}

template <class T>
void ValueTweenBehaviour<T>::OnDrained() {
    TweenBehaviour::OnDrained();
    blend = TweenBlend<T>();
}

template class ValueTweenBehaviour<float>;
template class ValueTweenBehaviour<Engine::Vector2>;
template class ValueTweenBehaviour<Engine::Vector3>;

} // namespace Quandrel::Games

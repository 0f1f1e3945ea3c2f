#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBase.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games {

/// A tween that advances once per frame, on the scene object that it animates.
class TweenBehaviour : public TweenBase {
public:
    const std::string& Kind() const { return options.Kind; }

    static void DestroyAll(const Engine::SceneObject& object);
    static void DestroyOfKind(const Engine::SceneObject& object, std::string_view kind);

protected:
    /// The options are taken over, so that those that come down from a call to start a tween are moved once, into place.
    TweenBehaviour(float time, TweenOptions&& options);

    virtual void OnTweenStart() = 0;
    virtual void OnTweenUpdate(int updateCount, float elapsed, float valueNorm) = 0;

    /// On completion the tween calls `disable` if its options ask for that, then their `OnComplete`, and then resolves
    /// `promise`, when it has one.
    void SettleOnCompletion(std::optional<Promise<>> promise, Action disable);
    bool DisablesOnComplete() const { return options.DisableOnComplete; }

    void OnDrained() override;

private:
    void OnFrame(float deltaTime) override;

    /// False while the delay lasts.
    bool SpendDelay(float deltaTime);
    void Start();
    void Finish();

    TweenOptions options;
    Action disable;
    std::optional<Promise<>> completion; // held in place, as the right to settle it goes with the tween
    float time;                          // seconds of one pass
    float timeElapsed = 0;
    float delayElapsed = 0;
    int updateCount = 0;
    bool started = false;
};

/// A frame tween of a number or a vector: `object.AddComponent<FloatTweenBehaviour>(time, track, options)`. The track is a
/// `TweenTrack` of callbacks, a `TweenRange`, or a type of its own with `T Start()`, `T End()` and
/// `void Update(const TweenStep<T>&)`, so that a tween keeps its target in place rather than in three callbacks.
template <class T, class Track = TweenTrack<T>>
class ValueTweenBehaviour final : public TweenBehaviour {
public:
    ValueTweenBehaviour(float time, Track track, TweenOptions&& options = {})
        : TweenBehaviour(time, std::move(options)), blend(std::move(track)) {}

    /// Starts one, of `kind` unless the options name another. On completion it calls `disable` if the options ask for that,
    /// then their `OnComplete`, and then resolves the promise. The promise of a tween cut short stays pending.
    template <class Disable = std::nullptr_t>
    static IPromise<> Run(Engine::SceneObject& object, std::string_view kind, float time, Track track, TweenOptions options,
                          const Disable& disable = nullptr) {
        Promise<> promise;
        if (!object.IsDestroyed()) {
            Add(object, kind, time, std::move(track), std::move(options), disable, promise);
        }
        return promise;
    }

    /// As `Run`, for a caller that does not wait for the end, so that no promise is made.
    template <class Disable = std::nullptr_t>
    static void Start(Engine::SceneObject& object, std::string_view kind, float time, Track track, TweenOptions options,
                      const Disable& disable = nullptr) {
        if (!object.IsDestroyed()) {
            Add(object, kind, time, std::move(track), std::move(options), disable, std::nullopt);
        }
    }

private:
    template <class Disable>
    static void Add(Engine::SceneObject& object, std::string_view kind, float time, Track track, TweenOptions&& options,
                    const Disable& disable, std::optional<Promise<>> promise) {
        if (options.Kind.empty()) {
            options.Kind = kind;
        }
        const auto tween = object.AddComponent<ValueTweenBehaviour>(time, std::move(track), std::move(options));
        // The disabling callback is made only for a tween that will call it.
        tween->SettleOnCompletion(std::move(promise), tween->DisablesOnComplete() ? Action(disable) : nullptr);
    }

    void OnTweenStart() override { blend.ReadEnds(); }
    void OnTweenUpdate(int count, float elapsed, float valueNorm) override { blend.Report(count, elapsed, valueNorm); }
    void OnDrained() override {
        TweenBehaviour::OnDrained();
        blend = TweenBlend<T, Track>();
    }

    TweenBlend<T, Track> blend;
};

extern template class ValueTweenBehaviour<float>;
extern template class ValueTweenBehaviour<Engine::Vector2>;
extern template class ValueTweenBehaviour<Engine::Vector3>;

using FloatTweenBehaviour = ValueTweenBehaviour<float>;
using Vector2TweenBehaviour = ValueTweenBehaviour<Engine::Vector2>;
using Vector3TweenBehaviour = ValueTweenBehaviour<Engine::Vector3>;

} // namespace Quandrel::Games

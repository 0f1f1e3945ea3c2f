#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBase.h"

#include <string>
#include <string_view>

namespace Quandrel::Games {

/// A tween that advances once per frame, on the scene object that it animates.
class TweenBehaviour : public TweenBase {
public:
    const std::string& Kind() const { return options.Kind; }

    static void DestroyAll(const Engine::SceneObject& object);
    static void DestroyOfKind(const Engine::SceneObject& object, std::string_view kind);

protected:
    TweenBehaviour(float time, TweenOptions options);

    virtual void OnTweenStart() = 0;
    virtual void OnTweenUpdate(int updateCount, float elapsed, float valueNorm) = 0;

    void OnDrained() override;

private:
    void OnFrame(float deltaTime) override;

    /// False while the delay lasts.
    bool SpendDelay(float deltaTime);
    void Start();

    TweenOptions options;
    float time; // seconds of one pass
    float timeElapsed = 0;
    float delayElapsed = 0;
    int updateCount = 0;
    bool started = false;
};

/// A frame tween of a number or a vector: `object.AddComponent<FloatTweenBehaviour>(time, track, options)`.
template <class T>
class ValueTweenBehaviour final : public TweenBehaviour {
public:
    ValueTweenBehaviour(float time, TweenTrack<T> track, TweenOptions options = {});

    /// Starts one, of `kind` unless the options name another. On completion it calls `disable` if the options ask for that,
    /// then their `OnComplete`, and then resolves the promise. The promise of a tween cut short stays pending.
    static IPromise<> Run(Engine::SceneObject& object, std::string_view kind, float time, TweenTrack<T> track,
                          TweenOptions options, Action disable = nullptr);

private:
    void OnTweenStart() override { blend.ReadEnds(); }
    void OnTweenUpdate(int count, float elapsed, float valueNorm) override { blend.Report(count, elapsed, valueNorm); }
    void OnDrained() override;

    TweenBlend<T> blend;
};

extern template class ValueTweenBehaviour<float>;
extern template class ValueTweenBehaviour<Engine::Vector2>;
extern template class ValueTweenBehaviour<Engine::Vector3>;

using FloatTweenBehaviour = ValueTweenBehaviour<float>;
using Vector2TweenBehaviour = ValueTweenBehaviour<Engine::Vector2>;
using Vector3TweenBehaviour = ValueTweenBehaviour<Engine::Vector3>;

} // namespace Quandrel::Games

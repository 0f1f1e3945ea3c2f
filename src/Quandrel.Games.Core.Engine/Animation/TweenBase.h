#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"

#include <string_view>
#include <utility>

namespace Quandrel::Games {

/// What frame tweens and fixed-step tweens share: a component that an error in any callback ends.
class TweenBase : public Engine::Component {
public:
    /// Ends the tween where it is, without its completion.
    void Abort() { Destroy(); }

protected:
    /// Each answers whether the tween goes on afterwards.
    bool GuardStart(const auto& callback) {
        return Guard(callback, "Error in TweenBehaviour OnStart callback. Aborting tween.", true);
    }
    bool GuardUpdate(const auto& callback) {
        return Guard(callback, "Error in TweenBehaviour OnUpdate callback. Aborting tween.");
    }

    /// Calls `onComplete` under the guard, then ends the tween.
    void Complete(const auto& onComplete) {
        Guard(onComplete, "Error in TweenBehaviour OnComplete callback. Aborting tween.");
        Abort();
    }

private:
    bool Guard(const auto& callback, std::string_view failure, bool namesObject = false) {
        try {
            callback();
        } catch (...) {
            Fail(failure, namesObject);
        }
        return IsLive();
    }

    bool IsLive() const;
    void Fail(std::string_view failure, bool namesObject);
};

/// Blends between the two ends of a track: a type with `T Start()`, `T End()` and `void Update(const TweenStep<T>&)`, such
/// as `TweenTrack`.
template <class T, class Track = TweenTrack<T>>
class TweenBlend {
public:
    explicit TweenBlend(Track track = {}) : track(std::move(track)) {}

    void ReadEnds() {
        start = track.Start();
        delta = track.End() - start;
    }

    void Report(int updateCount, float elapsed, float valueNorm) {
        track.Update({updateCount, elapsed, valueNorm, start + delta * valueNorm});
    }

private:
    Track track;
    T start{};
    T delta{};
};

} // namespace Quandrel::Games

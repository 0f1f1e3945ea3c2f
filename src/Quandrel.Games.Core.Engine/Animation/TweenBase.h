#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"

#include <string_view>
#include <type_traits>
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

/// Blends between the two ends of a track, of callbacks or of a type of its own.
template <class T, class Track = TweenTrack<T>>
class TweenBlend {
public:
    explicit TweenBlend(Track track = {}) : track(std::move(track)) {}

    void ReadEnds() {
        if constexpr (std::is_same_v<Track, TweenTrack<T>>) {
            start = track.GetStart ? track.GetStart() : T{};
            delta = (track.GetEnd ? track.GetEnd() : T{}) - start;
        } else {
            start = track.Start();
            delta = track.End() - start;
        }
    }

    void Report(int updateCount, float elapsed, float valueNorm) {
        const TweenStep<T> step{updateCount, elapsed, valueNorm, start + delta * valueNorm};
        if constexpr (std::is_same_v<Track, TweenTrack<T>>) {
            track.OnUpdate(step);
        } else {
            track.Update(step);
        }
    }

private:
    Track track;
    T start{};
    T delta{};
};

} // namespace Quandrel::Games

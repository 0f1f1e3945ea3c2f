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

    void Complete(const Action& onComplete);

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

/// Blends between the two ends of a track.
template <class T>
class TweenBlend {
public:
    explicit TweenBlend(TweenTrack<T> track = {}) : track(std::move(track)) {}

    void ReadEnds() {
        start = track.GetStart ? track.GetStart() : T{};
        delta = (track.GetEnd ? track.GetEnd() : T{}) - start;
    }

    void Report(int updateCount, float elapsed, float valueNorm) const {
        track.OnUpdate({updateCount, elapsed, valueNorm, start + delta * valueNorm});
    }

private:
    TweenTrack<T> track;
    T start{};
    T delta{};
};

} // namespace Quandrel::Games

#pragma once

#include "Engine/Math/Vectors.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Games.Core.Engine/Animation/Ease.h"
#include "Quandrel.Games.Core.Engine/Animation/Loopers.h"

#include <memory>
#include <optional>
#include <string>

namespace Quandrel::Games {

/// The kinds that the library's own tweens have. Any other text is a kind too.
namespace TweenKind {
inline constexpr const char* None = "None";
inline constexpr const char* Move = "Move";
inline constexpr const char* Rotate = "Rotate";
inline constexpr const char* Scale = "Scale";
inline constexpr const char* Fade = "Fade";
inline constexpr const char* RevealX = "RevealX";
} // namespace TweenKind

/// What every tween may be given beside its time and target: `{.Delay = 0.1f, .Easing = Ease::OutBack}`.
struct TweenOptions {
    float Delay = 0; // seconds
    Ease::Function Easing = Ease::Linear;
    ILooper Looper;
    Action OnStart;
    Action OnComplete;

    // A tween replaces others on its object when it starts, after its delay. Their promises stay pending.
    bool DestroyAllTweens = false;
    bool DestroySameKind = true;
    std::string Kind; // in place of the operation's own

    bool DisableOnComplete = false;       // before `OnComplete`
    std::optional<Engine::Vector2> Pivot; // of a control; set at the call, keeping its place
    /// While this is false the tween waits, its delay not yet begun, so that one made ahead runs as one made where this is
    /// set would, outside the frame pass.
    std::shared_ptr<const bool> Released;
};

/// One report of a tween. A handler that wants only the value may take a `T`.
template <class T>
struct TweenStep {
    operator T() const { return Value; }

    int UpdateCount; // from 1
    float Elapsed;   // seconds, at most the duration
    float ValueNorm; // the eased fraction
    T Value;
};

/// The value that a tween animates. Both ends are read when it starts; one that is left out is zero.
template <class T>
struct TweenTrack {
    Callback<T()> GetStart;
    Callback<T()> GetEnd;
    Callback<void(const TweenStep<T>&)> OnUpdate;

    T Start() const { return GetStart ? GetStart() : T{}; }
    T End() const { return GetEnd ? GetEnd() : T{}; }
    void Update(const TweenStep<T>& step) const { OnUpdate(step); }
};

/// A track between two values given at the call, which reports to one callback.
template <class T>
struct TweenRange {
    T From{};
    T To{};
    Callback<void(const TweenStep<T>&)> OnUpdate;

    T Start() const { return From; }
    T End() const { return To; }
    void Update(const TweenStep<T>& step) const { OnUpdate(step); }
};

} // namespace Quandrel::Games

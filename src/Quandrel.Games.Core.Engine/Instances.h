#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenOptions.h"

#include <optional>
#include <utility>

namespace Quandrel::Games {

/// What props and controls share: a scene object that can be switched on and off.
class IInstance : public virtual Object {
public:
    virtual Engine::SceneObject& InstanceObject() const = 0;

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        return InstanceObject().AddComponent<T>(std::forward<Args>(args)...);
    }

    /// False also when only an ancestor is switched off.
    bool Enabled() const { return InstanceObject().IsActiveInHierarchy(); }
    void SetEnabled(bool enabled) { InstanceObject().SetActive(enabled); }

    bool Disabled() const { return !Enabled(); }
    void SetDisabled(bool disabled) { SetEnabled(!disabled); }

    virtual void Enable() { SetEnabled(true); }
    virtual void Disable() { SetEnabled(false); }
};

/// An instance that fade tweens can drive.
class IFadableInstance : public virtual IInstance {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    /// Fades from `startValue`, or from the alpha that it has when the tween starts.
    IPromise<> FadeTo(float time, float alpha, TweenOptions options = {}, std::optional<float> startValue = {});
};

/// An instance that reveal tweens can drive.
class IRevealableInstance : public virtual IInstance {
public:
    virtual Engine::Vector2 Revealed() const = 0;
    virtual void RevealX(float fraction) = 0;

    IPromise<> RevealXTo(float time, float revealed, TweenOptions options = {});
};

} // namespace Quandrel::Games

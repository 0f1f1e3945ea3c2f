#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games {

/// Makes the device vibrate.
class IHapticGenerator : public virtual Object {
public:
    /// `intensity` runs from 0 to 1.
    virtual void Fire(float intensity) = 0;
    virtual void Prepare() = 0;
};

/// Switches vibration on and off for the whole game.
class IHapticsAdapter : public virtual Object {
public:
    virtual Ref<IHapticGenerator> CreateGenerator() = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;

    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
};

} // namespace Quandrel::Games

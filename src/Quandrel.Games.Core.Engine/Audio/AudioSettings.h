#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games {

/// The player's choice of sound on or off.
class IAudioSettings : public virtual Object {
public:
    virtual bool Enabled() const = 0;
};

/// Broadcast when the player has switched the sound on or off.
struct AudioStateChanged {
    bool State = false;
};

} // namespace Quandrel::Games

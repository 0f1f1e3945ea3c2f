#pragma once

#include "Engine/Scene/Transform.h"
#include "Quandrel.Games.Core.Engine/Instances.h"

namespace Quandrel::Games::Vtx {

/// A control that rewarded currency flies out of. It is lifted above the dimmed screen meanwhile.
class ICurrencySource : public virtual IInstance {
public:
    virtual Engine::Vector2 GetPosInSpaceOf(const Engine::Transform& target) const = 0;
    virtual void Pulse() = 0;
    virtual void StopPulsing() = 0;
};

} // namespace Quandrel::Games::Vtx

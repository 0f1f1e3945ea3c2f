#pragma once

#include "Engine/Math/Vectors.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx {

/// Tells a control where a point of the match scene shows, in canvas units from the bottom left.
class IPositionTransformer : public virtual Object {
public:
    virtual Engine::Vector2 WorldToSafeAreaPoint(Engine::Vector3 position) const = 0;
    virtual Engine::Vector2 WorldToScreenPoint(Engine::Vector3 position) const = 0;
};

} // namespace Quandrel::Games::Vtx

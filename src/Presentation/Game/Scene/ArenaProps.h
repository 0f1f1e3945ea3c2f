#pragma once

#include "Core/Ids.h"
#include "Presentation/Bases/VtxProp.h"
#include "Quandrel.Core/Math/QdVector.h"
#include "Quandrel.Games.Core.Engine/Props/Billboard.h"

namespace Quandrel::Games::Vtx {

/// Every arena has the same models, and looks different only by its textures.
struct ArenaPropArgs {
    PropArgs Prop;
    Vtx::ArenaId ArenaId = Vtx::ArenaId::Coach;
    Ref<QdMaterial> Material{}; ///< Of a floor or barrier that shares one.
};

/// The table, whose top can be lit apart from the rest of it.
class Table final : public VtxProp {
public:
    static Ref<Table> Create(const ArenaPropArgs& args);

    IPromise<> Lighting_Darken(float time, float sideMult, float topMult, float delay);
    IPromise<> Lighting_Restore(float time, float delay);

private:
    /// Both vectors hold the multipliers of the sides and of the top.
    IPromise<> Light(float time, Engine::Vector2 from, Engine::Vector2 to, float delay);
    void SetMultipliers(Engine::Vector2 multipliers);

    Ref<QdMaterial> material;
};

/// The net, which springs and flashes when the ball hits it.
class Net final : public VtxProp {
public:
    static Ref<Net> Create(const ArenaPropArgs& args);

    void HitByBall(QdVector3 position, QdVector3 velocity);

private:
    Engine::Vector3 defaultPos{};
    Ref<Billboard> panel;
};

class Floor final : public VtxProp {
public:
    static Ref<Floor> Create(const ArenaPropArgs& args);
};

/// The ring around the floor.
class Barrier final : public VtxProp {
public:
    static Ref<Barrier> Create(const ArenaPropArgs& args);
};

/// The scenery behind the barrier.
class Backdrop final : public VtxProp {
public:
    static Ref<Backdrop> Create(const ArenaPropArgs& args);

    IPromise<> Lighting_Darken(float time, float mult, Callback<void(float)> onProgress, float delay);
    IPromise<> Lighting_Restore(float time, Callback<void(float)> onProgress, float delay);

    /// Sets the brightness at once; 1 is normal.
    void MultTexture(float mult);

private:
    IPromise<> Light(float time, float to, Callback<void(float)> onProgress, float delay);

    Ref<QdMaterial> material;
};

} // namespace Quandrel::Games::Vtx

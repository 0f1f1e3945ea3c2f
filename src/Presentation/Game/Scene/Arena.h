#pragma once

#include "Presentation/Game/Scene/ArenaProps.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <span>

namespace Quandrel::Engine {
struct Shader;
} // namespace Quandrel::Engine

namespace Quandrel::Games::Vtx {

/// The fixed scenery of a match, and the lighting that can put its table in a spotlight.
class Arena final : public QdBase {
public:
    using ShaderReader = const Engine::Shader* (*)();

    Arena(const Ref<IScope>& scope, const Ref<IPropContainer>& parent, ArenaId arenaId);

    const Ref<Vtx::Backdrop>& Backdrop() const { return backdrop; }
    const Ref<Vtx::Barrier>& Barrier() const { return barrier; }
    const Ref<Vtx::Net>& Net() const { return net; }

    /// Reports the backdrop's brightness, which the sky above it has to follow.
    IEvent<float>& LightingChanged() { return lightingChanged; }

    /// Each reads one of the shaders that the spotlight puts the arena's materials in, which would otherwise be read in the
    /// frame that first darkens it: a shader's file is read and parsed as the shader is first found.
    static std::span<const ShaderReader> SpotlightShaders();
    IPromise<> Lighting_Darken(float delay, float time);
    IPromise<> Lighting_Restore(float delay, float time);

private:
    void LightFloor(float delay, float time, float to);
    void OnBackdropLit(float mult) { lightingChanged.Invoke(mult); }

    ArenaId arenaId;
    Event<float> lightingChanged{this};
    Ref<QdMaterial> floorAndBarrierMaterial;
    Ref<Vtx::Backdrop> backdrop;
    Ref<Vtx::Barrier> barrier;
    Ref<Floor> floor;
    Ref<Table> table;
    Ref<Vtx::Net> net;
};

} // namespace Quandrel::Games::Vtx

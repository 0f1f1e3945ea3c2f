/*
 * Builds the scenery of a match and fades it between normal light and a spotlight on the table.
 * Darkening and restoring each start three fades with the same delay and time: the material that
 * floor and barrier share, the table, and the backdrop. The caller gets only the backdrop's
 * promise, and each step of that fade goes out through lightingChanged. Darkening switches shaders
 * first; restoring leaves them and moves the multipliers back to 1.
 */
#include "Presentation/Game/Scene/Arena.h"

#include "Presentation/Game/Scene/DeviceScreenLerper.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

#include <array>

namespace Quandrel::Games::Vtx {

namespace {

/// Multiples of the normal brightness.
struct Spotlight {
    float Backdrop;
    float Floor;
    float TableSides;
    float TableTop;
};

Spotlight SpotlightOf(ArenaId arenaId) {
    switch (arenaId) {
    case ArenaId::Coach: return {0.4f, 0.35f, 0.45f, 1.1f};
    case ArenaId::Marva: return {0.5f, 0.35f, 0.3f, 1.3f};
    case ArenaId::Brody: return {0.5f, 0.35f, 0.4f, 1.2f};
    case ArenaId::Sherman: return {0.45f, 0.35f, 0.3f, 1.3f};
    case ArenaId::Jatt: return {0.5f, 0.4f, 0.3f, 1.0f};
    case ArenaId::Nana: return {0.55f, 0.55f, 0.55f, 1.0f};
    case ArenaId::JiYu: return {0.7f, 0.3f, 0.25f, 1.0f};
    case ArenaId::Rune: return {0.45f, 0.5f, 0.5f, 1.1f};
    case ArenaId::Kosmo: return {0.4f, 0.3f, 0.3f, 1.3f};
    // The one backdrop that darkening makes brighter than normal, from 1 to 1.15.
    case ArenaId::Romy: return {1.15f, 0.4f, 0.4f, 1.5f};
    case ArenaId::Cho: return {0.4f, 0.35f, 0.3f, 1.4f};
    }
    return {0.5f, 0.5f, 0.5f, 1.1f};
}

} // namespace

Arena::Arena(const Ref<IScope>& scope, const Ref<IPropContainer>& parent, ArenaId arenaId) : QdBase(scope), arenaId(arenaId) {
    const float backdropY = DeviceScreenLerper::Denorm(DeviceScreen::Instance()->AspectRatio, 2.42f, 2.12f);
    floorAndBarrierMaterial = QdMaterial::Create(scope, ShaderStore::SelfIllum(), VtxProp::Textures().Arena_Floor(arenaId));
    floorAndBarrierMaterial->SetFloat(ShaderProps::Multiplier, 1);

    backdrop = Backdrop::Create({{.Name = "Backdrop", .Parent = parent, .WorldPos = {0, backdropY, 7.248f}}, arenaId});
    barrier = Barrier::Create({{.Name = "Barrier", .Parent = parent}, arenaId, floorAndBarrierMaterial});
    floor = Floor::Create({{.Name = "Floor", .Parent = parent}, arenaId, floorAndBarrierMaterial});
    table = Table::Create({{.Name = "Table", .Parent = parent}, arenaId});
    net = Net::Create({{.Name = "Net", .Parent = parent, .WorldPos = {0, 0.836f, 0}}, arenaId});
}

std::span<const Arena::ShaderReader> Arena::SpotlightShaders() {
    // Must match the shaders set while darkening: the first for floor, barrier and backdrop, the
    // second for the table. Static, so the returned span stays valid.
    static constexpr std::array<ShaderReader, 2> Readers{&ShaderStore::SelfIllum_MultF, &ShaderStore::Custom_TableFocus};
    return Readers;
}

IPromise<> Arena::Lighting_Darken(float delay, float time) {
    const Spotlight spotlight = SpotlightOf(arenaId);

    // Has to come before LightFloor, which takes its starting value from the material: for Coach
    // the fade then runs from 1 to 0.35, even if an earlier fade had stopped elsewhere.
    floorAndBarrierMaterial->SetShader(ShaderStore::SelfIllum_MultF())->SetFloat(ShaderProps::Multiplier, 1);
    LightFloor(delay, time, spotlight.Floor);
    table->Lighting_Darken(time, spotlight.TableSides, spotlight.TableTop, delay);
    return backdrop->Lighting_Darken(time, spotlight.Backdrop, {this, &Arena::OnBackdropLit}, delay);
}

IPromise<> Arena::Lighting_Restore(float delay, float time) {
    LightFloor(delay, time, 1);
    table->Lighting_Restore(time, delay);
    return backdrop->Lighting_Restore(time, {this, &Arena::OnBackdropLit}, delay);
}

void Arena::LightFloor(float delay, float time, float to) {
    const auto apply = [material = floorAndBarrierMaterial](const TweenStep<float>& step) {
        material->SetFloat(ShaderProps::Multiplier, step.Value);
    };
    // The start is read now, not after the delay, so a restore sets out from whatever brightness
    // the material has at the call. The floor runs the tween, but the barrier changes with it.
    floor->Tween(TweenKind::None, time, apply, floorAndBarrierMaterial->GetFloat(ShaderProps::Multiplier), to, {.Delay = delay});
}

} // namespace Quandrel::Games::Vtx

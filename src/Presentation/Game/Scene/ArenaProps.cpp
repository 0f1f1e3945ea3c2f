/*
 * Makes the table, net, floor, barrier and backdrop from models common to all arenas, dressed in
 * textures chosen by arena id. Table and backdrop keep their material, since their fades work by
 * writing multipliers into it at each step. Darkening resets those multipliers to 1 under the
 * spotlight shader, while restoring starts from the values the material holds. The net has no
 * lighting, but moves and flashes when hit.
 */
#include "Presentation/Game/Scene/ArenaProps.h"

#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Graphics/Primitives.h"
#include "Presentation/Resources/ModelLibrary.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games::Vtx {

namespace {

const Engine::PropertyId SideMult{"_SideMult"};
const Engine::PropertyId TopMult{"_TopMult"};

void Dress(const Prop& prop, const Ref<QdMaterial>& material) {
    prop.Owner().GetComponent<Engine::MeshGraphic>()->SetDrawMaterial(material->Material());
}

template <class Kind>
Ref<Kind> CreateWithFloorTexture(const ArenaPropArgs& args, const Ref<Engine::SceneObject>& model) {
    const auto prop = Prop::Create<Kind>(args.Prop, model);
    // A material passed in stays shared, so changing its brightness changes each prop that wears
    // it. Without one, the prop gets its own, created in the prop's scope.
    Dress(*prop, args.Material
                     ? args.Material
                     : QdMaterial::Create(prop, ShaderStore::SelfIllum(), VtxProp::Textures().Arena_Floor(args.ArenaId)));
    return prop;
}

float BackdropOffset(ArenaId arenaId) {
    switch (arenaId) {
    case ArenaId::Coach: return -0.18f;
    case ArenaId::Brody: return -0.22f;
    case ArenaId::Sherman: return -0.1f;
    case ArenaId::Jatt:
    case ArenaId::Kosmo: return -0.325f;
    default: return 0;
    }
}

} // namespace

Ref<Table> Table::Create(const ArenaPropArgs& args) {
    const auto table = Prop::Create<Table>(args.Prop, Models().Arena_Tables_Brody());
    table->material = QdMaterial::Create(table, ShaderStore::SelfIllum(), Textures().Arena_Table(args.ArenaId));
    // Gives both multipliers a value from the start, so that a restore with no darkening before it
    // reads 1 and 1.
    table->SetMultipliers({1, 1});
    Dress(*table, table->material);
    return table;
}

IPromise<> Table::Lighting_Darken(float time, float sideMult, float topMult, float delay) {
    material->SetShader(ShaderStore::Custom_TableFocus());
    SetMultipliers({1, 1});
    return Light(time, {1, 1}, {sideMult, topMult}, delay);
}

IPromise<> Table::Lighting_Restore(float time, float delay) {
    return Light(time, {material->GetFloat(SideMult), material->GetFloat(TopMult)}, {1, 1}, delay);
}

IPromise<> Table::Light(float time, Engine::Vector2 from, Engine::Vector2 to, float delay) {
    // One tween from 0 to 1 drives both multipliers, which keeps them in step. For Brody,
    // darkening takes the sides from 1 to 0.4 and the top from 1 to 1.2; at a step value of 0.5
    // they are 0.7 and 1.1.
    const auto blend = [this, from, to](const TweenStep<float>& step) { SetMultipliers(from + (to - from) * step.Value); };
    return Tween(TweenKind::None, time, blend, 0, 1, {.Delay = delay});
}

void Table::SetMultipliers(Engine::Vector2 multipliers) {
    material->SetFloat(SideMult, multipliers.x)->SetFloat(TopMult, multipliers.y);
}

Ref<Net> Net::Create(const ArenaPropArgs& args) {
    const auto net = Prop::Create<Net>(args.Prop, Models().Arena_Nets_Brody());
    // Kept from creation because a hit moves the net: a second hit during the spring must still
    // start from, and end at, the true resting place.
    net->defaultPos = net->WorldPos();
    Dress(*net,
          QdMaterial::Create(net, ShaderStore::Custom_Match_Net(), Textures().Arena_Net(args.ArenaId))->SetRenderQueue(3000));

    const auto red = QdMaterial::Create(net, ShaderStore::ColorConstant_MultFAlpha());
    red->SetColor(ShaderProps::Color, {0.808f, 0.027f, 0.027f});
    net->panel =
        Billboard::Create({.Prop = {.Name = "Panel", .Parent = net, .Enabled = false, .LocalPos = {{0, 0.0651f, -0.003f}}},
                           .Quad = {.Material = red, .Size = {1.8f, 0.021f}}});
    return net;
}

void Net::HitByBall(QdVector3, QdVector3 velocity) {
    // The net jumps 0.04 against the sign of the given velocity's z, then springs back: a z of 5
    // puts it at -0.04. A z of zero gives no jump, though the panel still flashes. The spring aims
    // for z 0, the depth Arena gives the net.
    SetWorldPos({defaultPos.x, defaultPos.y, -glm::sign(velocity.z) * 0.04f});
    MoveTo(0.5f, {.z = 0}, {.Easing = Ease::OutElastic, .OnComplete = [this] { SetWorldPos(defaultPos); }});

    // Cleared before enabling, so the panel doesn't appear at full strength before the fade in.
    panel->SetAlpha(0);
    panel->Enable();
    panel->FadeTo(0.1f, 1, {.Looper = BackAndForth(4), .DisableOnComplete = true});
}

Ref<Floor> Floor::Create(const ArenaPropArgs& args) {
    return CreateWithFloorTexture<Floor>(args, Models().Arena_Floors_Brody());
}

Ref<Barrier> Barrier::Create(const ArenaPropArgs& args) {
    return CreateWithFloorTexture<Barrier>(args, Models().Arena_Barriers_Brody());
}

Ref<Backdrop> Backdrop::Create(const ArenaPropArgs& args) {
    const auto backdrop = Prop::Create<Backdrop>(args.Prop, Engine::CreatePrimitive(Engine::PrimitiveShape::Quad));
    backdrop->SetLocalScale({28, 4, 0});
    backdrop->material = QdMaterial::Create(backdrop, ShaderStore::SelfIllum(), Textures().Arena_Backdrop(args.ArenaId))
                             ->SetMainTextureOffset({BackdropOffset(args.ArenaId), 0})
                             ->SetMainTextureTiling({IsDefined(args.ArenaId) ? 3 : 6, 1})
                             ->SetFloat(ShaderProps::Multiplier, 1);
    Dress(*backdrop, backdrop->material);
    return backdrop;
}

IPromise<> Backdrop::Lighting_Darken(float time, float mult, Callback<void(float)> onProgress, float delay) {
    // Light reads its starting value from the material, so this reset must come first.
    MultTexture(1);
    return Light(time, mult, std::move(onProgress), delay);
}

IPromise<> Backdrop::Lighting_Restore(float time, Callback<void(float)> onProgress, float delay) {
    return Light(time, 1, std::move(onProgress), delay);
}

// Also switches the shader, and calls no progress callback, unlike a fade.
void Backdrop::MultTexture(float mult) {
    material->SetShader(ShaderStore::SelfIllum_MultF())->SetFloat(ShaderProps::Multiplier, mult);
}

IPromise<> Backdrop::Light(float time, float to, Callback<void(float)> onProgress, float delay) {
    // The callback is copied into the step function, which outlives this call, and hears each
    // value just after the material gets it.
    const auto apply = [this, onProgress](const TweenStep<float>& step) {
        material->SetFloat(ShaderProps::Multiplier, step.Value);
        onProgress(step.Value);
    };
    return Tween(TweenKind::None, time, apply, material->GetFloat(ShaderProps::Multiplier), to, {.Delay = delay});
}

} // namespace Quandrel::Games::Vtx

/*
 * Shows a pickup on the table, made of a flat marker, an icon that drops onto it and a "+1" label,
 * for those events that have a look. Show darkens the arena and starts the drop; Hide and
 * AnimateHit end it, both by way of BeginExit, which restores the lighting. The isVisible flag
 * guards all three, so a repeated Show or an exit with nothing showing does nothing, and each
 * darkening is matched by one restore. While the pickup is visible, OnLateFrame keeps the icon and
 * the label turned to the target.
 */
#include "Presentation/Game/Hud/P1Pickup.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Style/FontType.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"
#include "Quandrel.Games.Core.Engine/Props/Billboard.h"
#include "Quandrel.Games.Core.Engine/Props/LabelProp.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <optional>

namespace Quandrel::Games::Vtx {

using Engine::Vector3;

namespace {

/// Metres: just above the table top.
constexpr float Height = 0.77f;
constexpr float MarkerScale = 0.15f;
constexpr float IconScale = 0.2f;

struct PickupLook {
    Engine::Color MarkerColor;
    Sprite Icon;
    // Height of the icon's foot over the pickup's own origin. The default puts it at 0.77 + 0.05 =
    // 0.82.
    float IconHeight = 0.05f;
};

std::optional<PickupLook> LookOf(SkinEventId event) {
    const auto& atlas = Atlases::Match::Instance;
    switch (event) {
    case SkinEventId::Tennis: return PickupLook{VtxColors::RadicalRed, atlas.Pickup_Tennis()};
    case SkinEventId::Halloween: return PickupLook{VtxColors::Attacking, atlas.Pickup_Halloween()};
    case SkinEventId::Winter: return PickupLook{VtxColors::Attacking, atlas.Pickup_Winter()};
    case SkinEventId::Anniversary: return PickupLook{Engine::Color::White, atlas.Pickup_Anniversary(), 0.02f};
    default: return std::nullopt;
    }
}

} // namespace

Ref<IP1Pickup> P1PickupFactory::Create(const Ref<IPropContainer>& parent, SkinEventId event, LightingControl darken,
                                       LightingControl restore, const Ref<Prop>& lookAtTarget, const Ref<QdTexture>& texture) {
    const std::optional<PickupLook> look = LookOf(event);
    // An event without a look gets a null object, so the caller can use the result without asking
    // which event is on.
    if (!look) {
        return Make<NullP1Pickup>();
    }

    return P1Pickup::Create({.Prop = {.Name = "p1Pickup", .Parent = parent, .Enabled = false},
                             .ArenaLighting_Darken = std::move(darken),
                             .ArenaLighting_Restore = std::move(restore),
                             .IconPosition = {0, look->IconHeight, 0},
                             .LookAtTarget = lookAtTarget,
                             .MarkerColor = look->MarkerColor,
                             .Sprite = look->Icon,
                             .Texture = texture});
}

Ref<P1Pickup> P1Pickup::Create(const CreateArgs& args) {
    auto pickup = Prop::Create<P1Pickup>(args.Prop);
    pickup->Build(args);
    return pickup;
}

void P1Pickup::Build(const CreateArgs& args) {
    aclIconDrop = Clips().MatchResults_Swoop();
    aclIconDrop->Retain(this);
    aclReward = Clips().MatchResults_ScoreMove();
    aclReward->Retain(this);

    arenaLighting_Darken = args.ArenaLighting_Darken;
    arenaLighting_Restore = args.ArenaLighting_Restore;
    lookAtTarget = args.LookAtTarget;
    iconPosition = args.IconPosition;

    const auto ring = QdMaterial::Create(this, ShaderStore::ColorConstant_MultTexAlpha_MultFAlpha(), args.Texture)
                          ->SetColor(ShaderProps::Color, args.MarkerColor);
    marker = Billboard::Create(
        {.Prop = {.Name = "marker", .Parent = this, .LocalScale = Vector3(MarkerScale), .LocalPos = {{0, 0.01f, 0}}},
         .Quad = {.Material = ring, .Sprite = Atlases::Match::Instance.ContactMarker_J()}});
    // A quarter turn about x lays the upright quad flat, parallel to the table.
    marker->SetLocalRotEuler({90, 0, 0});

    // Normalizing the sprite's size keeps its proportions but drops its scale in pixels: a 30 by
    // 40 sprite becomes 0.6 by 0.8, and IconScale makes that 0.12 by 0.16.
    icon = Billboard::Create(
        {.Prop = {.Name = "icon", .Parent = this, .LocalScale = {IconScale, IconScale, 1}, .LocalPos = iconPosition},
         .Quad = {.Pivot = Pivot3D::BottomCenter,
                  .Shader = ShaderStore::AlphaSelfIllum_MultF_MultFAlpha(),
                  .Size = glm::normalize(args.Sprite.Size()),
                  .Sprite = args.Sprite,
                  .Texture = args.Texture}});
    label = LabelProp::Create({.Prop = {.Name = "lblReward", .Parent = this, .LocalPos = Vector3(0)},
                               .Alignment = TextAlignment::BottomCenter,
                               .CharacterSpacing = -8,
                               .Color = VtxColors::TextYellow,
                               .Face = {0.11f},
                               .Font = &FontType::Principal,
                               .FontSize = 1.5f,
                               .Outline = {{Engine::Color::Black, 0.2f}},
                               .Text = "<color=white>+</color>1",
                               .Width = 0.5f});

    SetWorldPos({0, Height, 1});
    ListenTo(Engine::FramePhase::LateFrame);
}

void P1Pickup::Show(QdVector3 pos) {
    // Sets the flag and reads its old value in one step, so a second call neither restarts the
    // drop nor darkens the arena again.
    if (std::exchange(isVisible, true)) {
        return;
    }

    PlayAudioClip(aclIconDrop);
    arenaLighting_Darken(0, 0.3f);

    // Only x and z come from the caller; the height is fixed to the table's.
    SetWorldPos({pos.x, Height, pos.z});
    // The reward of an earlier hit may still be fading, so its tweens are stopped and the label is
    // hidden before the new drop.
    label->DestroyAllTweens();
    label->Disable();

    marker->DestroyAllTweens();
    marker->SetAlpha(0.3f);
    // Starts at 1.5 * 0.15 = 0.225 and shrinks to 0.15.
    marker->SetLocalScale(Vector3(1.5f * MarkerScale));
    marker->ScaleTo(0.15f, MarkerScale, {.Easing = Ease::OutBounce});
    marker->FadeTo(0.15f, 0.8f, {.Easing = Ease::OutQuad});

    DropIcon();
}

// Resets all that an exit changes on the icon: pivot, brightness, alpha and scale. Without this, a
// pickup shown after a hit would keep a scale of 0 and a multiplier of 1.5.
void P1Pickup::DropIcon() {
    icon->DestroyAllTweens();
    icon->Renderer()->UpdatePivot(Pivot3D::BottomCenter);
    icon->Renderer()->Material()->SetFloat(ShaderProps::Multiplier, 1);
    icon->SetAlpha(0.2f);
    icon->SetLocalScale({IconScale, IconScale, 1});
    // Starts 0.3 above its resting place, so at the default height it falls from 0.35 to 0.05.
    icon->SetLocalPos(iconPosition + Vector3(0, 0.3f, 0));

    icon->FadeTo(0.2f, 1);
    icon->MoveToLocal(0.4f, PropAxes::Of(iconPosition), {.Easing = Ease::OutBounce});
}

void P1Pickup::Hide() {
    if (!isVisible) {
        return;
    }

    // Has to come before the new tweens, since it destroys those of the marker and the icon.
    BeginExit();
    label->Disable();
    marker->FadeTo(0.2f, 0, {.Easing = Ease::OutQuad});

    TweenIconBrightness(0.3f, 0.5f, {.Easing = Ease::OutQuad});
    icon->FadeTo(0.3f, 0, {.Easing = Ease::OutQuad});
    // The icon's three tweens each take 0.3 seconds and the marker's takes 0.2, so the pickup is
    // disabled when all of them have run.
    icon->ScaleTo(0.3f, 0.3f * IconScale, {.Easing = Ease::OutQuad}).Then([this] { Disable(); });
}

// Unlike Hide, this leaves disabling the pickup to ShowReward, because the label stays on for
// about 0.8 seconds and the icon is gone after 0.25.
void P1Pickup::AnimateHit() {
    if (!isVisible) {
        return;
    }

    PlayAudioClip(aclReward, {.Volume = 0.5f});
    BeginExit();
    marker->FadeTo(0.2f, 0);

    // A hit may come during the 0.2 second fade of the drop, which BeginExit has just cut short,
    // so full alpha is set outright.
    icon->SetAlpha(1);
    icon->ScaleTo(0.1f, 1.15f * IconScale, {.Easing = Ease::OutQuad}).Then([this] { icon->ScaleTo(0.15f, 0); });
    TweenIconBrightness(0.2f, 1.5f);

    ShowReward();
}

void P1Pickup::BeginExit() {
    isVisible = false;
    arenaLighting_Restore(0.3f, 0.3f);

    marker->DestroyAllTweens();
    icon->DestroyAllTweens();
    // From here the icon scales about its centre; the drop uses its foot, so that it lands on the
    // marker.
    icon->Renderer()->UpdatePivot(Pivot3D::MiddleCenter);
}

// Starts from the material's present multiplier, so the brightness does not jump if an earlier
// change was cut short. The lambda holds its own reference to the material for as long as the
// tween runs.
void P1Pickup::TweenIconBrightness(float time, float multiplier, TweenOptions options) {
    const Ref<QdMaterial> material = icon->Renderer()->Material();
    const auto brighten = [material](float value) { material->SetFloat(ShaderProps::Multiplier, value); };
    icon->Tween("Multiplier", time, brighten, material->GetFloat(ShaderProps::Multiplier), multiplier, std::move(options));
}

// Fades in for 0.2 seconds, holds for 0.4 and fades out for 0.2, while the text grows for 0.7,
// well into the last fade. Only then is the whole pickup disabled.
IPromise<> P1Pickup::ShowReward() {
    label->DestroyAllTweens();
    label->Enable();
    label->SetAlpha(0);
    label->SetLocalPos({0, 0.116f, 0.1f});

    label->Tween("FontSize", 0.7f, [this](float size) { label->SetFontSize(size); }, 1, 2.8f, {.Easing = Ease::OutQuad});
    co_await label->FadeTo(0.2f, 0.8f, {.Easing = Ease::InQuad});
    co_await label->FadeTo(0.2f, 0, {.Delay = 0.4f, .Easing = Ease::InOutQuad});
    Disable();
}

void P1Pickup::OnLateFrame(float) {
    const Ref<Prop> target = lookAtTarget.Lock();
    // Turning stops as soon as an exit begins, and also when the target no longer exists.
    if (!isVisible || !target) {
        return;
    }

    // A quad shows its front to whoever stands behind its forward direction.
    icon->Transform().SetForward(icon->WorldPos() - target->WorldPos());
    // Turned even while the label is disabled, so that it already has its facing when ShowReward
    // enables it, by which time isVisible is false.
    label->Transform().SetForward(label->WorldPos() - target->WorldPos());
}

} // namespace Quandrel::Games::Vtx

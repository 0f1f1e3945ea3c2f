/*
 * Moves an avatar's picture into the profile tray and lifts the tray's badge onto another layer
 * for the occasion. The flight ends with a haptic, a sound and the picture disabled.
 */
#include "Presentation/Controls/Rewards/AvatarFlight.h"

#include "Presentation/Gui.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float FlightTime = 0.6f; // seconds
constexpr float Swing = 55;        // to the right, at mid-flight

} // namespace

IPromise<> FlyAvatarToTray(Ref<Control> picture, Ref<ProfileTray> tray, float startScale) {
    picture->UpdatePivot(Pivot::MiddleCenter);
    picture->SetAsLastSibling();

    const Engine::Transform& space = picture->Owner().Parent()->Transform();
    const Engine::Vector2 start = picture->AnchoredPos();
    // Adding the distance between both positions, measured in the parent's space, gives a target
    // in anchored coordinates whatever the picture's anchors.
    const Engine::Vector2 end = start + tray->GetAvatarPosInSpaceOf(space) - picture->GetPositionInSpaceOf(space);

    const auto fly = [flyer = picture.Get(), startScale](const TweenStep<Engine::Vector2>& step) {
        const float arc = std::sin(std::numbers::pi_v<float> * step.ValueNorm);
        // From a start scale of 1, the picture swells to 1.5 at mid-flight and shrinks to 0 on
        // arrival.
        flyer->SetScaleF(startScale * (1 - step.ValueNorm) + arc);
        flyer->SetAnchoredPos({step.Value.x + Swing * arc, step.Value.y});
    };
    co_await picture->TweenV2(TweenKind::Move, FlightTime, fly, start, end);

    Fire_TokenReward(Catalogues::HapticGenerator());
    Control::PlayAudioClip(Catalogues::AudioClipLibrary().Common_Twinkle());
    picture->Disable();
}

Ref<HierarchyRestorer> LiftTrayAvatar(ProfileTray& tray, const Ref<Control>& layer, const Ref<IScope>& scope) {
    tray.Enable();
    tray.RestoreAvatar();

    auto restorer = tray.SurfaceAvatar(layer->Owner());
    // The scope shares ownership of the restorer, so it can still put the badge back after the
    // caller drops its own reference.
    scope->AddDisposing([restorer] { restorer->RestoreSetting_OriginalSiblingIndex(); });
    return restorer;
}

} // namespace Quandrel::Games::Vtx

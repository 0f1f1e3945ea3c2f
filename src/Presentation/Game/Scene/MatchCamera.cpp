/*
 * Sets up player 1's camera for the screen's shape and converts scene points into canvas units for
 * the controls. MatchCameraRig carries the camera as a child: the rig takes the moves and the roll
 * of a shake, which leaves the camera's own rotation free for turning.
 */
#include "Presentation/Game/Scene/MatchCamera.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Runtime.h"
#include "Presentation/Bases/VtxLayers.h"
#include "Presentation/Game/Scene/DeviceScreenLerper.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

namespace Quandrel::Games::Vtx {

Ref<MatchCamera> MatchCamera::Create(const MatchCameraArgs& args) {
    const auto camera = Prop::Create<MatchCamera>(args.Prop);
    camera->Build(args);
    return camera;
}

void MatchCamera::Build(const MatchCameraArgs& args) {
    const float aspectRatio = DeviceScreen::Instance()->AspectRatio;
    backgroundColor = args.BackgroundColor;

    camera = AddComponent<Engine::Camera>();
    camera->ClearColor = backgroundColor;
    camera->NearPlane = 0.2f;
    camera->FarPlane = 50;
    // Wider screens get a shorter focal length and a smaller shift. An aspect ratio of 0.58 lies
    // halfway, giving 35.106 and -0.725. The ratio is read only here, so the lens does not follow
    // a later resize.
    camera->Lens = Engine::PhysicalLens{.FocalLength = DeviceScreenLerper::Denorm(aspectRatio, 40.511f, 29.701f),
                                        .Shift = {0, DeviceScreenLerper::Denorm(aspectRatio, -0.9f, -0.55f)}};
    camera->LayerMask = LayerMask::AllLayers.Remove({VtxLayers::OrthoGui, VtxLayers::OrthoGui_Debug, VtxLayers::Debug}).Value;
    // Must follow the lens and plane settings, since it keeps a copy of the projection they give.
    projectionMatrix = ToQdMatrix4x4(camera->Projection());

    if (args.AddAudioListener) {
        AddComponent<Engine::AudioListener>();
    }
}

bool MatchCamera::CanSee(Engine::Vector3 position) const {
    const Engine::Vector3 point = WorldToViewportPoint(position);
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

Ref<Engine::Texture> MatchCamera::Capture(std::optional<int> width, std::optional<int> height) const {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const Engine::Display& display = runtime.Display();

    glm::ivec2 size;
    // On a 1000 by 2000 display, a height of 500 alone gives a width of 250; with neither side
    // given, the display's own size results. Integer division can round a side down to 0, which
    // the maximum with 1 below prevents.
    size.x = width.value_or(height ? *height * display.Width / display.Height : display.Width);
    size.y = height.value_or(size.x * display.Height / display.Width);
    return Engine::Texture::FromBitmap("MatchCamera", runtime.Capture(*camera, glm::max(size, 1)));
}

Engine::Vector2 MatchCamera::WorldToSafeAreaPoint(Engine::Vector3 position) const {
    const DeviceScreen& screen = *DeviceScreen::Instance();
    // The margin is divided by the scale factor to bring it into canvas units. Only the bottom
    // margin counts; x is the same as on the full screen.
    return WorldToScreenPoint(position) - Engine::Vector2(0, screen.SafeArea.MarginBottom / screen.ScaleFactor);
}

Engine::Vector2 MatchCamera::WorldToScreenPoint(Engine::Vector3 position) const {
    // Through the viewport, which stays right when the window has been resized since the screen was measured.
    return Engine::Vector2(WorldToViewportPoint(position)) * DeviceScreen::Instance()->ScreenSizeScaled;
}

Ref<MatchCameraRig> MatchCameraRig::Create(MatchCameraArgs args) {
    args.Prop.Name = "MatchCameraRig";
    const auto rig = Prop::Create<MatchCameraRig>(args.Prop);

    // The caller's placement went to the rig, so the camera gets fresh arguments at the rig's
    // origin. The background and listener settings carry over.
    args.Prop = {.Name = "MatchCamera", .Parent = rig, .LocalPos = {{0, 0, 0}}};
    rig->camera = MatchCamera::Create(args);
    return rig;
}

IPromise<> MatchCameraRig::Shake(int swings) {
    DestroyAllTweens();

    // A shake that was cut short has left the rig askew; nothing else ever turns it.
    SetWorldRotEuler({0, 0, 0});

    // Starts with half a swing: for three swings the roll goes to -2, 2, -2, 2 and back to 0, in
    // about 0.27 seconds.
    co_await RotateBy(1 / 30.0f, {.z = -2});
    for (int swing = 0; swing < swings; ++swing) {
        co_await RotateBy(1 / 15.0f, {.z = swing % 2 == 0 ? 4 : -4});
    }
    co_await RotateTo(1 / 30.0f, {.z = 0});
    SetWorldRotEuler({0, 0, 0});
}

} // namespace Quandrel::Games::Vtx

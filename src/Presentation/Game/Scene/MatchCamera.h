#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Texture.h"
#include "Presentation/Game/Scene/IPositionTransformer.h"
#include "Quandrel.Core/Math/QdMatrix4x4.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

#include <optional>

namespace Quandrel::Games::Vtx {

struct MatchCameraArgs {
    PropArgs Prop;
    Engine::Color BackgroundColor;
    bool AddAudioListener = false;
};

/// Player 1's eyes. It is never pitched: a shift of its lens brings the table into the frame.
class MatchCamera final : public Prop, public IPositionTransformer {
public:
    static Ref<MatchCamera> Create(const MatchCameraArgs& args);

    /// Whatever the depth: a point behind the camera may count as seen.
    bool CanSee(Engine::Vector3 position) const;

    /// Darkens the sky along with the backdrop.
    void LightingChanged(float mult) { camera->ClearColor = backgroundColor * mult; }

    /// The present view as a new texture, sized in pixels. A side left out follows from the screen's shape.
    Ref<Engine::Texture> Capture(std::optional<int> width = {}, std::optional<int> height = {}) const;

    /// As it was when the camera was made.
    const QdMatrix4x4& ProjectionMatrix() const { return projectionMatrix; }

    Engine::Vector2 WorldToSafeAreaPoint(Engine::Vector3 position) const override;
    Engine::Vector2 WorldToScreenPoint(Engine::Vector3 position) const override;

    // The engine's own conversions: the screen in pixels, the viewport from 0 to 1, and the depth in z.
    Engine::Vector3 WorldToViewportPoint(Engine::Vector3 point) const { return camera->WorldToViewportPoint(point); }
    Engine::Vector3 ViewportToWorldPoint(Engine::Vector3 point) const { return camera->ViewportToWorldPoint(point); }
    Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 point) const { return camera->ScreenToWorldPoint(point); }
    Engine::Vector3 ScreenToViewportPoint(Engine::Vector3 point) const { return camera->ScreenToViewportPoint(point); }

private:
    void Build(const MatchCameraArgs& args);

    Ref<Engine::Camera> camera;
    Engine::Color backgroundColor;
    QdMatrix4x4 projectionMatrix;
};

/// Carries the camera, so that it can be moved and shaken while the camera itself turns.
class MatchCameraRig final : public Prop {
public:
    static Ref<MatchCameraRig> Create(MatchCameraArgs args);

    const Ref<MatchCamera>& Camera() const { return camera; }

    /// Rolls to one side, swings across so many times and comes back level.
    IPromise<> Shake(int swings);

private:
    Ref<MatchCamera> camera;
};

} // namespace Quandrel::Games::Vtx

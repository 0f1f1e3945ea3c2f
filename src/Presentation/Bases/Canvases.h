#pragma once

#include "Engine/Graphics/Canvas.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlHierarchy.h"
#include "Quandrel.Games.Core.Engine/Screen/Layer.h"
#include "Quandrel.Games.Core.Engine/Screen/SafeArea.h"

namespace Quandrel::Games::Vtx {

/// The screen that every layout is drawn for, in canvas units.
inline constexpr Engine::Vector2 ReferenceResolution{390, 844};

/// Draws every control, over the 3D world.
class GuiCamera final : public Engine::Component {
public:
    static constexpr int Order = 5;

    /// The engine measures the GUI's world positions in canvas units. Flights that are designed for a camera five units
    /// high above its centre are scaled by this.
    static constexpr float CanvasUnitsPerWorldUnit = ReferenceResolution.y / (2 * 5);

    static Ref<GuiCamera> Create(Layer layer);

    Engine::Camera& EngineCamera() const { return *camera; }

    /// Adds the marks of the unsafe margins, switched off.
    void AddSafeAreaRenderer(const SafeArea& safeArea);

private:
    void OnDestroy() override { camera = nullptr; }

    Ref<Engine::Camera> camera;
};

namespace RootCanvas {

/// A canvas of the reference height, whose width follows the screen's shape.
Ref<Engine::Canvas> Create(const GuiCamera& camera, Engine::Vector2 referenceResolution, Layer layer);

} // namespace RootCanvas

/// The parent of every screen: the root canvas without its unsafe margins.
class SafeAreaCanvas final : public Engine::Component, public IControlContainer {
public:
    static Ref<SafeAreaCanvas> Create(const Engine::Canvas& rootCanvas, Layer layer, const SafeArea& safeArea);

    void AddChild(Engine::SceneObject& child, bool worldPositionStays) override { child.SetParent(&Owner(), worldPositionStays); }
};

} // namespace Quandrel::Games::Vtx

#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quandrel::Games {

/// Draws the graphics of other objects, each switched off, as one mesh with its material: each where and as it would draw,
/// in the order in which they were gathered, so that the picture is the same. Many small pictures that move in every frame,
/// as a cloud of stars does, then come to the draw list as one mesh rather than one each, which would each keep an area of
/// their own among the draw calls'. For graphics that all draw with its material and with no textures of their own, on
/// objects below its own, which nothing between clips.
class GatheredGraphic final : public QdMaskableGraphic {
public:
    GatheredGraphic() { SetPointerTarget(false); }

    /// Draws the object's graphics from now on, after those gathered before; they draw nothing themselves.
    void Gather(const Engine::SceneObject& object);

    /// The gathered are placed in world space as they are filled in.
    Engine::Matrix4x4 MeshToWorld() const override { return Engine::Matrix4x4(1); }

private:
    struct Gathered {
        Ref<Engine::Graphic> Graphic;
        /// Those of its vertices as last filled in, which each move and change of colour makes anew; 0 while it would not be
        /// drawn.
        std::uint64_t Placement = 0;
        std::uint64_t Look = 0;
    };

    void OnAttach() override { ListenTo(Engine::FramePhase::LateFrame); }
    /// Its late pass did not look at those gathered while it was not running, and they may have moved or changed meanwhile.
    void OnStartRunning() override { InvalidateMesh(); }
    /// Fills the mesh anew as it is next drawn once one of those gathered has moved, changed, come or gone.
    void OnLateFrame(float deltaTime) override;
    void FillMesh(Engine::Mesh& mesh) override;

    /// Whether the draw list would draw the graphic, were it switched on.
    static bool Draws(Engine::Graphic& graphic);
    /// Places the graphic where it would be drawn, and gives its vertices there; none when it would not be drawn.
    static std::optional<Engine::Graphic::Placed> Place(Engine::Graphic& graphic);

    std::vector<Gathered> gathered;
};

} // namespace Quandrel::Games

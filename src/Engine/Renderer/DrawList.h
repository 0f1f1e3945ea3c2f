#pragma once

#include "Engine/Graphics/Stage.h"
#include "Engine/Math/Fingerprint.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quandrel::Engine {

/// One frame's picture as plain data: every visible mesh in world space, cut into as few draw calls as its order allows.
/// On a canvas a mesh joins an earlier draw call of its kind when nothing drawn since covers any of it. Building it needs
/// no graphics device.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        Ref<Engine::Material> Material;
        Ref<Texture> MainTexture;
        std::optional<Rect> Clip; ///< On the canvas.
        bool UvsOverrun = false;  ///< The mesh reaches beyond its texture, which must then repeat.
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    /// The world or one canvas, as one camera sees it.
    struct Pass {
        DrawSpace Space;
        Matrix4x4 ViewProjection;
        std::optional<Color> ClearColor;
        std::vector<Batch> Batches;
    };

    DrawList();

    /// From the current scene, as all its cameras see it or only one.
    void Build(const Camera* only = nullptr);
    /// Lets go of the materials, and keeps the memory for the next frame, with the vertices, which the meshes that
    /// land in the same place again need not copy.
    void Clear();

    const std::vector<Pass>& Passes() const { return passes; }
    const Mesh& Geometry() const { return geometry; }
    int DrawCalls() const;
    /// Equal for lists that draw the same picture in the same frame, and almost never for lists that differ: the passes,
    /// the batches with all that their materials and textures hold, and the vertices that they draw. The last step's.
    std::uint64_t Hash() const;
    /// Whether a material that it draws with shows the time, so that the same list may look different in the next frame.
    bool ShowsTime() const;
    /// The steps of drawing in order, each pass's start followed by its batches, each as a fingerprint of all the steps up to
    /// it: where two lists' fingerprints of a step are equal, drawing them up to that step gives the same picture, the time
    /// aside. Taken once a frame, when first asked for.
    const std::vector<std::uint64_t>& Steps() const;
    /// Each step's own fingerprint, with its pass's camera: where two lists' looks of a step are equal, that step draws the
    /// same pixels in both, given the same picture before it.
    const std::vector<std::uint64_t>& Looks() const;
    int MeshesRebuilt() const { return meshesRebuilt; }
    /// Those whose vertices were moved into world space anew, rather than kept from an earlier frame.
    int MeshesMoved() const { return meshesMoved; }

private:
    void TakeSteps() const;
    static void AddLook(Fingerprint& fingerprint, const Pass& pass);
    static void AddLook(Fingerprint& fingerprint, const Batch& batch);

    /// Its list of batches, empty, is one that an earlier frame gave back, so that it keeps its memory.
    void AddPass(DrawSpace space, const Matrix4x4& viewProjection, std::optional<Color> clearColor);
    void AddWorld(const Camera& camera, const std::vector<Graphic*>& graphics);
    void AddCanvas(const Canvas& canvas);
    void AddCanvasTree(const SceneObject& object, std::optional<Rect> clip);
    void AddCanvasGraphic(Graphic& graphic, const std::optional<Rect>& clip);

    /// Brings the mesh up to date; false when there is nothing to see.
    bool Prepare(Graphic& graphic);
    const Ref<Material>& MaterialOf(const Graphic& graphic) const;
    /// As the graphic was last placed; `area` is what the mesh covers on a canvas.
    void AddMesh(Graphic& graphic, const std::optional<Rect>& clip, const std::optional<Rect>& area = std::nullopt);
    struct Slot;
    /// Puts the vertices in the buffer, unless they are there already.
    void PlaceVertices(const Slot& slot, std::span<const Vertex> vertices);
    void AddIndices(std::span<const std::uint32_t> indices, std::uint32_t firstVertex, const Ref<Material>& material,
                    Texture* texture, const std::optional<Rect>& clip, bool overrun, const std::optional<Rect>& area);
    /// The batch of the current pass that can take these indices, if any.
    Batch* JoinableBatch(const Ref<Material>& material, Texture* texture, const std::optional<Rect>& clip, bool overrun,
                         const std::optional<Rect>& area);
    /// Puts every batch's indices together in the order of drawing.
    void GatherIndices();

    /// What a batch holds while the list is being built, by the batch's place among all passes.
    struct Gathered {
        std::vector<std::uint32_t> Indices; ///< The first `IndexCount` of them.
        std::size_t IndexCount = 0;
        std::vector<Rect> Areas; ///< On a canvas; the last one grows once there are many.
        bool IsBarrier = false;  ///< Nothing after it may be drawn before it.
    };

    /// Whose vertices are where in `geometry`.
    struct Slot {
        const Graphic* Owner = nullptr;
        std::uint64_t Placement = 0;
        std::size_t FirstVertex = 0;
        bool operator==(const Slot&) const = default;
    };

    Ref<Material> vertexColored;
    std::vector<Pass> passes;
    std::vector<std::vector<Batch>> spareBatches; ///< Those of the last frame's passes.
    Mesh geometry;
    std::size_t vertexCount = 0;
    std::vector<Slot> slots; ///< In the order of the meshes added; from the last frame beyond `slotCount`.
    std::size_t slotCount = 0;
    Rect canvasArea;
    std::vector<Gathered> gathered; ///< Kept from frame to frame for their memory; `batchCount` of them are in use.
    std::size_t batchCount = 0;
    int meshesRebuilt = 0;
    int meshesMoved = 0;
    // Taken from the finished list when first asked for; the memory is kept for the next frame.
    mutable std::vector<std::uint64_t> steps;
    mutable std::vector<std::uint64_t> looks;
    mutable bool stepsTaken = false;
};

} // namespace Quandrel::Engine

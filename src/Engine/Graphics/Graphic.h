#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/SceneObject.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quandrel::Engine {

class Camera;

enum class DrawSpace {
    Canvas, ///< Drawn by the canvas above it, in the order of the tree.
    World,  ///< Drawn by the cameras that see its layer, by render queue and distance.
};

/// A mesh drawn with a material. The mesh is asked for only when it is out of date and about to be needed.
/// This base class fills in nothing, so by itself it is an invisible pointer target.
class Graphic : public Component {
public:
    Graphic* AsGraphic() final { return this; }

    /// Without a material the mesh is drawn in its vertex colours.
    const Ref<Material>& DrawMaterial() const { return material; }
    void SetDrawMaterial(Ref<Material> value) {
        material = std::move(value);
        TouchOwner();
    }

    /// The colour that `FillMesh` gives its vertices.
    Color Tint() const { return tint; }
    void SetTint(Color value);

    DrawSpace Space() const { return space; }
    void SetSpace(DrawSpace value) {
        space = value;
        TouchOwner();
        SceneObject::Rearrange();
    }

    /// Among translucent graphics of the world, a higher order is drawn later whatever the queue.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Whether a clipping ancestor cuts it off.
    bool IsClippable() const { return clippable; }
    void SetClippable(bool value) {
        clippable = value;
        TouchOwner();
    }

    /// Whether the pointer hits its rectangle; at first it does.
    bool IsPointerTarget() const { return pointerTarget; }
    void SetPointerTarget(bool value) { pointerTarget = value; }
    /// Insets from the left, bottom, right and top; negative ones enlarge the target.
    void SetHitPadding(Vector4 value) { hitPadding = value; }
    Rect HitRectangle() const;

    /// A change of size or pivot does this by itself; a change of tint does it unless the graphic can recolour its mesh.
    void InvalidateMesh() {
        meshIsStale = true;
        tintAlone = false;
        TouchOwner();
    }
    /// Whether the mesh is to be filled anew, or recoloured, as it is next asked for.
    bool MeshIsStale() const { return meshIsStale; }
    const Mesh& CurrentMesh() { return meshIsStale ? UpdatedMesh() : mesh; }
    /// Of all the graphics of the run, only this one has filled a mesh by this number: the current mesh's, once it is current.
    std::uint64_t Filling() const { return filling; }
    /// How many meshes all the graphics of the run have filled, wherever they were asked for.
    static std::uint64_t Fillings() { return fillings; }
    const Bounds& MeshBounds();
    /// Fills a stale mesh of the canvas now, rather than as it is next drawn, when filling it now makes the same mesh and
    /// changes nothing else: for a part that is hidden until an animation shows it. It gives the moved positions their room
    /// too, so that the frame that first draws it does not allocate them. Gives how many vertices it filled, or recoloured.
    std::size_t FillAhead();
    /// Whether the mesh reaches beyond its texture, which must then repeat; asked once for each filling.
    bool UvsOverrun();

    virtual Matrix4x4 MeshToWorld() const { return Transform().LocalToWorld(); }

    /// The mesh's vertices as moved by a matrix: their moved positions, and all else as the mesh has it.
    struct Placed {
        std::span<const Vertex> Vertices;   ///< The mesh's own, whose positions are in its own space.
        std::span<const Vector3> Positions; ///< Theirs, moved.
        bool WereMoved = false;             ///< Rather than kept from an earlier call with the same mesh and matrix.
        std::uint64_t Placement = 0;        ///< Of all the graphics of the run, only this one has placed vertices by this number.
        /// Of all the graphics of the run, only this one has filled or recoloured a mesh by this number: vertices written
        /// with the same are the same but for their positions.
        std::uint64_t Look = 0;
    };
    /// Keeps the moved positions, and moves them again only once the mesh has been filled anew or the matrix differs.
    Placed PlacedVertices(const Matrix4x4& toWorld);
    /// Moves the mesh by a matrix, as `PlacedVertices` would, and gives the rectangle that it then covers on the canvas plane.
    /// Only the rectangle is worked out: the vertices wait for `PlacedVertices`, which may then take no matrix.
    const Rect& PlaceAt(const Matrix4x4& toWorld);
    Placed PlacedVertices();

    /// Called on a graphic of the world before each camera draws it.
    virtual void PrepareFor(const Camera& /*camera*/) {}

protected:
    /// `mesh` arrives empty.
    virtual void FillMesh(Mesh& /*mesh*/) {}
    /// Gives the vertices of the mesh that `FillMesh` last filled the colours that it would give them in the present tint,
    /// to the bit, and changes nothing else of it, where all else is as it was then; or gives false, having left the mesh as
    /// it was, and the mesh is filled anew. A fade changes a text's tint in every frame, and recolouring it is a fraction of
    /// laying out its glyphs again.
    virtual bool RecolourMesh(Mesh& /*mesh*/) { return false; }
    /// Whether `FillMesh`, called now, would fill what it would when the graphic is drawn, and do nothing more.
    virtual bool CanFillAhead() { return true; }
    /// For a mesh filled ahead and kept aside until it is drawn: gives the moved positions room for its vertices now,
    /// rather than in the frame that first places them.
    void MakeRoomToPlace(std::size_t vertices) { placed.reserve(vertices); }
    /// From `FillMesh`, which may know the bounds of what it fills, worked out as it was filled ahead: they are then not
    /// worked out again from its vertices.
    void FilledWithin(const Bounds& bounds) { filledBounds = bounds; }

    void OnRectangleChanged() override { InvalidateMesh(); }

private:
    void TouchOwner() const {
        if (SceneObject* const object = OwnerIfAttached()) {
            object->Touch();
        }
    }
    /// Recolours the mesh when only the tint has changed and the graphic can, or else fills it.
    const Mesh& UpdatedMesh();
    /// Brings the placement up to date with the mesh.
    const Rect& Covered();

    static inline std::uint64_t fillings = 0;
    static inline std::uint64_t placements = 0;
    static inline std::uint64_t looks = 0;

    Ref<Material> material;
    Mesh mesh;
    Bounds meshBounds;
    std::optional<Bounds> filledBounds; ///< What `FillMesh` said of the mesh that it filled, if anything.
    std::optional<bool> uvsOverrun;     ///< None until asked about this filling.
    std::uint64_t filling = 0;
    /// Only the positions, which are all that placing changes: the rest of a vertex is read from the mesh, so that a graphic
    /// keeps a quarter of its vertices' bytes again rather than all of them, and placing writes only those.
    std::vector<Vector3> placed;
    std::optional<Matrix4x4> placedBy; ///< None until the mesh is placed.
    std::uint64_t placedFilling = 0;   ///< Fillings are counted from 1.
    Rect covered;
    bool placedIsStale = true; ///< The positions are not yet where the mesh is placed.
    std::uint64_t placement = 0;
    std::uint64_t look = 0; ///< Of the mesh as last filled or recoloured.
    Color tint = Color::White;
    Vector4 hitPadding{0, 0, 0, 0};
    DrawSpace space = DrawSpace::Canvas;
    int sortingOrder = 0;
    bool clippable = true;
    bool pointerTarget = true;
    bool meshIsStale = true;
    bool tintAlone = false;   ///< The mesh is stale only in its colours: the tint is all that has changed since it was filled.
    bool filledWhole = false; ///< The last filling neither failed nor was thrown away, so that its errors are not passed over.
};

} // namespace Quandrel::Engine

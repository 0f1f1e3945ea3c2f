#pragma once

#include "Engine/Graphics/Stage.h"
#include "Engine/Math/Fingerprint.h"
#include "Engine/Renderer/VertexRoom.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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
    /// Puts the batches away for the next frame, which keeps the references to the materials and textures of those that it
    /// begins again and lets go of the rest; keeps the memory, with the vertices and indices, which the meshes that are
    /// placed as they were need not copy.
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
    /// Which list built what, and in which of its builds.
    struct Built {
        std::uint64_t List = 0;
        std::uint64_t Build = 0;
    };
    Built LastBuilt() const { return {id, builds}; }
    /// The parts of the geometry's vertices and indices that the builds after `since` wrote, all else being as it was then:
    /// a buffer that took the geometry then needs only these. None when `since` is of another list, or too long ago.
    struct Written {
        VertexRoom::Span Vertices;
        VertexRoom::Span Indices;
    };
    std::optional<Written> WrittenSince(const Built& since) const;
    int MeshesRebuilt() const { return meshesRebuilt; }
    /// Those whose vertices were moved into world space anew, rather than kept from an earlier frame.
    int MeshesMoved() const { return meshesMoved; }
    /// The runs of meshes' indices on a canvas whose draw call was looked for among those before them, rather than taken as
    /// in the last frame.
    int RunsSearched() const { return runsSearched; }
    /// The objects of the canvases walked over, rather than taken with all below them as the last frame found them.
    int ObjectsWalked() const { return objectsWalked; }
    /// The meshes of objects untouched since the last frame that were asked whether they still draw with the material that
    /// they did, as it was.
    int MeshesAsked() const { return meshesAsked; }
    /// The batches of all passes whose memory is kept for the next frame, those in use and those spare.
    std::size_t BatchesKept() const;

private:
    void TakeSteps() const;
    /// The fingerprint of the vertices that a batch draws, in the order of its indices: kept from the last time the steps
    /// were taken, by the batch's place among all the passes' batches, while its indices and the vertices that they reach
    /// are as they were then.
    std::uint64_t ContentOf(const Batch& batch, std::size_t place, const std::optional<Written>& writtenSince) const;
    static void AddLook(Fingerprint& fingerprint, const Pass& pass);
    static void AddLook(Fingerprint& fingerprint, const Batch& batch);

    /// Its list of batches, empty, is one that an earlier frame gave back, so that it keeps its memory. It takes up what the
    /// last frame's pass in its place kept of its batches and runs, after putting away the pass before it.
    void AddPass(DrawSpace space, const Matrix4x4& viewProjection, std::optional<Color> clearColor);
    /// Puts away what the current pass keeps for the next frame, if there is one.
    void EndPass();
    void AddWorld(const Camera& camera, const std::vector<Graphic*>& graphics);
    void AddCanvas(const Canvas& canvas);
    void AddCanvasTree(const SceneObject& object, const std::optional<Rect>& clip);
    void AddCanvasGraphic(Graphic& graphic, const std::optional<Rect>& clip);

    /// Brings the mesh up to date; false when there is nothing to see.
    bool Prepare(Graphic& graphic);
    const Ref<Material>& MaterialOf(const Graphic& graphic) const;
    /// As the graphic was last placed, on a canvas; `area` is what the mesh covers there.
    void AddMesh(Graphic& graphic, const std::optional<Rect>& clip, const std::optional<Rect>& area);
    /// A world graphic's mesh, whose vertices are in the buffer from `firstVertex` on.
    void AddWorldMesh(Graphic& graphic, std::size_t firstVertex);
    /// Puts the vertices in the mesh's room in the buffer, unless they are there already; gives where they are.
    std::size_t PlaceVertices(const Graphic& graphic, const Graphic::Placed& placed);
    /// Writes them in the room taken, or their positions alone where the rest is there already.
    void WriteVertices(std::size_t first, const Graphic::Placed& placed, bool positionsAlone);
    /// What decides which draw call of its pass a run of a mesh's indices joins, with the runs before it in the pass. Told
    /// apart bit for bit, which is quicker than by value and as good: the same bits join the same way.
    struct Joining {
        std::uint64_t MaterialVersion = 0;
        const Texture* MainTexture = nullptr;
        Rect Clip; ///< Zero without one.
        Rect Area; ///< On a canvas; zero in the world.
        std::uint32_t Pass = 0;
        std::uint32_t Flags = 0; ///< Whether there is a clip, an area, and whether the UVs overrun.
        Joining() = default;
        Joining(std::uint64_t materialVersion, const Texture* texture, const std::optional<Rect>& clip,
                const std::optional<Rect>& area, bool overrun, std::size_t pass);
        bool operator==(const Joining& other) const;
        /// Whether both are of the same pass, both with an area or both without, and differ at most in their areas and in
        /// what they draw with: a caption that follows a player as it fades does both.
        bool DiffersInAreaOrLookAlone(const Joining& other) const;
        /// Whether both are on a canvas and their areas differ.
        bool AreaDiffers(const Joining& other) const;
        /// Whether they draw with other materials, textures or clips.
        bool LookDiffers(const Joining& other) const;
        std::optional<Rect> ClipIfAny() const;
        bool UvsOverrun() const;
    };
    /// A run of a mesh's indices, as the list took it.
    struct Run {
        Joining Joins;
        std::uint64_t Filling = 0; ///< The mesh's, whose indices from `FirstIndex` it holds.
        std::uint64_t FirstIndex = 0;
        std::uint64_t IndexCount = 0;
        std::uint64_t FirstVertex = 0;
        std::uint64_t Start = 0; ///< Where its indices are among the batch's.
        std::size_t Batch = 0;   ///< Among its pass's batches.
        /// Whether it holds the same indices, wherever they are.
        bool HoldsAsMuch(const Run& other) const;
    };
    /// What the last frame's walk over a canvas found under an object, kept so that the next frame takes a subtree that
    /// nothing has touched since, under the same clip, as it is, with the meshes as they were placed and the runs of their
    /// indices as they went: they join the draw calls as the walk would have them join.
    struct Visit {
        const SceneObject* Object = nullptr;
        Rect Clip; ///< What it was walked with; zero without one.
        bool HasClip = false;
        std::uint32_t Pass = 0;
        /// Of the walk's visits, meshes and runs, those of its subtree, beginning with its own, and its own alone.
        std::uint32_t Visits = 0;
        std::uint32_t Meshes = 0;
        std::uint32_t Runs = 0;
        std::uint32_t OwnMeshes = 0;
        std::uint32_t OwnRuns = 0;
    };
    /// A mesh that the walk drew, or that its material left out.
    struct Seen {
        Engine::Graphic* Graphic = nullptr;
        const Engine::Material* Material = nullptr;
        std::uint64_t MaterialVersion = 0;
        std::uint64_t Placement = 0;
        std::uint64_t Look = 0;
        std::uint32_t Vertices = 0;
        std::uint32_t Runs = 0;
        bool IsDrawn = false;
    };
    /// A run as it went to `AddIndices`, with the texture that it draws with and its place among its pass's runs.
    struct Kept {
        Run Added;
        Texture* MainTexture = nullptr;
        std::size_t Place = 0;
    };
    /// Where the walk is among the last frame's visits, meshes and runs.
    struct Cursor {
        std::size_t Visit = 0;
        std::size_t Mesh = 0;
        std::size_t Run = 0;
    };
    /// The last frame's visit of the object, if it is the next one.
    const Visit* LastVisitOf(const SceneObject& object) const;
    /// Takes the subtree of a visit as the last frame found it, if nothing below it has changed since; false, having
    /// changed nothing, if something has.
    bool TakeAsLastVisit(const Visit& last, const std::optional<Rect>& clip);
    /// Whether the last frame's meshes from `first` on, `count` of them, of objects untouched since, are still drawn with the
    /// materials that they were.
    bool LookAsLast(std::size_t first, std::size_t count);
    /// `added` is filled in but for where it goes; `isNew` when its mesh had no room in the last frame.
    void AddIndices(std::span<const std::uint32_t> indices, const Ref<Material>& material, Texture* texture, const Run& added,
                    bool isNew = false);
    /// Adds a run of a world mesh: it joins the draw call before it or begins one, which that draw call alone decides, so
    /// that it needs none of the last frame's joins. Its indices are kept where the run in its place in the last frame
    /// left them, in the same draw call, holding the same, whatever changed before it.
    void AddWorldIndices(std::span<const std::uint32_t> indices, const Ref<Material>& material, Texture* texture,
                         const Run& added);
    /// Adds a run of a mesh that the last frame did not draw while the joins are kept, before the last frame's run in its place,
    /// which with those after it makes room for it: the batch that it begins or grows is followed as one that began with another
    /// look and an area that moved. False, having changed nothing, when the joins could not be kept so.
    bool InsertRun(std::span<const std::uint32_t> indices, const Ref<Material>& material, Texture* texture, const Run& added);
    /// The most batches that any of the last frame's runs still to be met looks back over to the one that it joins, should
    /// they join as they did: a batch begun before them takes the batches that they join one further back.
    std::size_t LaterLookBack() const;
    /// Moves the last frame's batches still to be met one place on, for a batch that the current one begins before them.
    void MakeRoomForBatch();
    /// Follows an area of a batch of the current pass that differs from the last frame's.
    void AddMoved(const Rect& area, std::size_t batch);
    /// Takes a run that joins as the last frame's run in its place did, holding the same indices, where they are still, and
    /// nothing moved over its area: it then only counts. False, having changed nothing, when it is not such a run.
    bool TakeAsLast(const Run& last, const Run& added, const Ref<Material>& material, Texture* texture);
    /// The same for a run that is known to join as the last frame's run in its place did, no material having changed and
    /// nothing having moved in the pass: what is left to ask is whether it holds the same indices, where they are still.
    /// The material, which only a run that begins its batch needs, is asked of `materialOf`, so that a run that joins
    /// one reads nothing of its graphic.
    template <typename MaterialOf>
    bool TakeWhereItLay(const Run& last, const Run& added, const MaterialOf& materialOf, Texture* texture);
    /// Begins a batch at the end of the current pass.
    void OpenBatch(const Ref<Material>& material, Texture* texture, const Joining& joins);
    /// Whether an area on the canvas overlaps one that moved in the current pass in a batch from `firstSearched` on: the
    /// search for a run's batch looks at the areas of those after the batch that takes it, and of all if none does.
    bool TouchesMoved(const Rect& area, std::size_t firstSearched) const;
    /// The first batch whose areas the search for a run that joins as `last` did looks at.
    std::size_t FirstSearched(const Run& last) const { return last.Batch == batchCount ? 0 : last.Batch + 1; }
    /// Whether the batches of the current pass that a first run began with another look than in the last frame take the run
    /// as they did then: those it joined still take it, and those after them, or any if it began a batch, still turn it away.
    bool RestyledAgree(const Run& last, const Ref<Material>& material, Texture* texture, const Joining& joins) const {
        // Mostly there are none, or all come before the batch that the run joined, which its search found before them.
        return restyled.empty() || (last.Batch > restyled.back() && last.Batch < batchCount) ||
               EachRestyledAgrees(last, material, texture, joins);
    }
    /// The same, asking each of them.
    bool EachRestyledAgrees(const Run& last, const Ref<Material>& material, Texture* texture, const Joining& joins) const;
    /// Where in the current pass a run goes while the joins are kept: where the run in its place in the last frame went,
    /// while the batches are as they were then but for areas that it does not touch, or else where it may join.
    /// `isLikeLast` when that run joined as this one does and the batches take it as they did, `mayKeep` when the joins
    /// are kept should it go where that run went.
    std::size_t ChooseBatch(const Run& last, bool isLikeLast, bool mayKeep, const Run& added, const Ref<Material>& material,
                            Texture* texture);
    /// Where in the current canvas pass a run may join, or one past the last batch.
    std::size_t SearchBatch(const Run& added, const Ref<Material>& material, Texture* texture);
    /// The batch of the current canvas pass that can take these indices, covering `area`, if any.
    Batch* JoinableBatch(const Ref<Material>& material, Texture* texture, const std::optional<Rect>& clip, bool overrun,
                         const Rect& area);
    /// Whether a batch draws with all that these indices need, wherever it is.
    static bool Takes(const Batch& batch, const Material& material, const Texture* texture, const std::optional<Rect>& clip,
                      bool overrun);
    /// Puts every batch's indices together in the order of drawing, where they are not there already.
    void GatherIndices();

    /// What a batch holds while the list is being built, by the batch's place in its pass.
    struct Gathered {
        std::vector<std::uint32_t> Indices; ///< The first `IndexCount` of them.
        std::size_t IndexCount = 0;
        std::vector<Rect> Areas;    ///< On a canvas; the last one grows once there are many.
        bool IsBarrier = false;     ///< Nothing after it may be drawn before it.
        bool IsRewritten = false;   ///< Some of its indices differ from the last frame's.
        std::size_t GatheredAt = 0; ///< Where its indices were put together with the others' in the last frame.
        std::size_t GatheredCount = 0;
        std::size_t Runs = 0; ///< Of areas, that it took in this frame, or in the last until it is begun again.
        /// Those that it is to take should the last frame's runs still to be met join as they did: the last frame's, and those
        /// that came into sight before them since, which leave its areas as a list built anew has them while there are no
        /// more than it keeps apart.
        std::size_t RunsAsLast = 0;
        /// Member by member: making room for a batch moves each of those after it one place on, swapping it with the next,
        /// which by moves through a third would take three moves of each vector.
        friend void swap(Gathered& one, Gathered& other) noexcept {
            one.Indices.swap(other.Indices);
            std::swap(one.IndexCount, other.IndexCount);
            one.Areas.swap(other.Areas);
            std::swap(one.IsBarrier, other.IsBarrier);
            std::swap(one.IsRewritten, other.IsRewritten);
            std::swap(one.GatheredAt, other.GatheredAt);
            std::swap(one.GatheredCount, other.GatheredCount);
            std::swap(one.Runs, other.Runs);
            std::swap(one.RunsAsLast, other.RunsAsLast);
        }
    };
    /// Keeps apart the first areas of a batch's runs, and grows the last one around the rest.
    static void AddArea(Gathered& into, const Rect& area);
    /// Writes a run's indices at `start` among the batch's, which counts them already.
    static void WriteIndices(Gathered& into, std::size_t start, std::span<const std::uint32_t> indices,
                             std::uint64_t firstVertex);

    /// A world graphic's place in the order of drawing: translucent or not, sorting order, render queue and signed distance,
    /// then its place among the world's graphics, so that no two are equal. All in one number, in that order from its
    /// highest bits, which a sort compares in two words rather than member by member.
    using WorldRank = unsigned __int128;

    Ref<Material> vertexColored;
    /// What the frame draws, and its world's graphics ranked; kept from frame to frame for their memory.
    Stage stage;
    std::vector<std::pair<WorldRank, Graphic*>> ranked;
    std::vector<std::pair<WorldRank, Graphic*>> rankedAsLast; ///< `ranked` put in the last frame's order, before sorting.
    /// Where the vertices of each of `ranked` are in the buffer, by its place among the world's graphics.
    std::vector<std::size_t> worldRooms;
    /// For each pass, the places of the last frame's world graphics in the order drawn.
    std::vector<std::vector<std::uint32_t>> worldOrders;
    std::vector<Pass> passes;
    /// The last frame's batches, by the place of their pass, until the pass in their place begins: its batches are begun
    /// over them, and keep the references to the materials and textures that they draw with again, which, held, are to
    /// those very objects.
    std::vector<std::vector<Batch>> lastBatches;
    Mesh geometry;
    VertexRoom room; ///< Of each mesh's vertices in `geometry`.
    std::uint64_t id;
    std::uint64_t builds = 0;
    /// What the last builds wrote, each in its place by its number.
    std::array<Written, 8> written{};
    Rect canvasArea;
    /// What a pass keeps of its batches and runs from frame to frame, by the pass's place among the passes, so that a pass
    /// whose runs change, as the world's do when a shadow comes and goes, leaves the others' to be taken as they were.
    struct PassKept {
        std::vector<Gathered> Batches; ///< For their memory; the first `BatchCount` are the pass's, the rest spare.
        std::size_t BatchCount = 0;
        std::vector<Run> Runs; ///< As `runs` left them.
    };
    std::vector<PassKept> passesKept; ///< The current pass's are taken out while it is built.
    /// The current pass's, taken out of `passesKept`; `batchCount` of them are in use.
    std::vector<Gathered> gathered;
    std::size_t batchCount = 0;
    /// Where the last frame's batches that are still to be met end among `gathered`; spare ones follow them.
    std::size_t lastBatchesEnd = 0;
    /// The current pass's, in the order they were added; from the last frame beyond `runCount`. While the runs are added as
    /// in the last frame, they join the same batches, and the indices of those that hold the same are where they were.
    std::vector<Run> runs;
    std::size_t runCount = 0;
    /// The current pass's runs so far joined the batches of the last frame's runs in their places, and no material changed
    /// meanwhile.
    bool joinsKept = false;
    /// While the joins are kept, `LaterLookBack` as the first batch that a run coming into sight began in the current pass
    /// found it, and one more for each such batch since.
    std::optional<std::size_t> laterLookBack;
    std::uint64_t materialsAtStart = 0; ///< The last version of any material, as the list began.
    std::uint64_t watchedAtStart = 0;   ///< The changes of the watched materials, as the last build began.
    bool materialsAsLast = false;       ///< No material that a canvas draws with has changed since the last build began.
    /// While the joins are kept, the areas of the current pass's runs that moved, where they were and where they are: in a
    /// batch, only these differ from the last frame's.
    struct Moved {
        Rect Area;
        std::size_t Batch = 0; ///< The run's, in this frame as in the last.
    };
    std::vector<Moved> movedAreas;
    Vector2 movedMin{0, 0}; ///< The corners around all the moved areas, if any.
    Vector2 movedMax{0, 0};
    /// While the joins are kept, the batches of the current pass, by their places in it, that a run begins as in the last
    /// frame but drawing with another material, texture or clip, as a fading image does: only these may take or turn away the
    /// runs after them otherwise than they did then.
    std::vector<std::size_t> restyled;
    /// This frame's walks over the canvases and the last frame's, in the order of the walks; the last frame's canvas areas by
    /// pass.
    std::vector<Visit> visits;
    std::vector<Visit> lastVisits;
    std::vector<Seen> seen;
    std::vector<Seen> lastSeen;
    std::vector<Kept> kept;
    std::vector<Kept> lastKept;
    std::vector<Rect> canvasAreas;
    std::vector<Rect> lastCanvasAreas;
    /// For each of the last frame's meshes, whether this one has found its material as it was (1) or not (2), so that a
    /// mesh is asked once, not once for each of its ancestors.
    std::vector<std::uint8_t> looksAsLast;
    Cursor cursor;
    /// The era of touches that this frame's walk began and the last frame's.
    std::uint32_t era = 0;
    std::uint32_t lastEra = 0;
    bool canvasAsLast = false; ///< The current canvas covers what it did in the last frame.
    bool placedNew = false;    ///< The mesh last placed had no room in the last frame.
    int meshesRebuilt = 0;
    int meshesMoved = 0;
    int runsSearched = 0;
    int objectsWalked = 0;
    int meshesAsked = 0;
    // Taken from the finished list when first asked for; the memory is kept for the next frame.
    mutable std::vector<std::uint64_t> steps;
    mutable std::vector<std::uint64_t> looks;
    mutable bool stepsTaken = false;
    /// What a batch's vertices came to when the steps were last taken, and where they were read from.
    struct Content {
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
        VertexRoom::Span Reached; ///< From the least vertex that its indices name to the greatest.
        std::uint64_t Fingerprint = 0;
    };
    mutable std::vector<Content> contents;
    mutable Built contentsRead; ///< The build whose steps were last taken.
};

} // namespace Quandrel::Engine

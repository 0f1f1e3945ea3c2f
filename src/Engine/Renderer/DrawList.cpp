#include "Engine/Renderer/DrawList.h"

#include "Engine/Math/SameBits.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// How far back a mesh on a canvas looks for a draw call to join, and how many areas a draw call keeps apart.
constexpr std::size_t LookBack = 16;
constexpr std::size_t AreasKept = 16;
/// How many moved areas a frame follows before it no longer keeps the last frame's joins.
constexpr std::size_t MovedAreasKept = 16;
/// How many batches of a pass may begin with another look than in the last frame before it no longer keeps the last frame's
/// joins.
constexpr std::size_t RestyledKept = 16;
/// Up to how many visits of a subtree taken as the last frame found it are copied one by one: the subtrees that a walk
/// takes beside the few that moved are mostly a control or two, for which inserting a range costs more than the copies.
constexpr std::size_t VisitsCopiedOneByOne = 8;

/// Room for the vertices of a busy screen with a popup over it, and their indices, a quad's six for its four. A buffer that
/// outgrows its room moves all it holds into a larger one, and the first frame of each larger screen would pay for that,
/// reading and writing a few hundred kilobytes that it does not otherwise touch. Pages are only taken once written.
constexpr std::size_t VerticesAtStart = 8192;
constexpr std::size_t IndicesAtStart = VerticesAtStart / 4 * 6;

Rect Around(const Rect& one, const Rect& other) {
    return Rect::Between(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

VertexRoom::Span Around(const VertexRoom::Span& one, const VertexRoom::Span& other) {
    if (one.Count == 0 || other.Count == 0) {
        return one.Count == 0 ? other : one;
    }
    const std::size_t first = std::min(one.First, other.First);
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(std::max(one.End(), other.End()) - first)};
}

VertexRoom::Span Between(std::size_t first, std::size_t end) {
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(end - first)};
}

bool Overlap(const VertexRoom::Span& one, const VertexRoom::Span& other) {
    return one.Count > 0 && other.Count > 0 && one.First < other.End() && other.First < one.End();
}

std::uint64_t NextListId() {
    static std::atomic<std::uint64_t> lists = 0;
    return ++lists;
}

enum JoiningFlags : std::uint32_t { HasClip = 1, HasArea = 2, Overruns = 4 };

/// What is blurred behind a graphic must be all that comes before it, so that it joins no earlier batch and none after it
/// joins one before it.
bool ReadsBehind(const Material& material) {
    return material.Shader() && material.Shader()->ReadsBehind;
}

/// Up to how many world graphics are sorted without the last frame's order.
constexpr std::size_t FewWorldGraphics = 16;

/// The bits of a world rank that hold the graphic's place among the world's graphics.
constexpr std::uint32_t PlaceBits = 0x7FFF'FFFFU;

/// A world graphic's rank in the order of drawing, as `DrawList` keeps it.
unsigned __int128 RankInWorld(bool isTranslucent, int sortingOrder, int queue, float distance, std::size_t place) {
    // Each part as an unsigned number in the order of its values: a signed one with its sign bit turned over, a distance
    // with its other bits turned over too when it is negative, and as 0 when it is -0, which sorts as 0 does. The place
    // takes 31 bits, for far more graphics than a world holds.
    const auto ordered = [](std::int32_t value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000U; };
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(distance == 0 ? 0.0f : distance);
    const std::uint32_t byDistance = (bits & 0x8000'0000U) != 0 ? ~bits : bits | 0x8000'0000U;
    unsigned __int128 rank = isTranslucent ? 1 : 0;
    rank = (rank << 32) | ordered(sortingOrder);
    rank = (rank << 32) | ordered(queue);
    rank = (rank << 32) | byDistance;
    return (rank << 31) | (place & PlaceBits);
}

/// The place among the world's graphics that a rank was given.
std::uint32_t PlaceInWorld(unsigned __int128 rank) {
    return static_cast<std::uint32_t>(rank & PlaceBits);
}

/// Sorts ranks that are nearly in order by moving each back past the greater ones before it; once that has moved more
/// ranks than there are, as when the order has changed throughout, by a full sort of them all.
template <typename Ranked>
void SortNearlyInOrder(std::vector<Ranked>& ranks) {
    std::size_t moves = 0;
    for (auto next = ranks.begin(); next != ranks.end(); ++next) {
        const Ranked taken = *next;
        auto to = next;
        for (; to != ranks.begin() && taken.first < std::prev(to)->first; --to) {
            *to = *std::prev(to);
            ++moves;
        }
        *to = taken;
        if (moves > ranks.size()) [[unlikely]] {
            std::ranges::sort(ranks, {}, &Ranked::first);
            return;
        }
    }
}

/// Keeps what a frame's walk found as the last frame's, and gives the walk that begins an empty list with room for as many
/// as the last one had room for. The two lists take turns, so a frame that finds more than any before it, as a popup's
/// first does, grows the one, moving all that it holds each time that it outgrows its room, and the frame after it would
/// move them all again in the other.
template <typename Found>
void KeepAsLast(std::vector<Found>& current, std::vector<Found>& last) {
    std::swap(current, last);
    current.clear();
    if (current.capacity() < last.capacity()) {
        current.reserve(last.capacity());
    }
}

/// Calls `add` with each section's texture and the range of the mesh's indices that it draws, beginning with `first`.
template <typename Add>
void ForEachSection(const Mesh& mesh, Texture* first, const Add& add) {
    Texture* texture = first;
    std::size_t start = 0;
    for (const Mesh::Section& section : mesh.Sections) {
        const std::size_t end = std::clamp(section.FirstIndex, start, mesh.Indices.size());
        add(texture, start, end);
        texture = section.Texture.Get();
        start = end;
    }
    add(texture, start, mesh.Indices.size());
}

} // namespace

DrawList::Joining::Joining(std::uint64_t materialVersion, const Texture* texture, const std::optional<Rect>& clip,
                           const std::optional<Rect>& area, bool overrun, std::size_t pass)
    : MaterialVersion(materialVersion),
      MainTexture(texture),
      Clip(clip.value_or(Rect{})),
      Area(area.value_or(Rect{})),
      Pass(static_cast<std::uint32_t>(pass)),
      Flags((clip ? HasClip : 0U) | (area ? HasArea : 0U) | (overrun ? Overruns : 0U)) {}

bool DrawList::Joining::operator==(const Joining& other) const {
    // The draw list asks it of every run in every frame.
    static_assert(sizeof(Joining) == 2 * sizeof(std::uint64_t) + 2 * sizeof(Rect) + 2 * sizeof(std::uint32_t),
                  "Compared bit for bit, it has no room between its members");
    return SameBits(*this, other);
}

bool DrawList::Joining::DiffersInAreaOrLookAlone(const Joining& other) const {
    Joining same = *this;
    same.MaterialVersion = other.MaterialVersion;
    same.MainTexture = other.MainTexture;
    same.Clip = other.Clip;
    same.Area = other.Area;
    same.Flags = (Flags & HasArea) | (other.Flags & ~std::uint32_t{HasArea});
    return same == other && !(other == *this);
}

bool DrawList::Joining::AreaDiffers(const Joining& other) const {
    return (Flags & other.Flags & HasArea) != 0 && !SameBits(Area, other.Area);
}

bool DrawList::Joining::LookDiffers(const Joining& other) const {
    Joining same = other;
    same.Area = Area;
    return !(same == *this);
}

std::optional<Rect> DrawList::Joining::ClipIfAny() const {
    return (Flags & HasClip) != 0 ? std::optional(Clip) : std::nullopt;
}

bool DrawList::Joining::UvsOverrun() const {
    return (Flags & Overruns) != 0;
}

bool DrawList::Run::HoldsAsMuch(const Run& other) const {
    return Filling == other.Filling && FirstIndex == other.FirstIndex && IndexCount == other.IndexCount &&
           FirstVertex == other.FirstVertex;
}

DrawList::DrawList() : vertexColored(Make<Material>(nullptr)), id(NextListId()) {
    geometry.Vertices.reserve(VerticesAtStart);
    geometry.Indices.reserve(IndicesAtStart);
}

void DrawList::Build(const Camera* only) {
    Clear();
    room.BeginFrame();
    written[++builds % written.size()] = {};
    materialsAtStart = Material::LastVersion();
    // No material that a canvas draws with changed since the last build began: each mesh that the last walks met draws with
    // the material that it did, as it was, for a mesh drawn with another has touched its object.
    const std::uint64_t watched = Material::WatchedChanges();
    materialsAsLast = watched == std::exchange(watchedAtStart, watched);
    // What the last frame's walks found is kept beside the memory of this frame's.
    lastEra = std::exchange(era, SceneObject::BeginTouches());
    KeepAsLast(visits, lastVisits);
    KeepAsLast(seen, lastSeen);
    KeepAsLast(kept, lastKept);
    KeepAsLast(canvasAreas, lastCanvasAreas);
    if (!materialsAsLast) {
        looksAsLast.assign(lastSeen.size(), 0);
    }
    cursor = {};

    stage = Stage::Survey(std::move(stage));
    for (const Camera* camera : stage.Cameras) {
        if (only && camera != only) {
            continue;
        }

        AddWorld(*camera, stage.WorldGraphics);
        for (const Canvas* canvas : stage.RootCanvases) {
            if (canvas->Camera() == camera) {
                AddCanvas(*canvas);
            }
        }
    }
    EndPass();
    // The runs of a pass that this frame left out no longer say what their batches hold.
    for (std::size_t pass = passes.size(); pass < passesKept.size(); ++pass) {
        passesKept[pass].Runs.clear();
    }
    GatherIndices();
    geometry.Vertices.resize(room.EndFrame());
    // Those of passes that this frame left out let go of their materials and textures.
    for (std::size_t pass = passes.size(); pass < lastBatches.size(); ++pass) {
        lastBatches[pass].clear();
    }
}

void DrawList::Clear() {
    if (lastBatches.size() < passes.size()) {
        lastBatches.resize(passes.size());
    }
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        lastBatches[pass] = std::move(passes[pass].Batches);
    }
    passes.clear();
    geometry.Sections.clear();
    batchCount = 0;
    runCount = 0;
    meshesRebuilt = 0;
    meshesMoved = 0;
    runsSearched = 0;
    objectsWalked = 0;
    meshesAsked = 0;
    stepsTaken = false;
}

std::optional<DrawList::Written> DrawList::WrittenSince(const Built& since) const {
    if (since.List != id || since.Build > builds || builds - since.Build >= written.size()) {
        return std::nullopt;
    }
    Written all;
    for (std::uint64_t build = since.Build + 1; build <= builds; ++build) {
        const Written& of = written[build % written.size()];
        all = {Around(all.Vertices, of.Vertices), Around(all.Indices, of.Indices)};
    }
    return all;
}

int DrawList::DrawCalls() const {
    std::size_t count = 0;
    for (const Pass& pass : passes) {
        count += pass.Batches.size();
    }
    return static_cast<int>(count);
}

std::size_t DrawList::BatchesKept() const {
    std::size_t count = 0;
    for (const PassKept& pass : passesKept) {
        count += pass.Batches.size();
    }
    return count;
}

std::uint64_t DrawList::Hash() const {
    // The last step's fingerprint takes in all the steps, so that no vertex is hashed twice in a frame.
    const std::vector<std::uint64_t>& all = Steps();
    return all.empty() ? Fingerprint().Value() : all.back();
}

const std::vector<std::uint64_t>& DrawList::Steps() const {
    TakeSteps();
    return steps;
}

const std::vector<std::uint64_t>& DrawList::Looks() const {
    TakeSteps();
    return looks;
}

void DrawList::TakeSteps() const {
    if (stepsTaken) {
        return;
    }
    stepsTaken = true;
    steps.clear();
    looks.clear();
    // A batch whose vertices nothing has written since they were last read is not read again: a frame in which a few
    // things move writes the vertices and indices of those alone.
    const std::optional<Written> writtenSince = WrittenSince(contentsRead);
    contentsRead = LastBuilt();
    std::size_t place = 0;
    Fingerprint sofar;
    const auto addStep = [&](const Fingerprint& look) {
        looks.push_back(look.Value());
        steps.push_back(sofar.Add(looks.back()).Value());
    };
    for (const Pass& pass : passes) {
        Fingerprint ofPass;
        AddLook(ofPass, pass);
        // Only a pass that draws clears the depth.
        addStep(Fingerprint(ofPass).Add(pass.Batches.empty()));
        for (const Batch& batch : pass.Batches) {
            // Where a batch lands depends on its pass's camera.
            Fingerprint look = ofPass;
            AddLook(look, batch);
            look.Add(batch.IndexCount).Add(ContentOf(batch, place++, writtenSince));
            addStep(look);
        }
    }
    contents.resize(place);
}

std::uint64_t DrawList::ContentOf(const Batch& batch, std::size_t place, const std::optional<Written>& writtenSince) const {
    const VertexRoom::Span indexed = Between(batch.FirstIndex, batch.FirstIndex + batch.IndexCount);
    if (place < contents.size()) {
        const Content& last = contents[place];
        if (writtenSince && last.FirstIndex == batch.FirstIndex && last.IndexCount == batch.IndexCount &&
            indexed.End() <= geometry.Indices.size() && last.Reached.End() <= geometry.Vertices.size() &&
            !Overlap(writtenSince->Indices, indexed) && !Overlap(writtenSince->Vertices, last.Reached)) {
            return last.Fingerprint;
        }
    } else {
        contents.resize(place + 1);
    }

    Fingerprint content;
    std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t greatest = 0;
    for (const std::uint32_t index : std::span(geometry.Indices).subspan(batch.FirstIndex, batch.IndexCount)) {
        content.Add(geometry.Vertices[index]);
        least = std::min(least, index);
        greatest = std::max(greatest, index);
    }
    contents[place] = {.FirstIndex = batch.FirstIndex,
                       .IndexCount = batch.IndexCount,
                       .Reached = batch.IndexCount == 0 ? VertexRoom::Span{} : Between(least, std::size_t{greatest} + 1),
                       .Fingerprint = content.Value()};
    return contents[place].Fingerprint;
}

void DrawList::AddLook(Fingerprint& fingerprint, const Pass& pass) {
    // Optional values are added in parts: their padding holds no defined bits.
    fingerprint.Add(pass.Space).Add(pass.ViewProjection).Add(pass.ClearColor.has_value()).Add(pass.ClearColor.value_or(Color{}));
}

void DrawList::AddLook(Fingerprint& fingerprint, const Batch& batch) {
    batch.Material->AddTo(fingerprint);
    const Texture* const texture = batch.MainTexture.Get();
    fingerprint.Add(texture ? texture->Id() : 0).Add(texture ? texture->Changes() : 0);
    fingerprint.Add(batch.Clip.has_value()).Add(batch.Clip.value_or(Rect{})).Add(batch.UvsOverrun);
}

bool DrawList::ShowsTime() const {
    return std::ranges::any_of(passes, [](const Pass& pass) {
        return std::ranges::any_of(pass.Batches, [](const Batch& batch) { return batch.Material->ShowsTime(); });
    });
}

void DrawList::AddPass(DrawSpace space, const Matrix4x4& viewProjection, std::optional<Color> clearColor) {
    EndPass();
    movedAreas.clear();
    restyled.clear();
    std::vector<Batch> batches;
    if (passes.size() < lastBatches.size()) {
        batches = std::move(lastBatches[passes.size()]);
    }
    passes.push_back({space, viewProjection, clearColor, std::move(batches)});
    if (passesKept.size() < passes.size()) {
        passesKept.resize(passes.size());
    }
    PassKept& last = passesKept[passes.size() - 1];
    gathered = std::move(last.Batches);
    lastBatchesEnd = last.BatchCount;
    runs = std::move(last.Runs);
    batchCount = 0;
    runCount = 0;
    joinsKept = true;
    laterLookBack.reset();
}

void DrawList::EndPass() {
    if (passes.empty()) {
        return;
    }
    // What the last frame left beyond this one's runs no longer says what the buffers hold, and its batches beyond this
    // one's let go of their materials and textures.
    runs.resize(runCount);
    if (std::vector<Batch>& batches = passes.back().Batches; batches.size() > batchCount) {
        batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(batchCount), batches.end());
    }
    PassKept& into = passesKept[passes.size() - 1];
    into.Batches = std::move(gathered);
    into.BatchCount = batchCount;
    into.Runs = std::move(runs);
}

void DrawList::AddWorld(const Camera& camera, const std::vector<Graphic*>& graphics) {
    AddPass(DrawSpace::World, camera.Projection() * camera.View(), camera.ClearColor);

    // Opaque before translucent; the opaque from near to far, so that what they hide is not shaded, and the translucent from
    // far to near, so that they blend over each other.
    ranked.clear();
    worldRooms.clear();
    const Vector3 eye = camera.Transform().WorldPosition();
    for (Graphic* graphic : graphics) {
        if (!camera.Sees(graphic->Owner().Layer())) {
            continue;
        }

        graphic->PrepareFor(camera);
        if (Prepare(*graphic)) {
            const int queue = MaterialOf(*graphic)->RenderQueue();
            const Matrix4x4 toWorld = graphic->MeshToWorld();
            graphic->PlaceAt(toWorld);
            const Vector3 center(toWorld * Vector4(graphic->MeshBounds().Center, 1));
            const float distance = glm::distance(center, eye);
            const bool isTranslucent = queue > RenderQueues::LastOpaque;
            ranked.emplace_back(
                RankInWorld(isTranslucent, graphic->SortingOrder(), queue, isTranslucent ? -distance : distance, ranked.size()),
                graphic);
            // Its room in the buffer is taken in the order of the world's graphics, which stays the same from frame to
            // frame, rather than in the order of drawing, which changes whenever two of them change places: the meshes,
            // and the canvases' after them, then find their rooms in the order that they left them.
            worldRooms.push_back(PlaceVertices(*graphic, graphic->PlacedVertices()));
        }
    }

    // The place among the graphics breaks ties, so this is the order a stable sort would give, without its buffer. From
    // frame to frame only a few graphics change places, as the camera or the ball moves, so a world of many graphics is
    // sorted from the last frame's order of this pass while it holds as many as then; a few sort as fast as they are put
    // in that order.
    const std::size_t pass = passes.size() - 1;
    if (worldOrders.size() <= pass) {
        worldOrders.resize(pass + 1);
    }
    std::vector<std::uint32_t>& worldOrder = worldOrders[pass];
    if (worldOrder.size() == ranked.size()) {
        rankedAsLast.clear();
        for (const std::uint32_t place : worldOrder) {
            rankedAsLast.push_back(ranked[place]);
        }
        std::swap(ranked, rankedAsLast);
        SortNearlyInOrder(ranked);
    } else {
        std::ranges::sort(ranked, {}, &std::pair<WorldRank, Graphic*>::first);
    }
    worldOrder.clear();
    const bool keepsOrder = ranked.size() > FewWorldGraphics;
    for (const auto& [rank, graphic] : ranked) {
        if (keepsOrder) {
            worldOrder.push_back(PlaceInWorld(rank));
        }
        AddWorldMesh(*graphic, worldRooms[PlaceInWorld(rank)]);
    }
}

void DrawList::AddWorldMesh(Graphic& graphic, std::size_t firstVertex) {
    const Ref<Material>& material = MaterialOf(graphic);
    const bool overrun = graphic.UvsOverrun();
    const Mesh& mesh = graphic.CurrentMesh();
    const std::span<const std::uint32_t> indices(mesh.Indices);
    const auto add = [&](Texture* texture, std::size_t start, std::size_t end) {
        AddWorldIndices(indices.subspan(start, end - start), material, texture,
                        {.Joins = {material->Version(), texture, std::nullopt, std::nullopt, overrun, passes.size() - 1},
                         .Filling = graphic.Filling(),
                         .FirstIndex = start,
                         .IndexCount = end - start,
                         .FirstVertex = firstVertex});
    };
    ForEachSection(mesh, material->MainTexture(), add);
}

void DrawList::AddCanvas(const Canvas& canvas) {
    const Camera& camera = *canvas.Camera();
    const Matrix4x4 flatten = glm::scale(Matrix4x4(1), Vector3(1, 1, 0));
    AddPass(DrawSpace::Canvas, flatten * camera.Projection() * camera.View(), std::nullopt);

    canvasArea = canvas.Transform().Rectangle().Transformed(canvas.Transform().LocalToWorld());
    const std::size_t pass = passes.size() - 1;
    canvasAsLast = pass < lastCanvasAreas.size() && SameBits(lastCanvasAreas[pass], canvasArea);
    canvasAreas.resize(pass + 1);
    canvasAreas[pass] = canvasArea;
    AddCanvasTree(canvas.Owner(), std::nullopt);
}

void DrawList::AddCanvasTree(const SceneObject& object, const std::optional<Rect>& clipAbove) {
    const Visit* const last = LastVisitOf(object);
    const Canvas* const canvas = object.HoldsCanvas() ? CanvasOn(object) : nullptr;
    if (!object.IsActiveInHierarchy() || (canvas && !canvas->IsRunning())) {
        // What the last frame found below one now hidden is passed over, so that the objects after it find theirs.
        if (last) {
            cursor = {cursor.Visit + last->Visits, cursor.Mesh + last->Meshes, cursor.Run + last->Runs};
        }
        return;
    }
    if (last && TakeAsLastVisit(*last, clipAbove)) {
        return;
    }

    ++objectsWalked;
    const std::size_t visit = visits.size();
    const std::size_t firstSeen = seen.size();
    const std::size_t firstKept = kept.size();
    visits.push_back({.Object = &object,
                      .Clip = clipAbove.value_or(Rect{}),
                      .HasClip = clipAbove.has_value(),
                      .Pass = static_cast<std::uint32_t>(passes.size() - 1)});
    // Its own meshes are walked again; its children may yet be taken as they were.
    Cursor afterLast = cursor;
    if (last) {
        afterLast = {cursor.Visit + last->Visits, cursor.Mesh + last->Meshes, cursor.Run + last->Runs};
        cursor = {cursor.Visit + 1, cursor.Mesh + last->OwnMeshes, cursor.Run + last->OwnRuns};
    }

    std::optional<Rect> clip = clipAbove;
    if (object.Clips()) {
        clip =
            object.Transform().Rectangle().Transformed(object.Transform().LocalToWorld()).Intersection(clip.value_or(canvasArea));
    }

    // By index, because filling a mesh may add to the tree.
    for (std::size_t i = 0; i < object.GraphicCount(); ++i) {
        if (Graphic& graphic = object.GraphicAt(i); graphic.IsRunning()) {
            AddCanvasGraphic(graphic, graphic.IsClippable() ? clip : std::nullopt);
        }
    }
    visits[visit].OwnMeshes = static_cast<std::uint32_t>(seen.size() - firstSeen);
    visits[visit].OwnRuns = static_cast<std::uint32_t>(kept.size() - firstKept);
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        AddCanvasTree(*object.Children()[i], clip);
    }
    visits[visit].Visits = static_cast<std::uint32_t>(visits.size() - visit);
    visits[visit].Meshes = static_cast<std::uint32_t>(seen.size() - firstSeen);
    visits[visit].Runs = static_cast<std::uint32_t>(kept.size() - firstKept);
    // Whatever the last frame found below it that this one did not meet is passed over.
    if (last) {
        cursor = afterLast;
    }
}

const DrawList::Visit* DrawList::LastVisitOf(const SceneObject& object) const {
    return cursor.Visit < lastVisits.size() && lastVisits[cursor.Visit].Object == &object ? &lastVisits[cursor.Visit] : nullptr;
}

bool DrawList::TakeAsLastVisit(const Visit& last, const std::optional<Rect>& clip) {
    // A new object at the address of one of the last frame's has been touched since. A mesh's material is no part of the
    // tree, so each is asked whether it is the one that it was, as it was, once any material has changed.
    if (!canvasAsLast || !last.Object->IsUntouchedSince(lastEra) || last.Pass != passes.size() - 1 ||
        last.HasClip != clip.has_value() || (clip && !SameBits(last.Clip, *clip))) {
        return false;
    }
    if (!LookAsLast(cursor.Mesh, last.Meshes)) {
        return false;
    }

    const std::span<const Visit> below = std::span(lastVisits).subspan(cursor.Visit, last.Visits);
    if (below.size() > VisitsCopiedOneByOne) {
        visits.insert(visits.end(), below.begin(), below.end());
    } else {
        for (const Visit& visit : below) {
            visits.push_back(visit);
        }
    }
    std::size_t run = cursor.Run;
    // While the joins are kept with no area moved and no batch restyled in the pass so far, a run in the place that it had
    // in the last frame joins as it did wherever its indices lie as they did: that is asked once for the part, and of each
    // run only where it lies, until one does not lie as it did.
    bool laidAsLast = joinsKept && restyled.empty() && movedAreas.empty() && Material::LastVersion() == materialsAtStart &&
                      runCount + last.Runs <= runs.size();
    for (const Seen& mesh : std::span(lastSeen).subspan(cursor.Mesh, last.Meshes)) {
        seen.push_back(mesh);
        if (!mesh.IsDrawn) {
            continue;
        }
        // The same vertices, in the same room unless the buffer is packed anew.
        Graphic& graphic = *mesh.Graphic;
        const VertexRoom::Taken slot = room.Take(&graphic, mesh.Placement, mesh.Look, mesh.Vertices);
        if (!slot.Held) {
            WriteVertices(slot.First, graphic.PlacedVertices(), slot.LooksHeld);
        }
        const auto materialOf = [this, &graphic]() -> const Ref<Material>& { return MaterialOf(graphic); };
        for (const std::size_t end = run + mesh.Runs; run < end; ++run) {
            Kept& again = kept.emplace_back(lastKept[run]);
            again.Added.FirstVertex = slot.First;
            const std::size_t place = runCount;
            laidAsLast =
                laidAsLast && again.Place == place && TakeWhereItLay(runs[place], again.Added, materialOf, again.MainTexture);
            if (!laidAsLast) {
                // In the place that it had in the last frame, the run there is this one, as it was: what `AddIndices`
                // would first find out. Only a run that is not has its indices read.
                const Ref<Material>& material = materialOf();
                Run* const inPlace = again.Place == place && joinsKept && place < runs.size() ? &runs[place] : nullptr;
                if (!inPlace || !RestyledAgree(*inPlace, material, again.MainTexture, again.Added.Joins) ||
                    !TakeAsLast(*inPlace, again.Added, material, again.MainTexture)) {
                    const std::span<const std::uint32_t> indices(graphic.CurrentMesh().Indices);
                    AddIndices(indices.subspan(again.Added.FirstIndex, again.Added.IndexCount), material, again.MainTexture,
                               again.Added);
                }
            }
            again.Place = place;
        }
    }
    cursor = {cursor.Visit + last.Visits, cursor.Mesh + last.Meshes, cursor.Run + last.Runs};
    return true;
}

bool DrawList::LookAsLast(std::size_t first, std::size_t count) {
    // A mesh that is to be filled anew, or drawn with another material, has touched its object.
    if (materialsAsLast) {
        return true;
    }
    for (std::size_t i = first; i < first + count; ++i) {
        std::uint8_t& looks = looksAsLast[i];
        if (looks == 0) {
            ++meshesAsked;
            const Seen& mesh = lastSeen[i];
            const Material& material = *MaterialOf(*mesh.Graphic);
            const bool same =
                &material == mesh.Material && material.Version() == mesh.MaterialVersion && !mesh.Graphic->MeshIsStale();
            looks = same ? 1 : 2;
        }
        if (looks != 1) {
            return false;
        }
    }
    return true;
}

void DrawList::AddCanvasGraphic(Graphic& graphic, const std::optional<Rect>& clip) {
    if (!Prepare(graphic)) {
        // One that its material leaves out comes into sight by a change to the material, which touches no object.
        if (const Mesh& mesh = graphic.CurrentMesh(); !mesh.Indices.empty()) {
            Material& material = *MaterialOf(graphic);
            material.Watch();
            seen.push_back({.Graphic = &graphic, .Material = &material, .MaterialVersion = material.Version()});
        }
        return;
    }

    const Rect& covered = graphic.PlaceAt(graphic.MeshToWorld());
    if (const Rect shown = covered.Intersection(clip.value_or(canvasArea)); !shown.IsEmpty()) {
        AddMesh(graphic, clip, shown);
    }
}

bool DrawList::Prepare(Graphic& graphic) {
    meshesRebuilt += graphic.MeshIsStale() ? 1 : 0;
    if (graphic.CurrentMesh().Indices.empty()) {
        return false;
    }

    if (!graphic.DrawMaterial() && !vertexColored->Shader()) {
        vertexColored->SetShader(Shader::Find("VertexColored_MultFAlpha"));
    }
    return !MaterialOf(graphic)->IsInvisible();
}

const Ref<Material>& DrawList::MaterialOf(const Graphic& graphic) const {
    return graphic.DrawMaterial() ? graphic.DrawMaterial() : vertexColored;
}

void DrawList::AddMesh(Graphic& graphic, const std::optional<Rect>& clip, const std::optional<Rect>& area) {
    const Mesh& mesh = graphic.CurrentMesh();
    const Graphic::Placed placed = graphic.PlacedVertices();
    const std::size_t firstVertex = PlaceVertices(graphic, placed);

    const Ref<Material>& material = MaterialOf(graphic);
    // Before its version is taken, so that any later change is counted.
    material->Watch();
    const std::span<const std::uint32_t> indices(mesh.Indices);
    const std::size_t firstKept = kept.size();
    const auto add = [&](Texture* texture, std::size_t start, std::size_t end) {
        const Run added{.Joins = {material->Version(), texture, clip, area, false, passes.size() - 1},
                        .Filling = graphic.Filling(),
                        .FirstIndex = start,
                        .IndexCount = end - start,
                        .FirstVertex = firstVertex};
        const std::size_t place = runCount;
        AddIndices(indices.subspan(start, end - start), material, texture, added, placedNew);
        if (runCount != place) {
            kept.push_back({added, texture, place});
        }
    };
    ForEachSection(mesh, material->MainTexture(), add);
    seen.push_back({.Graphic = &graphic,
                    .Material = material.Get(),
                    .MaterialVersion = material->Version(),
                    .Placement = placed.Placement,
                    .Look = placed.Look,
                    .Vertices = static_cast<std::uint32_t>(placed.Vertices.size()),
                    .Runs = static_cast<std::uint32_t>(kept.size() - firstKept),
                    .IsDrawn = true});
}

std::size_t DrawList::PlaceVertices(const Graphic& graphic, const Graphic::Placed& placed) {
    meshesMoved += placed.WereMoved ? 1 : 0;
    const VertexRoom::Taken taken = room.Take(&graphic, placed.Placement, placed.Look, placed.Vertices.size());
    if (!taken.Held) {
        WriteVertices(taken.First, placed, taken.LooksHeld);
    }
    placedNew = taken.IsNew;
    return taken.First;
}

void DrawList::WriteVertices(std::size_t first, const Graphic::Placed& placed, bool positionsAlone) {
    const std::span<const Vertex> vertices = placed.Vertices;
    const std::span<const Vector3> positions = placed.Positions;
    // Each vertex is the mesh's with its moved position, all copied as one block, which a scrolled list, moving thousands of
    // vertices a frame, needs; those beyond the buffer's end are made first. A mesh that only moved, as those under a
    // swelling card do, finds the rest of its vertices as they were.
    std::vector<Vertex>& buffer = geometry.Vertices;
    if (buffer.size() < first + vertices.size()) {
        buffer.resize(first + vertices.size());
    }
    Vertex* const to = buffer.data() + first;
    VertexRoom::Span& wrote = written[builds % written.size()].Vertices;
    wrote = Around(wrote, Between(first, first + vertices.size()));
    if (!positionsAlone) {
        CopyVertices(vertices, to);
    }
    // As bytes, which moves each in two words rather than three floats.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        std::memcpy(static_cast<void*>(&to[i].Position), &positions[i], sizeof(Vector3));
    }
}

void DrawList::AddIndices(std::span<const std::uint32_t> indices, const Ref<Material>& material, Texture* texture,
                          const Run& added, bool isNew) {
    if (indices.empty() || (isNew && InsertRun(indices, material, texture, added))) [[unlikely]] {
        return;
    }

    Run* const last = runCount < runs.size() ? &runs[runCount] : nullptr;
    joinsKept = joinsKept && last;
    const bool joinsAsLast = joinsKept && last->Joins == added.Joins;
    const bool isLikeLast = joinsAsLast && RestyledAgree(*last, material, texture, added.Joins);
    if (isLikeLast && TakeAsLast(*last, added, material, texture)) {
        return;
    }
    // A run that moves as it changes its look is followed as one that only moves and one that only changes its look are.
    const bool movedOrRestyled = joinsKept && !joinsAsLast && last->Joins.DiffersInAreaOrLookAlone(added.Joins);
    const bool areaMoved = movedOrRestyled && last->Joins.AreaDiffers(added.Joins);
    const bool lookChanged = movedOrRestyled && last->Joins.LookDiffers(added.Joins);
    const std::size_t batch = joinsKept ? ChooseBatch(*last, isLikeLast, joinsAsLast || movedOrRestyled, added, material, texture)
                                        : SearchBatch(added, material, texture);
    if (batch == batchCount) {
        // Beginning the batch that it began in the last frame, with another look, it leaves the others' joins as they were
        // but where they meet this batch; its material must not begin or end blurring what is behind it.
        if (lookChanged && joinsKept) {
            const bool wasBarrier = gathered[batch].IsBarrier;
            joinsKept = restyled.size() < RestyledKept && wasBarrier == ReadsBehind(*material);
            restyled.push_back(batch);
        }
        OpenBatch(material, texture, added.Joins);
    }

    Gathered& into = gathered[batch];
    const bool hasArea = (added.Joins.Flags & HasArea) != 0;
    // The batch's areas then differ from the last frame's only where the run was and is, unless they grow together.
    if (areaMoved && joinsKept && into.Areas.size() + 1 < AreasKept && movedAreas.size() < MovedAreasKept) {
        AddMoved(last->Joins.Area, batch);
        AddMoved(added.Joins.Area, batch);
    } else if (areaMoved) {
        joinsKept = false;
    }

    // Each frame fills a batch's indices from the start, so that those that the same run put in the same place in the last
    // frame are still there.
    const std::size_t start = std::exchange(into.IndexCount, into.IndexCount + indices.size());
    const bool isInPlace = last && last->Batch == batch && last->Start == start && last->HoldsAsMuch(added);
    if (!isInPlace) {
        WriteIndices(into, start, indices, added.FirstVertex);
    }
    if (!isInPlace || !isLikeLast) {
        Run& run = last ? *last : runs.emplace_back();
        run = added;
        run.Start = start;
        run.Batch = batch;
    }
    ++runCount;

    if (hasArea) {
        AddArea(into, added.Joins.Area);
    }
}

void DrawList::AddWorldIndices(std::span<const std::uint32_t> indices, const Ref<Material>& material, Texture* texture,
                               const Run& added) {
    if (indices.empty()) [[unlikely]] {
        return;
    }
    // The search for a batch to join, which in the world looks at the last one alone.
    const std::vector<Batch>& batches = passes.back().Batches;
    if (batchCount == 0 || ReadsBehind(*material) ||
        !Takes(batches[batchCount - 1], *material, texture, std::nullopt, added.Joins.UvsOverrun())) {
        OpenBatch(material, texture, added.Joins);
    }
    const std::size_t batch = batchCount - 1;
    Gathered& into = gathered[batch];
    const std::size_t start = std::exchange(into.IndexCount, into.IndexCount + indices.size());
    Run* const last = runCount < runs.size() ? &runs[runCount] : nullptr;
    if (!last || last->Batch != batch || last->Start != start || !last->HoldsAsMuch(added)) {
        WriteIndices(into, start, indices, added.FirstVertex);
        Run& run = last ? *last : runs.emplace_back();
        run = added;
        run.Start = start;
        run.Batch = batch;
    }
    ++runCount;
}

void DrawList::WriteIndices(Gathered& into, std::size_t start, std::span<const std::uint32_t> indices,
                            std::uint64_t firstVertex) {
    // The vector only grows, so that a frame like the last writes over the indices in place rather than first zeroing them.
    if (into.Indices.size() < into.IndexCount) {
        into.Indices.resize(into.IndexCount);
    }
    std::ranges::transform(indices, into.Indices.begin() + static_cast<std::ptrdiff_t>(start),
                           [firstVertex](std::uint32_t index) { return static_cast<std::uint32_t>(firstVertex) + index; });
    into.IsRewritten = true;
}

bool DrawList::InsertRun(std::span<const std::uint32_t> indices, const Ref<Material>& material, Texture* texture,
                         const Run& added) {
    // A picture that comes into sight, as one that slides in over the edge of the canvas, is drawn between the runs that
    // the last frame had, which then still join as they did, one place on. On a canvas alone, where order is kept by areas.
    const bool hasArea = (added.Joins.Flags & HasArea) != 0;
    if (!joinsKept || runCount >= runs.size() || !hasArea || ReadsBehind(*material) || movedAreas.size() >= MovedAreasKept ||
        Material::LastVersion() != materialsAtStart) {
        return false;
    }
    const std::size_t batch = SearchBatch(added, material, texture);
    const bool opens = batch == batchCount;
    if (opens && !laterLookBack) {
        laterLookBack = LaterLookBack();
    }
    // The batches after one that it begins are one further from the earlier ones that the runs after it join, and those
    // that it joins keep its area apart among theirs, which shifts those after it towards the one grown around the rest.
    if (opens ? restyled.size() >= RestyledKept || *laterLookBack >= LookBack : gathered[batch].RunsAsLast >= AreasKept) {
        return false;
    }

    if (opens) {
        // The last frame's batches from here on are one place on, with their indices, as are the runs that joined them.
        if (batchCount < lastBatchesEnd) {
            MakeRoomForBatch();
            for (Run& later : std::span(runs).subspan(runCount)) {
                later.Batch += later.Batch >= batchCount ? 1 : 0;
            }
        }
        restyled.push_back(batch);
        OpenBatch(material, texture, added.Joins);
        ++*laterLookBack;
    }
    AddMoved(added.Joins.Area, batch);

    Gathered& into = gathered[batch];
    // None of the last frame's runs joins a batch that it begins.
    into.RunsAsLast = opens ? 1 : into.RunsAsLast + 1;
    const std::size_t start = std::exchange(into.IndexCount, into.IndexCount + indices.size());
    WriteIndices(into, start, indices, added.FirstVertex);
    Run& run = *runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(runCount), added);
    run.Start = start;
    run.Batch = batch;
    ++runCount;
    AddArea(into, added.Joins.Area);
    return true;
}

std::size_t DrawList::LaterLookBack() const {
    // The batches begun as each was added, in the numbering of the batches now: those that the current pass began so far,
    // and the last frame's that came after them.
    std::size_t begun = batchCount;
    std::size_t most = 0;
    for (const Run& later : std::span(runs).subspan(runCount)) {
        begun = std::max<std::size_t>(begun, later.Batch + 1);
        most = std::max<std::size_t>(most, begun - 1 - later.Batch);
    }
    return most;
}

void DrawList::MakeRoomForBatch() {
    // A spare batch, if there is one, takes the place, so that the batches kept for their memory do not grow with each
    // picture that comes into sight, nor do the spare ones move with the last frame's.
    const auto at = gathered.begin() + static_cast<std::ptrdiff_t>(batchCount);
    const auto end = gathered.begin() + static_cast<std::ptrdiff_t>(lastBatchesEnd);
    if (end == gathered.end()) {
        gathered.insert(at, Gathered{});
    } else {
        std::rotate(at, end, end + 1);
    }
    ++lastBatchesEnd;
}

void DrawList::AddMoved(const Rect& area, std::size_t batch) {
    const Vector2 max(area.x + area.width, area.y + area.height);
    movedMin = movedAreas.empty() ? area.Min() : glm::min(movedMin, area.Min());
    movedMax = movedAreas.empty() ? max : glm::max(movedMax, max);
    movedAreas.push_back({area, batch});
}

void DrawList::OpenBatch(const Ref<Material>& material, Texture* texture, const Joining& joins) {
    std::vector<Batch>& batches = passes.back().Batches;
    if (batchCount < batches.size()) {
        // The last frame's batch in this place, whose references, held, are to the very objects that it drew with: those
        // that are the same are kept as they are, rather than counted anew.
        Batch& again = batches[batchCount];
        if (!(again.Material == material)) {
            again.Material = material;
        }
        if (!(again.MainTexture == texture)) {
            again.MainTexture = Ref<Texture>(texture);
        }
        again.Clip = joins.ClipIfAny();
        again.UvsOverrun = joins.UvsOverrun();
    } else {
        batches.emplace_back(material, Ref<Texture>(texture), joins.ClipIfAny(), joins.UvsOverrun());
    }
    if (gathered.size() == batchCount) {
        gathered.emplace_back();
    }
    Gathered& fresh = gathered[batchCount++];
    fresh.IndexCount = 0;
    fresh.Areas.clear();
    fresh.IsBarrier = ReadsBehind(*material);
    fresh.IsRewritten = false;
    fresh.RunsAsLast = std::exchange(fresh.Runs, 0);
}

bool DrawList::TakeAsLast(const Run& last, const Run& added, const Ref<Material>& material, Texture* texture) {
    // All that `ChooseBatch` and the writing of the indices would find of a run like the last frame's, in an order in which
    // the cheapest tests come first; anything else takes the whole way. The run that began a batch in the last frame begins
    // it again.
    const bool hasArea = (added.Joins.Flags & HasArea) != 0;
    return Material::LastVersion() == materialsAtStart && !(hasArea && TouchesMoved(added.Joins.Area, FirstSearched(last))) &&
           TakeWhereItLay(last, added, [&material]() -> const Ref<Material>& { return material; }, texture);
}

template <typename MaterialOf>
bool DrawList::TakeWhereItLay(const Run& last, const Run& added, const MaterialOf& materialOf, Texture* texture) {
    if (last.Batch > batchCount || !last.HoldsAsMuch(added)) {
        return false;
    }
    const bool opens = last.Batch == batchCount;
    if (last.Start != (opens ? 0 : gathered[last.Batch].IndexCount)) {
        return false;
    }

    if (opens) {
        OpenBatch(materialOf(), texture, added.Joins);
    }
    Gathered& into = gathered[last.Batch];
    into.IndexCount += added.IndexCount;
    ++runCount;
    if ((added.Joins.Flags & HasArea) != 0) {
        AddArea(into, added.Joins.Area);
    }
    return true;
}

bool DrawList::TouchesMoved(const Rect& area, std::size_t firstSearched) const {
    // The corners are those that `Rect::Overlaps` works out, so that no moved area that it finds is left out. A batch that
    // the search does not reach, or that takes the run, is not asked what it covers.
    return !movedAreas.empty() && std::min(movedMax.x, area.x + area.width) > std::max(movedMin.x, area.x) &&
           std::min(movedMax.y, area.y + area.height) > std::max(movedMin.y, area.y) &&
           std::ranges::any_of(movedAreas,
                               [&](const Moved& moved) { return moved.Batch >= firstSearched && moved.Area.Overlaps(area); });
}

void DrawList::AddArea(Gathered& into, const Rect& area) {
    ++into.Runs;
    if (into.Areas.size() < AreasKept) {
        into.Areas.push_back(area);
    } else {
        into.Areas.back() = Around(into.Areas.back(), area);
    }
}

std::size_t DrawList::ChooseBatch(const Run& last, bool isLikeLast, bool mayKeep, const Run& added, const Ref<Material>& material,
                                  Texture* texture) {
    // The choice depends on the run and on the batches of its pass: their materials, textures and clips, and what their
    // runs cover.
    joinsKept = mayKeep && last.Batch <= batchCount && Material::LastVersion() == materialsAtStart;
    if (joinsKept && isLikeLast && ((added.Joins.Flags & HasArea) == 0 || !TouchesMoved(added.Joins.Area, FirstSearched(last)))) {
        return last.Batch;
    }

    const std::size_t chosen = SearchBatch(added, material, texture);
    joinsKept = joinsKept && chosen == last.Batch;
    return chosen;
}

bool DrawList::EachRestyledAgrees(const Run& last, const Ref<Material>& material, Texture* texture, const Joining& joins) const {
    // The search for a batch to join goes from the last batch back: in the last frame the batches after the one that the
    // run joined turned it away, and so did all those that it went through before it began one of its own.
    const std::vector<Batch>& batches = passes.back().Batches;
    if (ReadsBehind(*material)) {
        return true;
    }
    const bool began = last.Batch == batchCount;
    const std::optional<Rect> clip = joins.ClipIfAny();
    return std::ranges::all_of(restyled, [&](std::size_t batch) {
        return (!began && batch < last.Batch) ||
               Takes(batches[batch], *material, texture, clip, joins.UvsOverrun()) == (batch == last.Batch);
    });
}

std::size_t DrawList::SearchBatch(const Run& added, const Ref<Material>& material, Texture* texture) {
    ++runsSearched;
    const Batch* const joined =
        JoinableBatch(material, texture, added.Joins.ClipIfAny(), added.Joins.UvsOverrun(), added.Joins.Area);
    const std::vector<Batch>& batches = passes.back().Batches;
    return joined ? static_cast<std::size_t>(joined - batches.data()) : batchCount;
}

DrawList::Batch* DrawList::JoinableBatch(const Ref<Material>& material, Texture* texture, const std::optional<Rect>& clip,
                                         bool overrun, const Rect& area) {
    if (ReadsBehind(*material)) {
        return nullptr;
    }

    std::vector<Batch>& batches = passes.back().Batches;
    const auto covers = [&](const Gathered& batch) {
        return batch.IsBarrier || std::ranges::any_of(batch.Areas, [&](const Rect& drawn) { return drawn.Overlaps(area); });
    };
    for (std::size_t i = batchCount; i-- > 0;) {
        if (Takes(batches[i], *material, texture, clip, overrun)) {
            return &batches[i];
        }
        if (i + LookBack < batchCount || covers(gathered[i])) {
            return nullptr;
        }
    }
    return nullptr;
}

bool DrawList::Takes(const Batch& batch, const Material& material, const Texture* texture, const std::optional<Rect>& clip,
                     bool overrun) {
    return batch.MainTexture == texture && batch.Clip == clip && batch.UvsOverrun == overrun &&
           batch.Material->DrawsLike(material);
}

void DrawList::GatherIndices() {
    // A batch that holds the same indices as in the last frame, where they were then, finds them there still: the batches
    // before it end where they did, and none writes beyond its own.
    std::vector<std::uint32_t>& all = geometry.Indices;
    std::size_t count = 0;
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        const std::span<Gathered> ofPass(passesKept[pass].Batches);
        std::size_t next = 0;
        for (Batch& batch : passes[pass].Batches) {
            Gathered& indices = ofPass[next++];
            batch.FirstIndex = count;
            batch.IndexCount = indices.IndexCount;
            const bool isInPlace = !indices.IsRewritten && indices.GatheredAt == count &&
                                   indices.GatheredCount == indices.IndexCount && count + indices.IndexCount <= all.size();
            if (!isInPlace) {
                VertexRoom::Span& wrote = written[builds % written.size()].Indices;
                wrote = Around(wrote, Between(count, count + indices.IndexCount));
                const auto from = indices.Indices.begin();
                const std::size_t over = std::min(indices.IndexCount, all.size() - std::min(count, all.size()));
                std::copy(from, from + static_cast<std::ptrdiff_t>(over), all.begin() + static_cast<std::ptrdiff_t>(count));
                all.insert(all.end(), from + static_cast<std::ptrdiff_t>(over),
                           from + static_cast<std::ptrdiff_t>(indices.IndexCount));
            }
            indices.GatheredAt = count;
            indices.GatheredCount = indices.IndexCount;
            count += indices.IndexCount;
        }
    }
    all.resize(count);
}

} // namespace Quandrel::Engine

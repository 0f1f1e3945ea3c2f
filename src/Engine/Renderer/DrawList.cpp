#include "Engine/Renderer/DrawList.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>

namespace Quandrel::Engine {

namespace {

bool OverrunsTexture(const Mesh& mesh) {
    constexpr float Reach = 0.501f; // From the texture's middle, with room for rounding.
    return std::ranges::any_of(mesh.Vertices, [](const Vertex& vertex) {
        return std::abs(vertex.Uv.x - 0.5f) > Reach || std::abs(vertex.Uv.y - 0.5f) > Reach;
    });
}

} // namespace

DrawList::DrawList() : vertexColored(Make<Material>(nullptr)) {}

void DrawList::Build(const Camera* only) {
    Clear();

    const Stage stage = Stage::Survey();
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
}

void DrawList::Clear() {
    passes.clear();
    geometry.Clear();
    batchedIndices = 0;
    meshesRebuilt = 0;
}

int DrawList::DrawCalls() const {
    std::size_t count = 0;
    for (const Pass& pass : passes) {
        count += pass.Batches.size();
    }
    return static_cast<int>(count);
}

void DrawList::AddWorld(const Camera& camera, const std::vector<Graphic*>& graphics) {
    passes.push_back({DrawSpace::World, camera.Projection() * camera.View(), camera.ClearColor, {}});

    // Opaque before translucent; the translucent from far to near, so that they blend over each other.
    using Rank = std::tuple<bool, int, int, float>;
    std::vector<std::pair<Rank, Graphic*>> ranked;
    for (Graphic* graphic : graphics) {
        if (!camera.Sees(graphic->Owner().Layer())) {
            continue;
        }

        graphic->PrepareFor(camera);
        if (Prepare(*graphic)) {
            const int queue = MaterialOf(*graphic)->RenderQueue();
            const Vector3 center(graphic->MeshToWorld() * Vector4(graphic->MeshBounds().Center, 1));
            const float distance = glm::distance(center, camera.Transform().WorldPosition());
            const bool isTranslucent = queue > RenderQueues::LastOpaque;
            ranked.emplace_back(Rank(isTranslucent, graphic->SortingOrder(), queue, isTranslucent ? -distance : 0), graphic);
        }
    }

    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, Graphic*>::first);
    for (const auto& [rank, graphic] : ranked) {
        AddMesh(*graphic, graphic->MeshToWorld(), std::nullopt);
    }
}

void DrawList::AddCanvas(const Canvas& canvas) {
    const Camera& camera = *canvas.Camera();
    const Matrix4x4 flatten = glm::scale(Matrix4x4(1), Vector3(1, 1, 0));
    passes.push_back({DrawSpace::Canvas, flatten * camera.Projection() * camera.View(), std::nullopt, {}});

    canvasArea = canvas.Transform().Rectangle().Transformed(canvas.Transform().LocalToWorld());
    AddCanvasTree(canvas.Owner(), std::nullopt);
}

void DrawList::AddCanvasTree(const SceneObject& object, std::optional<Rect> clip) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (const Canvas* const canvas = CanvasOn(object); canvas && !canvas->IsRunning()) {
        return;
    }
    if (object.Clips()) {
        clip =
            object.Transform().Rectangle().Transformed(object.Transform().LocalToWorld()).Intersection(clip.value_or(canvasArea));
    }

    // By index, because filling a mesh may add to the tree.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Graphic* const graphic = object.Components()[i]->AsGraphic();
        if (graphic && graphic->IsRunning()) {
            AddCanvasGraphic(*graphic, graphic->IsClippable() ? clip : std::nullopt);
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        AddCanvasTree(*object.Children()[i], clip);
    }
}

void DrawList::AddCanvasGraphic(Graphic& graphic, const std::optional<Rect>& clip) {
    if (!Prepare(graphic)) {
        return;
    }

    const Matrix4x4 toWorld = graphic.MeshToWorld();
    const Bounds& bounds = graphic.MeshBounds();
    const Rect covered = Rect::Between(Vector2(bounds.Min()), Vector2(bounds.Max())).Transformed(toWorld);
    if (!covered.Intersection(clip.value_or(canvasArea)).IsEmpty()) {
        AddMesh(graphic, toWorld, clip);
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

void DrawList::AddMesh(Graphic& graphic, const Matrix4x4& toWorld, const std::optional<Rect>& clip) {
    const Mesh& mesh = graphic.CurrentMesh();
    const auto firstVertex = static_cast<std::uint32_t>(geometry.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) {
        geometry.Vertices.emplace_back(vertex).Position = Vector3(toWorld * Vector4(vertex.Position, 1));
    }
    for (const std::uint32_t index : mesh.Indices) {
        geometry.Indices.push_back(firstVertex + index);
    }

    const Ref<Material>& material = MaterialOf(graphic);
    const bool overrun = passes.back().Space == DrawSpace::World && OverrunsTexture(mesh);
    Texture* texture = material->MainTexture();
    std::size_t start = 0;
    for (const Mesh::Section& section : mesh.Sections) {
        const std::size_t end = std::clamp(section.FirstIndex, start, mesh.Indices.size());
        AddIndices(end - start, material, texture, clip, overrun);
        texture = section.Texture.Get();
        start = end;
    }
    AddIndices(mesh.Indices.size() - start, material, texture, clip, overrun);
}

void DrawList::AddIndices(std::size_t count, const Ref<Material>& material, Texture* texture, const std::optional<Rect>& clip,
                          bool overrun) {
    if (count == 0) {
        return;
    }

    std::vector<Batch>& batches = passes.back().Batches;
    const bool readsBehind = material->Shader() && material->Shader()->ReadsBehind;
    const auto continues = [&](const Batch& last) {
        return last.MainTexture == texture && last.Clip == clip && last.UvsOverrun == overrun &&
               last.Material->DrawsLike(*material);
    };
    if (batches.empty() || readsBehind || !continues(batches.back())) {
        batches.push_back({material, texture, clip, overrun, batchedIndices});
    }

    batches.back().IndexCount += count;
    batchedIndices += count;
}

} // namespace Quandrel::Engine

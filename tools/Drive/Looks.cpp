/*
 * Takes a fingerprint of each graphic drawn at one moment, and compares two such snapshots to name
 * what changed. `Now` surveys the stage, folds the cameras into one value and hands the world
 * graphics, then those found by walking down from each root canvas, to `Add`, which files them
 * under the graphic's address. `ChangesSince` matches two snapshots by that address and does not
 * read through it, so a snapshot can be compared after its graphics are gone.
 */
#include "Drive/Looks.h"

#include "Engine/Graphics/Stage.h"
#include "Engine/Math/Fingerprint.h"

#include <algorithm>
#include <set>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Engine::SceneObject;

/// Visits the running graphics of a canvas's tree, as the canvas draws them.
template <typename Visit>
void VisitCanvasTree(const SceneObject& object, const Visit& visit) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    // A canvas that is not running hides its whole subtree. Nested canvases are tested here too,
    // as the walk starts only from root canvases.
    if (const Engine::Canvas* const canvas = Engine::CanvasOn(object); canvas && !canvas->IsRunning()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (Engine::Graphic* const graphic = component->AsGraphic(); graphic && graphic->IsRunning()) {
            visit(*graphic);
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        VisitCanvasTree(*child, visit);
    }
}

// The count of changes is added beside the id so that new pixels in the same texture alter the
// fingerprint.
void AddTexture(Engine::Fingerprint& fingerprint, const Engine::Texture* texture) {
    fingerprint.Add(texture ? texture->Id() : 0).Add(texture ? texture->Changes() : 0);
}

} // namespace

Looks Looks::Now() {
    Looks looks;
    const Engine::Stage stage = Engine::Stage::Survey();
    Engine::Fingerprint cameras;
    for (const Engine::Camera* camera : stage.Cameras) {
        // Whether there is a clear colour is added on its own, or a camera without one would look
        // the same as a camera that clears to the default colour.
        cameras.Add(camera->Projection() * camera->View())
            .Add(camera->ClearColor.has_value())
            .Add(camera->ClearColor.value_or(Engine::Color{}));
    }
    looks.cameras = cameras.Value();
    for (Engine::Graphic* graphic : stage.WorldGraphics) {
        looks.Add(*graphic);
    }
    for (const Engine::Canvas* canvas : stage.RootCanvases) {
        VisitCanvasTree(canvas->Owner(), [&](Engine::Graphic& graphic) { looks.Add(graphic); });
    }
    return looks;
}

void Looks::Add(Engine::Graphic& graphic) {
    const Engine::Mesh& mesh = graphic.CurrentMesh();
    // Without indices nothing is drawn, so the graphic gets no entry, and a later comparison calls
    // it hidden or shown as its indices go or come.
    if (mesh.Indices.empty()) {
        return;
    }

    Engine::Fingerprint fingerprint;
    fingerprint.Add(graphic.MeshToWorld());
    fingerprint.AddAll(std::span<const Engine::Vertex>(mesh.Vertices));
    fingerprint.AddAll(std::span<const std::uint32_t>(mesh.Indices));
    for (const Engine::Mesh::Section& section : mesh.Sections) {
        fingerprint.Add(section.FirstIndex);
        AddTexture(fingerprint, section.Texture.Get());
    }
    bool showsTime = false;
    if (const Ref<Engine::Material>& material = graphic.DrawMaterial()) {
        material->AddTo(fingerprint);
        AddTexture(fingerprint, material->MainTexture());
        showsTime = material->ShowsTime();
    }
    // Only the vertex tints are looked at, not the alpha of the texture or material.
    const bool isClear = std::ranges::all_of(mesh.Vertices, [](const Engine::Vertex& vertex) { return vertex.Tint.a <= 0; });
    graphics[&graphic] = {graphic.Owner().Path(), fingerprint.Value(), showsTime, isClear};
}

std::vector<std::string> Looks::ChangesSince(const Looks& earlier) const {
    // The set sorts the lines and merges equal ones: two graphics with the same path and the same
    // kind of change give one line.
    std::set<std::string> changes;
    if (cameras != earlier.cameras) {
        changes.insert("(a camera)");
    }
    for (const auto& [graphic, look] : graphics) {
        const auto before = earlier.graphics.find(graphic);
        const std::string clear = look.IsClear ? " (clear)" : "";
        // This is tested first, so such a graphic is listed in each comparison, even with an equal
        // fingerprint or when it has just come.
        if (look.ShowsTime) {
            changes.insert(look.Path + clear + " (it shows the time)");
        } else if (before == earlier.graphics.end()) {
            changes.insert(look.Path + clear + " (shown)");
        } else if (before->second.Fingerprint != look.Fingerprint) {
            changes.insert(look.Path + clear);
        }
    }
    // The loop above sees only what is there now, so what has gone needs this pass over the
    // earlier snapshot.
    for (const auto& [graphic, look] : earlier.graphics) {
        if (!graphics.contains(graphic)) {
            changes.insert(look.Path + " (hidden)");
        }
    }
    return {changes.begin(), changes.end()};
}

} // namespace Quandrel::Games::Vtx::Drive

#pragma once

#include "Engine/Graphics/Mesh.h"

#include <cstddef>
#include <optional>

namespace Quandrel::Engine {

/// A mesh on the graphics device.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// The parts of a mesh that differ from the one it last took, in vertices and in indices.
    struct Parts {
        std::size_t FirstVertex = 0;
        std::size_t VertexCount = 0;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };
    /// Takes the whole mesh, or only the parts that differ from the one it last took.
    void Upload(const Mesh& mesh, const std::optional<Parts>& changed = std::nullopt);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    unsigned layout = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    std::size_t verticesRoom = 0; ///< Bytes of store that each buffer has on the device.
    std::size_t indicesRoom = 0;
};

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Graphics/Mesh.h"

#include <cstddef>

namespace Quandrel::Engine {

/// A mesh on the graphics device.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const Mesh& mesh);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    unsigned layout = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    std::size_t verticesRoom = 0; ///< Bytes of store that each buffer has on the device.
    std::size_t indicesRoom = 0;
};

} // namespace Quandrel::Engine

#include "Engine/Renderer/GpuMesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <utility>

namespace Quandrel::Engine {

namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL takes offsets as pointers
}

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
}

// The buffer's room only grows, by powers of two, so that a frame with a few more vertices than any before makes the device
// set aside no new store of just that size. A buffer that keeps its room takes only the part that changed, if it is known.
template <typename Element>
void Fill(GLenum buffer, std::span<const Element> elements, std::size_t& room, std::size_t first, std::size_t count) {
    const std::span<const std::byte> bytes = std::as_bytes(elements);
    if (bytes.size() > room) {
        room = std::bit_ceil(bytes.size());
        glBufferData(buffer, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
        first = 0;
        count = elements.size();
    }
    const std::span<const std::byte> part = std::as_bytes(elements.subspan(first, count));
    if (!part.empty()) {
        glBufferSubData(buffer, static_cast<GLintptr>(first * sizeof(Element)), std::ssize(part), part.data());
    }
}

} // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DescribeAttribute(0, 3, offsetof(Vertex, Position));
    DescribeAttribute(1, 4, offsetof(Vertex, Tint));
    DescribeAttribute(2, 2, offsetof(Vertex, Uv));
    DescribeAttribute(3, 2, offsetof(Vertex, Uv1));
    DescribeAttribute(4, 2, offsetof(Vertex, Uv2));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void GpuMesh::Upload(const Mesh& mesh, const std::optional<Parts>& changed) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    const std::span<const Vertex> vertexSpan(mesh.Vertices);
    const std::span<const std::uint32_t> indexSpan(mesh.Indices);
    // Parts beyond a mesh that has since grown shorter are not sent.
    const auto within = [](std::size_t first, std::size_t count, std::size_t size) {
        const std::size_t from = std::min(first, size);
        return std::pair(from, std::min(count, size - from));
    };
    const auto [firstVertex, vertexCount] =
        changed ? within(changed->FirstVertex, changed->VertexCount, vertexSpan.size()) : std::pair(0UZ, vertexSpan.size());
    const auto [firstIndex, indexCount] =
        changed ? within(changed->FirstIndex, changed->IndexCount, indexSpan.size()) : std::pair(0UZ, indexSpan.size());
    Fill(GL_ARRAY_BUFFER, vertexSpan, verticesRoom, firstVertex, vertexCount);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexSpan, indicesRoom, firstIndex, indexCount);
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Quandrel::Engine

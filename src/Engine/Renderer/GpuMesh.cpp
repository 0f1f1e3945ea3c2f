#include "Engine/Renderer/GpuMesh.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <span>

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
// set aside no new store of just that size.
void Fill(GLenum buffer, std::span<const std::byte> bytes, std::size_t& room) {
    if (bytes.size() > room) {
        room = std::bit_ceil(bytes.size());
        glBufferData(buffer, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(buffer, 0, std::ssize(bytes), bytes.data());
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

void GpuMesh::Upload(const Mesh& mesh) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(mesh.Vertices)), verticesRoom);
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(mesh.Indices)), indicesRoom);
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace Quandrel::Engine {

struct Vertex {
    Vector3 Position{};
    Color Tint = Color::White;
    Vector2 Uv{}; ///< (0, 0) is the texture's bottom-left corner.
    Vector2 Uv1{};
    Vector2 Uv2{};
};

/// Copies vertices over others as one block of bytes, which is all that a vertex holds. The vectors, made with their members
/// zeroed, would copy member by member, and so would the vertices.
inline void CopyVertices(std::span<const Vertex> from, Vertex* to) {
    static_assert(std::is_standard_layout_v<Vertex> && std::is_trivially_destructible_v<Vertex>);
    static_assert(sizeof(Vertex) == sizeof(Vector3) + sizeof(Color) + 3 * sizeof(Vector2),
                  "A vertex has no room between its members");
    std::memcpy(static_cast<void*>(to), from.data(), from.size_bytes());
}

/// Triangles in an object's own space.
struct Mesh {
    /// From `FirstIndex` on, triangles are drawn with another main texture than the material's.
    struct Section {
        std::size_t FirstIndex = 0;
        Ref<Engine::Texture> Texture;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Section> Sections;

    void Clear();

    /// Appends four vertices (bottom-left, bottom-right, top-left, top-right) and their two triangles; returns the vertices.
    std::span<Vertex, 4> AddQuad(const Rect& area, const Rect& uvs = {0, 0, 1, 1}, Color tint = Color::White);
    /// Likewise, each vertex made from its corner of the unit square, such as (1, 0) for the bottom-right.
    /// Both grow once and are written in place: a text adds a quad for each coat of each glyph.
    template <typename MakeVertex>
    void AddQuadOf(MakeVertex&& vertexAt) {
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        Vertices.resize(first + 4);
        Vertex* const quad = Vertices.data() + first;
        quad[0] = vertexAt(Vector2(0, 0));
        quad[1] = vertexAt(Vector2(1, 0));
        quad[2] = vertexAt(Vector2(0, 1));
        quad[3] = vertexAt(Vector2(1, 1));

        const std::size_t firstIndex = Indices.size();
        Indices.resize(firstIndex + 6);
        WriteQuadTriangles(first, std::span(Indices).subspan(firstIndex).first<6>());
    }

    /// The two triangles of a quad whose corners, in the order above, are the four vertices from `first` on.
    static void WriteQuadTriangles(std::uint32_t first, std::span<std::uint32_t, 6> triangles) {
        triangles[0] = first;
        triangles[1] = first + 2;
        triangles[2] = first + 1;
        triangles[3] = first + 2;
        triangles[4] = first + 3;
        triangles[5] = first + 1;
    }

    /// Each sets one attribute of every vertex, and the number of vertices.
    void SetPositions(std::span<const Vector3> positions);
    void SetUvs(std::span<const Vector2> uvs);

    /// The zero box for an empty mesh.
    Engine::Bounds Bounds() const;
};

} // namespace Quandrel::Engine

#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Math/Vectors.h"

#include <optional>
#include <vector>

namespace Quandrel::Engine {

/// A shader compiled for the graphics device.
class Program {
public:
    /// What the engine tells every shader.
    struct Environment {
        Matrix4x4 ViewProjection{1};
        Vector2 TargetSize{1, 1}; ///< Pixels.
        float Time = 0;
    };

    /// Throws, with the compiler's message, when the shader is faulty or missing.
    explicit Program(const Shader* shader);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The texture properties it reads, by texture unit.
    const std::vector<PropertyId>& Samplers() const { return samplers; }

    /// Makes it current, with the material's values.
    void Use(const Material& material, const Environment& environment);

private:
    struct Uniform {
        PropertyId Id;
        int Location;
        unsigned Type;
        std::optional<PropertyId> PlacedTexture; ///< Set for "<texture>_Placement".
        std::optional<Vector4> Sent;
    };

    void FindUniforms();
    static Vector4 ValueOf(const Uniform& uniform, const Material& material, const Environment& environment);

    unsigned handle = 0;
    int viewProjectionLocation = -1;
    std::optional<Matrix4x4> sentViewProjection;
    std::vector<Uniform> uniforms;
    std::vector<PropertyId> samplers;
};

} // namespace Quandrel::Engine

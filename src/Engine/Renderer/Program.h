#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Math/Vectors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

/// A shader compiled for the graphics device. A device that compiles in the background may take frames over it.
class Program {
public:
    /// What a program is made of. Shaders that differ in nothing else, such as a plain variant and one that only repeats its
    /// textures, share one program: the rest of what makes a shader is its state or its values, set at each draw.
    struct Makings {
        std::string_view Source;
        BlendMode Blend = BlendMode::Alpha;

        explicit Makings(const Engine::Shader& shader) : Source(shader.Source), Blend(shader.Blend) {}
        auto operator<=>(const Makings&) const = default;
    };

    /// What the engine tells every shader.
    struct Environment {
        Matrix4x4 ViewProjection{1};
        Vector2 TargetSize{1, 1}; ///< Pixels.
        float Time = 0;
    };

    /// Throws, with the compiler's message, when the shader is faulty or missing; or, unless it `waits`, leaves the
    /// compiler's verdict to `Finish`.
    explicit Program(const Engine::Shader* shader, bool waits = true);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const Engine::Shader& Shader() const { return *shader; }

    /// Whether `Finish` would not have to wait for the device.
    bool IsCompiled() const;
    /// Throws, with the compiler's message, when the shader is faulty; the program is then of no use. Once it has
    /// succeeded, a call does nothing.
    void Finish();
    bool IsFinished() const { return stages.empty(); }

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
    std::string Log() const;
    void Release();
    static Vector4 ValueOf(const Uniform& uniform, const Material& material, const Environment& environment);

    const Engine::Shader* shader;
    unsigned handle = 0;
    std::vector<unsigned> stages; ///< Until it is finished.
    int viewProjectionLocation = -1;
    std::optional<Matrix4x4> sentViewProjection;
    std::vector<Uniform> uniforms;
    std::vector<PropertyId> samplers;
};

} // namespace Quandrel::Engine

/*
 * Builds a GL program from the engine's vertex source and a shader's fragment source, then feeds
 * it values at each draw. The constructor only starts compiling and linking; Finish reads the
 * verdict, gives up the stage objects and lists the uniforms. Until Finish has succeeded, Use
 * finds no uniforms to send. Stages still held are what marks a program as unfinished. Use sends a
 * value only when it differs from the last one sent, which works because GL keeps uniform values
 * in the program itself.
 */
#include "Engine/Renderer/Program.h"

#include "Engine/Platform/Resources.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr std::string_view PlacementSuffix = "_Placement";
constexpr GLenum CompletionStatus = 0x91B1; // GL_COMPLETION_STATUS_KHR
const PropertyId TimeId("_Time");
const PropertyId TargetSizeId("_TargetSize");

std::string ReadEngineSource(const std::string& name) {
    const std::string path = "Shaders/Engine/" + name + ".glsl";
    std::optional<std::string> source = Resources::Read(path);
    if (!source) {
        throw std::runtime_error("Unable to read " + Resources::PathOf(path).string() + ".");
    }
    // Dereferencing the optional gives an lvalue, so without the move the whole text would be
    // copied.
    return std::move(*source);
}

// Alpha adds no define, so shader text can tell it only by the absence of the other two.
std::string BlendSwitch(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque: return "#define BLEND_OPAQUE\n";
    case BlendMode::Additive: return "#define BLEND_ADDITIVE\n";
    case BlendMode::Alpha: break;
    }
    return {};
}

GLuint Attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version directive before anything else, so it goes in as a string of its own
    // ahead of the defines.
    const std::array texts{"#version 300 es\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    // The result is not asked for here, since asking waits for the compiler. A stage that fails
    // makes the link fail, which Finish reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    return shader;
}

/// Whether the device compiles and links on threads of its own, and says when it has finished.
bool CompilesInBackground() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* const name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
        if (name && std::string_view(name) == "GL_KHR_parallel_shader_compile") {
            return true;
        }
    }
    return false;
}

// Takes as many components as the uniform's type has: a vec2 gets x and y. Uniforms of other types
// are passed over.
void Send(GLint location, GLenum type, Vector4 value) {
    switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    default: return;
    }
}

} // namespace

Program::Program(const Engine::Shader* shader, bool waits) : shader(shader) {
    if (!shader) {
        throw std::runtime_error("Unable to find the engine's shaders in " + Resources::Root().string() + ".");
    }

    const std::string vertexSource = ReadEngineSource("Vertex");
    // The define leads, so that both the prelude and the shader's own text can test it.
    const std::string fragmentSource = BlendSwitch(shader->Blend) + ReadEngineSource("Prelude") + shader->Source;

    handle = glCreateProgram();
    stages = {Attach(handle, GL_VERTEX_SHADER, vertexSource), Attach(handle, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(handle);
    if (!waits) {
        return;
    }

    // The destructor does not run for an object whose constructor throws, so the handles are
    // released here.
    try {
        Finish();
    } catch (...) {
        Release();
        throw;
    }
}

Program::~Program() {
    Release();
}

void Program::Release() {
    // The exchanges leave nothing to delete twice, and GL ignores a program handle of 0.
    for (const GLuint stage : std::exchange(stages, {})) {
        glDeleteShader(stage);
    }
    glDeleteProgram(std::exchange(handle, 0));
}

bool Program::IsCompiled() const {
    // Asked once, at the first call, which needs a current context. A device without the extension
    // counts as compiled, so the wait then falls to Finish.
    static const bool canAsk = CompilesInBackground();
    GLint isCompiled = GL_TRUE;
    if (canAsk && !IsFinished()) {
        glGetProgramiv(handle, CompletionStatus, &isCompiled);
    }
    return isCompiled != GL_FALSE;
}

void Program::Finish() {
    if (IsFinished()) {
        return;
    }

    GLint isLinked = GL_FALSE;
    // This query waits until the device has linked.
    glGetProgramiv(handle, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        // Thrown while the stages are still held, so Log can read them and IsFinished stays false.
        throw std::runtime_error("Unable to compile the shader '" + shader->Name + "'. " + Log());
    }

    for (const GLuint stage : std::exchange(stages, {})) {
        glDetachShader(handle, stage);
        glDeleteShader(stage);
    }
    FindUniforms();
}

std::string Program::Log() const {
    std::string log;
    for (const GLuint stage : stages) {
        std::array<char, 2048> text{};
        glGetShaderInfoLog(stage, text.size(), nullptr, text.data());
        log += text.data();
    }
    return log;
}

void Program::Use(const Material& material, const Environment& environment) {
    glUseProgram(handle);
    // The sent value starts empty, and an empty optional differs from any value, so the first call
    // always sends.
    if (std::exchange(sentViewProjection, environment.ViewProjection) != environment.ViewProjection) {
        glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, &environment.ViewProjection[0].x);
    }

    for (Uniform& uniform : uniforms) {
        const Vector4 value = ValueOf(uniform, material, environment);
        if (std::exchange(uniform.Sent, value) != value) {
            Send(uniform.Location, uniform.Type, value);
        }
    }
}

void Program::FindUniforms() {
    GLint count = 0;
    // Setting a sampler's unit below acts on the current program.
    glUseProgram(handle);
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);

    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> buffer{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, index, buffer.size(), nullptr, &elements, &type, buffer.data());
        const std::string_view name = buffer.data();
        const GLint location = glGetUniformLocation(handle, buffer.data());

        if (name == "_ViewProjection") {
            viewProjectionLocation = location;
        } else if (type == GL_SAMPLER_2D) {
            // A sampler's unit is its place in the list, so the third one found gets unit 2. It is
            // set before the name is added, while the size is still that place.
            glUniform1i(location, static_cast<GLint>(samplers.size()));
            samplers.emplace_back(name);
        } else if (name.ends_with(PlacementSuffix)) {
            // "_Glow_Placement" has 15 characters; less the suffix's 10, that leaves "_Glow" as
            // the texture it belongs to.
            uniforms.push_back({name, location, type, name.substr(0, name.size() - PlacementSuffix.size()), {}});
        } else {
            uniforms.push_back({name, location, type, {}, {}});
        }
    }
}

Vector4 Program::ValueOf(const Uniform& uniform, const Material& material, const Environment& environment) {
    if (uniform.PlacedTexture) {
        const Material::TextureSlot* const slot = material.FindTexture(*uniform.PlacedTexture);
        // Tiling of 1 and no offset leave the coordinates as they are when the material lacks the
        // texture.
        return slot ? Vector4(slot->Tiling, slot->Offset) : Vector4(1, 1, 0, 0);
    }
    if (uniform.Id == TimeId) {
        // The engine's own values come before the material's, so a material property of the same
        // name is not consulted.
        return Vector4(environment.Time);
    }
    if (uniform.Id == TargetSizeId) {
        return {environment.TargetSize, 0, 0};
    }
    return material.GetVector(uniform.Id);
}

} // namespace Quandrel::Engine

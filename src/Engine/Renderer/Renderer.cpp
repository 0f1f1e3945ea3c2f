#include "Engine/Renderer/Renderer.h"

#include "Engine/Platform/Console.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr int SmoothSamples = 4;
constexpr float SigmaPerKernelStep = 0.3f; // Units.
const PropertyId KernelSizeId("_KernelSize");
const PropertyId BehindId("_BehindTex");

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ApplyClip(const std::optional<Rect>& clip, const Matrix4x4& viewProjection, PixelSize size) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) {
        return;
    }

    const Rect projected = clip->Transformed(viewProjection);
    const auto toPixels = [&](Vector2 point) { return PixelSize(glm::round((point + 1.0f) / 2.0f * Vector2(size))); };
    const PixelSize min = toPixels(projected.Min());
    const PixelSize max = toPixels(projected.Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void ApplyState(const Shader* shader, DrawSpace space) {
    const bool isOpaque = !shader || shader->Blend == BlendMode::Opaque;
    Switch(GL_BLEND, !isOpaque);
    Switch(GL_DEPTH_TEST, space == DrawSpace::World && (!shader || shader->TestsDepth));
    glDepthMask(isOpaque ? GL_TRUE : GL_FALSE);
}

} // namespace

Renderer::Renderer(bool smoothEdges) : samples(smoothEdges ? SmoothSamples : 0), fallback(Shader::Find("Engine/Missing")) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    point.Upload({.Vertices = {Vertex{}}, .Indices = {0, 0, 0}});
}

bool Renderer::IsSoftware() {
    const auto* const name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view device = name ? name : "";
    return device.contains("llvmpipe") || device.contains("softpipe");
}

void Renderer::Finish() {
    glFinish();
}

const RenderTarget& Renderer::Render(const DrawList& list, const Frame& frame) {
    Draw(list, frame);
    return Resolve();
}

void Renderer::RenderToWindow(const DrawList& list, const Frame& frame, PixelSize corner) {
    drawsToWindow = samples == 0 && corner == PixelSize(0);
    Draw(list, frame);
    if (!std::exchange(drawsToWindow, false)) {
        Resolve().CopyToWindow(corner);
    }
}

void Renderer::Draw(const DrawList& list, const Frame& frame) {
    textures.Sweep(frame.PixelsPerUnit);
    leftOutUndecoded = false;
    Resize(frame.Size);
    geometry.Upload(list.Geometry());

    BindTarget();
    // A pass that clears to its own colour covers the black.
    if (list.Passes().empty() || !list.Passes().front().ClearColor) {
        ClearTo(Color::Black);
    }
    for (const DrawList::Pass& pass : list.Passes()) {
        DrawPass(pass, frame);
    }
    textures.FreeUntaken();
}

void Renderer::RenderInto(Texture& target, const DrawList& list, Frame frame) {
    frame.LeftOut = &target;
    const unsigned handle = textures.HandleOf(target);
    Render(list, frame).CopyToTexture(handle, {target.Width(), target.Height()});
}

void Renderer::Resize(PixelSize size) {
    if (picture && picture->Size() == size) {
        return;
    }

    blur.Reset();
    picture.emplace(size, RenderTarget::Options{.HasDepth = samples == 0});
    if (samples > 0) {
        sampled.emplace(size, RenderTarget::Options{.HasDepth = true, .Samples = samples});
    }
}

void Renderer::BindTarget() const {
    if (drawsToWindow) {
        RenderTarget::BindWindow(picture->Size());
    } else {
        (sampled ? *sampled : *picture).Bind();
    }
}

const RenderTarget& Renderer::Resolve() const {
    if (sampled) {
        sampled->CopyTo(*picture);
    } else if (drawsToWindow) {
        picture->CopyFromWindow();
    }
    return *picture;
}

void Renderer::DrawPass(const DrawList::Pass& pass, const Frame& frame) {
    if (pass.ClearColor) {
        ClearTo(*pass.ClearColor);
    }
    if (pass.Space == DrawSpace::World && !pass.Batches.empty()) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    for (const DrawList::Batch& batch : pass.Batches) {
        if (!frame.LeftOut || batch.MainTexture != frame.LeftOut) {
            DrawBatch(batch, pass, frame);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawBatch(const DrawList::Batch& batch, const DrawList::Pass& pass, const Frame& frame) {
    const Material& material = *batch.Material;
    const Shader* const shader = material.Shader();
    Program& program = ProgramOf(shader);
    if (frame.LeavesOutUndecoded && !IsReady(program, batch)) {
        leftOutUndecoded = true;
        return;
    }

    const unsigned behind = shader && shader->ReadsBehind ? BlurBehind(material, frame) : 0;
    BindTextures(program, batch, pass.Space, behind);
    program.Use(material, {.ViewProjection = pass.ViewProjection, .TargetSize = frame.Size, .Time = frame.Time});
    ApplyState(shader, pass.Space);
    ApplyClip(batch.Clip, pass.ViewProjection, frame.Size);
    geometry.Draw(batch.FirstIndex, batch.IndexCount);
}

unsigned Renderer::BlurBehind(const Material& material, const Frame& frame) {
    glDisable(GL_SCISSOR_TEST);
    const float sigma = material.GetFloat(KernelSizeId) * SigmaPerKernelStep * frame.PixelsPerUnit;
    const unsigned handle = blur.Apply(Resolve(), sigma, textures).TextureHandle();
    BindTarget();
    return handle;
}

void Renderer::BindTextures(const Program& program, const DrawList::Batch& batch, DrawSpace space, unsigned behind) {
    const Shader* const shader = batch.Material->Shader();
    int unit = 0;
    for (const PropertyId id : program.Samplers()) {
        if (id == BehindId) {
            textures.BindHandle(unit++, behind);
            continue;
        }

        const Material::TextureSlot* const slot = batch.Material->FindTexture(id);
        const bool isPlaced = slot && (slot->Tiling != Vector2(1) || slot->Offset != Vector2(0));
        const Sampling sampling{.Repeats = isPlaced || batch.UvsOverrun || (shader && shader->RepeatsTextures),
                                .Minifies = space == DrawSpace::World};
        Texture* const own = slot ? slot->Texture.Get() : nullptr;
        textures.Bind(unit++, id == PropertyId::MainTexture() ? batch.MainTexture.Get() : own, sampling);
    }
}

bool Renderer::IsReady(const Program& program, const DrawList::Batch& batch) const {
    return std::ranges::all_of(program.Samplers(), [&](PropertyId id) {
        const Material::TextureSlot* const slot = batch.Material->FindTexture(id);
        return textures.IsReady(id == PropertyId::MainTexture() ? batch.MainTexture.Get() : slot ? slot->Texture.Get() : nullptr);
    });
}

bool Renderer::Prepare(const Shader* shader) {
    // The engine's own programs are made with the renderer.
    if (!shader || shader == &fallback.Shader() || shader == blur.Shader()) {
        return true;
    }

    const auto [entry, isNew] = programs.try_emplace(shader);
    std::optional<Program>& program = entry->second;
    if (isNew) {
        Console::Guard([&] { program.emplace(shader, false); });
        return false;
    }
    if (!program || program->IsFinished()) {
        return true;
    }
    if (!program->IsCompiled()) {
        return false;
    }

    Console::Guard([&] {
        program->Finish();
        TryOut(*program);
    });
    if (!program->IsFinished()) {
        program.reset();
    }
    return true;
}

void Renderer::ReleaseCompiler() {
    glReleaseShaderCompiler();
}

Program& Renderer::ProgramOf(const Shader* shader) {
    const auto [entry, isNew] = programs.try_emplace(shader);
    std::optional<Program>& program = entry->second;
    if (isNew && shader) {
        Console::Guard([&] { program.emplace(shader); });
    } else if (program && !program->IsFinished()) {
        Console::Guard([&] { program->Finish(); });
    }
    if (program && !program->IsFinished()) {
        program.reset();
    }
    return program ? *program : fallback;
}

void Renderer::TryOut(Program& program) {
    // A software device compiles again for each combination of state, at the first draw call that uses it.
    if (!picture) {
        return;
    }

    const Shader& shader = program.Shader();
    const Ref<Material> material = Make<Material>(&shader);
    BindTarget();
    for (const DrawSpace space : {DrawSpace::Canvas, DrawSpace::World}) {
        for (int unit = 0; unit < std::ssize(program.Samplers()); ++unit) {
            textures.BindSample(unit, {.Repeats = shader.RepeatsTextures});
        }
        program.Use(*material, {});
        ApplyState(&shader, space);
        glDisable(GL_SCISSOR_TEST);
        point.Draw(0, 3);
    }
}

} // namespace Quandrel::Engine

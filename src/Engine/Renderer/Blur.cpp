/*
 * Blurs a picture by halving it until the remaining sigma is small, then smearing it along x and
 * along y. Targets are kept by role and level for later calls, until Reset.
 */
#include "Engine/Renderer/Blur.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

namespace Quandrel::Engine {

namespace {

constexpr float SigmaOfTaps = 1.7f; // What the shader's taps give when they are a pixel apart.
constexpr float WidestSigma = 2;    // Beyond it the taps would leave gaps.
constexpr int MostHalvings = 6;

} // namespace

Blur::Blur() : material(Make<Material>(Shader::Find("Engine/Blur"))), program(material->Shader()) {
    Mesh quad;
    quad.AddQuad({-1, -1, 2, 2});
    wholeTarget.Upload(quad);
}

const RenderTarget& Blur::Apply(const RenderTarget& source, float sigma, const TextureCache& textures) {
    const RenderTarget* reduced = &source;
    int level = 0;
    // Sigma is in pixels, so it halves with the picture: 10 becomes 1.25 after three halvings.
    for (; sigma > WidestSigma && level < MostHalvings; sigma /= 2) {
        const RenderTarget& half = TargetFor(Role::Result, ++level, glm::max(reduced->Size() / 2, 1));
        reduced->CopyTo(half);
        reduced = &half;
    }

    const RenderTarget& halfway = TargetFor(Role::Halfway, level, reduced->Size());
    // After any halving this is the reduced picture itself, overwritten once the first smear has
    // read it; at level 0 it is separate, so the source stays unwritten.
    const RenderTarget& result = TargetFor(Role::Result, level, reduced->Size());
    const Vector2 step = sigma / SigmaOfTaps / Vector2(reduced->Size());
    Smear(*reduced, halfway, {step.x, 0}, textures);
    Smear(halfway, result, {0, step.y}, textures);
    return result;
}

void Blur::Prepare(const RenderTarget& like, const TextureCache& textures) {
    Apply(like, 2 * WidestSigma, textures);
    Reset();
}

const RenderTarget& Blur::TargetFor(Role role, int level, PixelSize size) {
    // The size counts only when a target is first made. Map entries stay put, so references
    // survive later insertions.
    return targets.try_emplace({role, level}, size, RenderTarget::Options{}).first->second;
}

void Blur::Smear(const RenderTarget& from, const RenderTarget& to, Vector2 step, const TextureCache& textures) {
    material->SetVector("_Step", {step, 0, 0});
    program.Use(*material, {});
    textures.BindHandle(0, from.TextureHandle());

    to.Bind();
    glDisable(GL_BLEND);
    wholeTarget.Draw(0, 6);
}

} // namespace Quandrel::Engine

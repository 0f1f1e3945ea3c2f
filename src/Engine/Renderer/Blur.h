#pragma once

#include "Engine/Renderer/GpuMesh.h"
#include "Engine/Renderer/Program.h"
#include "Engine/Renderer/RenderTarget.h"
#include "Engine/Renderer/TextureCache.h"

#include <map>
#include <utility>

namespace Quandrel::Engine {

/// A Gaussian blur. It halves the picture until a few taps span the radius, so a wide blur costs no more than a narrow one.
class Blur {
public:
    Blur();

    /// A blurred copy of `source`, good until the next call. `sigma` is in the source's pixels.
    const RenderTarget& Apply(const RenderTarget& source, float sigma, const TextureCache& textures);

    const Engine::Shader* Shader() const { return material->Shader(); }

    /// Blurs a picture like those it will blur once, wide enough to halve it, and frees the working pictures: the device
    /// prepares its ways of drawing them as it first takes them.
    void Prepare(const RenderTarget& like, const TextureCache& textures);

    /// Frees the working pictures.
    void Reset() { targets.clear(); }

private:
    enum class Role { Result, Halfway };

    const RenderTarget& TargetFor(Role role, int level, PixelSize size);
    void Smear(const RenderTarget& from, const RenderTarget& to, Vector2 step, const TextureCache& textures);

    Ref<Material> material;
    Program program;
    GpuMesh wholeTarget;
    std::map<std::pair<Role, int>, RenderTarget> targets;
};

} // namespace Quandrel::Engine

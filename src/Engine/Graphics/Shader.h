#pragma once

#include "Engine/Graphics/PropertyId.h"
#include "Engine/Math/Vectors.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

enum class BlendMode { Opaque, Alpha, Additive };

namespace RenderQueues {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
} // namespace RenderQueues

/// A fragment program with its drawing state, read from a file of the resource folder "Shaders" (see docs/engine.md).
/// Shaders are loaded once and kept for the life of the process.
struct Shader {
    std::string Name;
    std::string Source;
    BlendMode Blend = BlendMode::Alpha;
    bool TestsDepth = true;
    bool RepeatsTextures = false;
    bool ReadsBehind = false;
    bool FadesWithAlpha = false; ///< It draws nothing while "_Alpha" is 0.
    bool ReadsTime = false;      ///< It uses "_Time", and so may look different in every frame.
    /// The number that the effect of the time is scaled by, if one is: while it is 0 the time shows nothing.
    std::optional<PropertyId> TimeShownBy;
    std::map<PropertyId, Vector4> Defaults;

    /// The shader of that name, such as "Custom/Circle": a file of its own, else a variant of the plain shader, else null.
    static const Shader* Find(std::string_view name);
    /// The names of all the shaders that the resources hold, sorted: each file that defines `Shade()`, and in place of the
    /// plain shader each of its variants.
    static std::vector<std::string> Declared();

    static Shader Parse(std::string name, std::string_view text);

    int RenderQueue() const { return Blend == BlendMode::Opaque ? RenderQueues::Opaque : RenderQueues::Transparent; }
};

} // namespace Quandrel::Engine

/*
 * Gives drawing tests plain colors, a graphic that covers its rectangle with one quad, and a
 * material set to a single color.
 */
#pragma once

#include "Engine/Graphics/Graphic.h"

#include <string_view>

namespace Quandrel::Engine {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

/// One quad over its object's rectangle.
class QuadGraphic final : public Graphic {
public:
    explicit QuadGraphic(Ref<Material> material) { SetDrawMaterial(std::move(material)); }

private:
    void FillMesh(Mesh& mesh) override { mesh.AddQuad(Transform().Rectangle(), {0, 0, 1, 1}, Tint()); }
};

// The color is set under "_Color", so it shows with shaders that draw by that property.
inline Ref<Material> ColorMaterial(Color color, std::string_view shader = "ColorConstant_MultFAlpha") {
    const Ref<Material> material = Make<Material>(Shader::Find(shader));
    material->SetColor("_Color", color);
    return material;
}

} // namespace Quandrel::Engine

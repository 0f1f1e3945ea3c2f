/*
 * Gives shaders named accessors, so that a misspelt accessor fails to compile where a misspelt
 * string would only miss at run time. Each accessor hands its literal to Item, which asks the
 * engine anew on every call, as nothing is cached here. A missing shader therefore warns each time
 * it is asked for, and the null reaches the caller through the accessor.
 */
#pragma once

#include "Engine/Graphics/Shader.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string_view>

namespace Quandrel::Games {

/// The game's shaders by name. It has no state, so `ShaderStore::SelfIllum()` serves as well as `store->SelfIllum()`.
class ShaderStore final : public virtual Object {
public:
    /// Null, with a warning, when there is none.
    static const Engine::Shader* Item(std::string_view name);

    // Down to the first name with a slash, method and string are spelt alike, underscores
    // included.
    static const Engine::Shader* AlphaSelfIllum() { return Item("AlphaSelfIllum"); }
    static const Engine::Shader* AlphaSelfIllum_LerpRF3F3() { return Item("AlphaSelfIllum_LerpRF3F3"); }
    static const Engine::Shader* AlphaSelfIllum_Monochrome() { return Item("AlphaSelfIllum_Monochrome"); }
    static const Engine::Shader* AlphaSelfIllum_Monochrome_MultFAlpha() { return Item("AlphaSelfIllum_Monochrome_MultFAlpha"); }
    static const Engine::Shader* AlphaSelfIllum_MultF_MultFAlpha() { return Item("AlphaSelfIllum_MultF_MultFAlpha"); }
    static const Engine::Shader* AlphaSelfIllum_MultF3_MultFAlpha() { return Item("AlphaSelfIllum_MultF3_MultFAlpha"); }
    static const Engine::Shader* AlphaSelfIllum_MultF4() { return Item("AlphaSelfIllum_MultF4"); }
    static const Engine::Shader* AlphaSelfIllum_MultFAlpha() { return Item("AlphaSelfIllum_MultFAlpha"); }
    static const Engine::Shader* ColorConstant() { return Item("ColorConstant"); }
    static const Engine::Shader* ColorConstant_MultFAlpha() { return Item("ColorConstant_MultFAlpha"); }
    static const Engine::Shader* ColorConstant_MultTexAlpha() { return Item("ColorConstant_MultTexAlpha"); }
    static const Engine::Shader* ColorConstant_MultTexAlpha_MultFAlpha() { return Item("ColorConstant_MultTexAlpha_MultFAlpha"); }
    // A method name cannot hold a slash, so an underscore takes its place: Custom_Ball asks for
    // "Custom/Ball". Only the first underscore is replaced in this group; later ones belong to the
    // shader's own name, so Custom_Match_Net asks for "Custom/Match_Net" and not for
    // "Custom/Match/Net".
    static const Engine::Shader* Custom_Ball() { return Item("Custom/Ball"); }
    static const Engine::Shader* Custom_BallSpin() { return Item("Custom/BallSpin"); }
    static const Engine::Shader* Custom_BallSpinEffect() { return Item("Custom/BallSpinEffect"); }
    static const Engine::Shader* Custom_BallTrail() { return Item("Custom/BallTrail"); }
    static const Engine::Shader* Custom_CharacterInspector_Footer() { return Item("Custom/CharacterInspector_Footer"); }
    static const Engine::Shader* Custom_Hexagons_Gradient() { return Item("Custom/Hexagons_Gradient"); }
    static const Engine::Shader* Custom_Checkerboard() { return Item("Custom/Checkerboard"); }
    static const Engine::Shader* Custom_Circle() { return Item("Custom/Circle"); }
    static const Engine::Shader* Custom_GaussianBlur() { return Item("Custom/GaussianBlur"); }
    static const Engine::Shader* Custom_Match_Net() { return Item("Custom/Match_Net"); }
    static const Engine::Shader* Custom_Match_ServeTimer() { return Item("Custom/Match_ServeTimer"); }
    static const Engine::Shader* Custom_Match_Vignette() { return Item("Custom/Match_Vignette"); }
    static const Engine::Shader* Custom_Popups_ContentArea() { return Item("Custom/Popups_ContentArea"); }
    static const Engine::Shader* Custom_Popups_ProgressBar() { return Item("Custom/Popups_ProgressBar"); }
    static const Engine::Shader* Custom_RoadToGloryBackground() { return Item("Custom/RoadToGloryBackground"); }
    static const Engine::Shader* Custom_Scorer_BoostMeterOn() { return Item("Custom/Scorer_BoostMeterOn"); }
    static const Engine::Shader* Custom_ScreenBackgroundHoops() { return Item("Custom/ScreenBackgroundHoops"); }
    static const Engine::Shader* Custom_SelfIllum_OverlayHorizontalGradient() {
        return Item("Custom/SelfIllum_OverlayHorizontalGradient");
    }
    static const Engine::Shader* Custom_ShotIndicator() { return Item("Custom/ShotIndicator"); }
    static const Engine::Shader* Custom_TableFocus() { return Item("Custom/TableFocus"); }
    // The same rule as for the Custom group: the first underscore stands for the slash.
    static const Engine::Shader* Editor_SafeArea() { return Item("Editor/SafeArea"); }
    // No slash from here on, so the underscores are again those of the shader's name.
    static const Engine::Shader* SelfIllum() { return Item("SelfIllum"); }
    static const Engine::Shader* SelfIllum_Desaturate() { return Item("SelfIllum_Desaturate"); }
    static const Engine::Shader* SelfIllum_MultF() { return Item("SelfIllum_MultF"); }
    static const Engine::Shader* SelfIllum_MultF4_MultF() { return Item("SelfIllum_MultF4_MultF"); }
    // The compiler does not compare a method's name with its string. When adding or renaming an
    // accessor, change both; a wrong string shows only as the warning from Item and a null result.
    static const Engine::Shader* VertexColored_MultFAlpha() { return Item("VertexColored_MultFAlpha"); }
};

using IShaderStore = ShaderStore;

} // namespace Quandrel::Games

/*
 * Small helpers that controls share for filling in creation arguments, making materials, keeping
 * audio clips loaded and throbbing icons. They keep no state; what they make belongs to the scope
 * passed in.
 */
#include "Presentation/Controls/ControlSupport.h"

#include "Presentation/Gui.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float ThrobTime = 0.18f;

} // namespace

ControlArgs WithDefaultName(ControlArgs args, std::string name) {
    // Works on a copy, so the caller's arguments stay as they were. Only an absent name is
    // replaced.
    args.Name = args.Name.value_or(std::move(name));
    return args;
}

ControlArgs WithDefaultLayout(ControlArgs args, const Layout& layout) {
    args.Layout = args.Layout.value_or(layout);
    return args;
}

Layout EdgeToEdge() {
    // Negative insets push the edges outwards: a top margin of 40 gives -40, and the layout ends
    // 40 above its parent.
    return Fill().Rect(0, -Control::SafeAreaMarginTopScaled(), 0, -Control::SafeAreaMarginBotScaled());
}

Ref<QdMaterial> CreateFadableMaterial(const Ref<IScope>& scope, const Ref<QdTexture>& texture) {
    return QdMaterial::Create(scope, ShaderStore::AlphaSelfIllum_MultFAlpha(), texture);
}

Ref<QdMaterial> CreateSilhouetteMaterial(const Ref<IScope>& scope, const Ref<QdTexture>& texture, Engine::Color color) {
    return QdMaterial::Create(scope, ShaderStore::ColorConstant_MultTexAlpha(), texture)->SetColor(ShaderProps::Color, color);
}

Ref<QdMaterial> MaterialOrOwn(const Ref<IScope>& scope, const Ref<QdMaterial>& material, const Ref<QdTexture>& texture,
                              std::string_view controlName) {
    // The material wins when both are given, and the texture is then ignored.
    if (material) {
        return material;
    }
    if (texture) {
        return CreateFadableMaterial(scope, texture);
    }

    QdLog::Warning(std::string(controlName) + " requires either a Material or Texture in its creation args.");
    return nullptr;
}

Ref<QdAudioClip> Retained(Ref<QdAudioClip> clip, const Ref<IScope>& scope) {
    clip->Retain(scope);
    return clip;
}

void StartThrobbing(const Ref<Control>& icon) {
    icon->ScaleTo(ThrobTime, 1.3f, {.Looper = BackAndForth()});
}

void StopThrobbing(const Ref<Control>& icon) {
    // No handle to the loop is kept, so ending it rests on this `ScaleTo` taking its place.
    icon->ScaleTo(ThrobTime, 1);
}

} // namespace Quandrel::Games::Vtx

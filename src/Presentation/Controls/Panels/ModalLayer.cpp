/*
 * Builds the two kinds of layer that lie behind popups, full screen by default, and animates them.
 * ModalLayer keeps its look in two material values, a darkening factor and a blur kernel size, so
 * its animations write only those. SimpleModalLayer is a black quad that starts at alpha 0 and
 * changes by alpha alone. It is enabled before it fades in and disabled once it has faded out.
 */
#include "Presentation/Controls/Panels/ModalLayer.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <cmath>

namespace Quandrel::Games::Vtx {

namespace {

const Engine::PropertyId KernelSize{"_KernelSize"};
constexpr float FullKernelSize = 16;

} // namespace

Ref<ModalLayer> ModalLayer::Create(CreateArgs args) {
    args.Control.Layout = args.Control.Layout.value_or(FullScreen());
    auto layer = Control::Create<ModalLayer>(args.Control);
    layer->AddGraphic<QuadRenderer>(layer->CreateMaterial(ShaderStore::Custom_GaussianBlur()), true);
    layer->Material()->SetFloat(ShaderProps::Darken, 1 - args.Darkness);
    return layer;
}

IPromise<> ModalLayer::AnimateIn(float time, float darkness) {
    const auto update = [this, darkness](const TweenStep<float>& step) {
        Material()->SetFloat(ShaderProps::Darken, 1 - darkness * step.Value);
        Material()->SetFloat(KernelSize, RoundToInt(FullKernelSize * step.Value));
    };
    return Tween(time, update, 0, 1, {.Kind = TweenKind::Fade});
}

IPromise<> ModalLayer::AnimateOut(float time) {
    // Both values are read before the tween starts, since each step overwrites them. The layer
    // thus clears from whatever state it is in, even a half-finished AnimateIn.
    const float darken = Material()->GetFloat(ShaderProps::Darken);
    const float kernelSize = Material()->GetFloat(KernelSize);
    const auto update = [this, darken, kernelSize](const TweenStep<float>& step) {
        Material()->SetFloat(ShaderProps::Darken, std::lerp(darken, 1.0f, step.Value));
        Material()->SetFloat(KernelSize, kernelSize * (1 - step.Value));
    };
    return Tween(time, update, 0, 1, {.Kind = TweenKind::Fade});
}

Ref<SimpleModalLayer> SimpleModalLayer::Create(ControlArgs args) {
    args.Layout = args.Layout.value_or(FullScreen());
    auto layer = Control::Create<SimpleModalLayer>(args);
    layer->AddGraphic<QuadRenderer>(layer->CreateMaterial(ShaderStore::ColorConstant_MultFAlpha()), true);
    layer->SetColor(Engine::Color::Black);
    layer->SetAlpha(0);
    return layer;
}

IPromise<> SimpleModalLayer::AnimateIn(float time, float targetAlpha) {
    IInstance::Enable();
    return FadeTo(time, targetAlpha, {}, 0);
}

IPromise<> SimpleModalLayer::AnimateOut(float time) {
    return FadeTo(time, 0, {.DisableOnComplete = true});
}

} // namespace Quandrel::Games::Vtx

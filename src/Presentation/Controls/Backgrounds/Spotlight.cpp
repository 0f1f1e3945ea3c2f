/*
 * Darkens everything behind one lifted control and makes a control pulse for attention. `Create`
 * only stores the settings, `Execute` starts the effect, and `Clear` undoes it and disposes of the
 * spotlight.
 */
#include "Presentation/Controls/Backgrounds/Spotlight.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

namespace Quandrel::Games::Vtx {

Ref<Spotlight> Spotlight::Create(const CreateArgs& args) {
    auto spotlight = Control::Create<Spotlight>(WithDefaultLayout(args.Control, Fill()));
    spotlight->darkness = args.Darkness;
    spotlight->lifted = args.Lifted;
    spotlight->pulseInterval = args.PulseInterval;
    // Without a control of its own to pulse, the lifted one does.
    spotlight->pulsing = args.Pulsing ? args.Pulsing : args.Lifted;
    spotlight->modalLayer = SimpleModalLayer::Create({.Parent = spotlight, .Enabled = false});
    return spotlight;
}

IPromise<> Spotlight::Execute() {
    lifted->UpdatePivot(Pivot::MiddleCenter);
    restorer = lifted->Surface(Owner());

    co_await modalLayer->AnimateIn(0.5f, darkness);
    co_await Wait(0.2f);
    pulsing->AttractAttentionContinuously(0.15f, 1.05f, pulseInterval);
}

IPromise<> Spotlight::Clear(float fadeTime) {
    // Keeps an `Execute` that is still in its short wait from starting the pulse after this.
    DestroyAllWaits();
    DisableTouchInput();
    pulsing->StopAttractingAttention();
    // Empty if `Execute` has not run.
    if (restorer) {
        restorer->RestoreSetting_OriginalSiblingIndex();
    }

    if (fadeTime > 0) {
        // Not awaited, so the control returns to its normal size while the layer fades.
        pulsing->ScaleTo(0.15f, 1);
        co_await modalLayer->AnimateOut(fadeTime);
    }
    Dispose();
}

} // namespace Quandrel::Games::Vtx

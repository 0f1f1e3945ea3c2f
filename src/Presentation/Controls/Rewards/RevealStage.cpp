/*
 * Lets a full-screen reveal wait for a single touch. A derived class calls `CreateTapButton` at
 * the end of its building, later `FadeInTapButton`, and sets `touchEnabled` when it is ready to go
 * on; the touch then raises `proceeded`.
 */
#include "Presentation/Controls/Rewards/RevealStage.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

ControlArgs RevealStage::StageArgs(const ControlArgs& args) {
    ControlArgs stage = WithDefaultLayout(args, Fill());
    stage.TapAudioEnabled = false;
    return stage;
}

void RevealStage::CreateTapButton(const Ref<QdMaterial>& commonMat, const Image3PatchSprites& sprites, std::string_view textId) {
    tapButton = Button::Create({.Control = {.Parent = this,
                                            .Enabled = false,
                                            .Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, 172),
                                            .Name = "tapButton"},
                                .Material = CreateFadableMaterial(this, commonMat->MainTexture()),
                                .ScaleOnTap = false,
                                .Sprites = sprites,
                                .Text = Button::CreateText_DisplayXXS(Texts().Get(textId)),
                                .Width = 120});
    // The button is only a picture: the stage itself takes the touches, in `OnTouchStarted`.
    tapButton->FreezeAsGraphic();
    MakeInteractable(true);
}

IPromise<> RevealStage::FadeInTapButton(float time) {
    tapButton->Enable();
    tapButton->SetAlpha(0);
    return tapButton->FadeTo(time, 1);
}

void RevealStage::OnTouchStarted(TapEventData) {
    // The flag is cleared before the listeners run, so a second touch during them or the fade does
    // nothing until the flag is set again.
    if (std::exchange(touchEnabled, false)) {
        proceeded.Invoke();
        tapButton->FadeTo(0.15f, 0, {.DisableOnComplete = true});
    }
}

} // namespace Quandrel::Games::Vtx

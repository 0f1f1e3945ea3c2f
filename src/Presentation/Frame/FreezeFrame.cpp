/*
 * Captures the screen into a texture that is made once, at the device's pixel size, and drawn by
 * the control's own material; each show overwrites the same still.
 */
#include "Presentation/Frame/FreezeFrame.h"

#include "Engine/Runtime.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

namespace Quandrel::Games::Vtx {

Ref<FreezeFrame> FreezeFrame::Create(ControlArgs args) {
    args.Layout = args.Layout.value_or(FullScreen());
    auto frame = Control::Create<FreezeFrame>(args);

    const Engine::Vector2 pixels = DeviceScreen::Instance()->ScreenSize;
    frame->still = Make<Engine::Texture>("FreezeFrame", static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    frame->AddComponent<RectangleGraphic>()->SetMaterial(
        QdMaterial::Create(frame, ShaderStore::SelfIllum(), Make<QdTexture>(frame->still, 1)));
    return frame;
}

Task<> FreezeFrame::ShowAsync() {
    // Enabling stays outside the guarded capture, so a failed capture does not keep the frame from
    // coming up.
    Enable();
    TryOrLog("Unable to FreezeFrame.ShowAsync.WaitAndCapture.", [this] { Engine::Runtime::Current().CaptureInto(*still); });

    // The caller may be in a handler of a screen that it is about to dispose.
    return Task<>::Yield();
}

} // namespace Quandrel::Games::Vtx

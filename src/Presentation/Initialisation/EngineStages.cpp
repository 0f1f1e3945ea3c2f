/*
 * Holds two stages of the start-up. The first sets the pace of frames and fixed steps and records
 * the facts of the device; the second builds the GUI camera, the canvases and the world, and
 * leaves them in the context for the container's registrations. The second goes from one product
 * to the next: the layer, the camera on it, the root canvas for that camera, and the safe area
 * within that canvas.
 */
#include "Engine/Platform/System.h"
#include "Engine/Runtime.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Bases/VtxLayers.h"
#include "Presentation/Initialisation/Stages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Threading/ThreadName.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr int FramesPerSecond = 60;
// A hundred fixed steps fall to every 60 frames, so steps and frames do not pair up one to one.
constexpr double FixedStepSeconds = 0.01;

/// What OpenGL ES 3 promises of every graphics device.
constexpr int GuaranteedTextureSize = 2048;

static_assert(FramesPerSecond == 30 || FramesPerSecond == 60, "Unsupported target frame rate.");

// How many refreshes a frame lasts, in whole numbers: at 60 frames a second, 120 Hz gives 2, 60 Hz
// gives 1 and 90 Hz is rounded down to 1. A rate such as 75 Hz is logged and gets 1.
int VSyncCountFor(int refreshRate) {
    if (refreshRate == 60 || refreshRate == 90 || refreshRate == 120) {
        return refreshRate / FramesPerSecond;
    }
    // Rates from 144 Hz up are counted as 120, which makes 2 at 60 frames a second.
    if (refreshRate > 143) {
        return 120 / FramesPerSecond;
    }
    QdLog::Warning(Format("Unsupported refresh rate: {0}Hz. Defaulting to VSyncCount=1.", refreshRate));
    return 1;
}

DeviceFacts DescribeDevice(const LaunchArgs& launch) {
    const Engine::System::Description system = Engine::System::Describe();
    return {.AllowedAppMemorySize = system.MemoryMegabytes,
            .DeviceId = launch.DeviceId,
            .DeviceModel = system.DeviceModel,
            .DeviceName = system.DeviceName,
            .IsApplePlatform = launch.Settings->Flag("standin.apple"),
            .MaxTextureSize = GuaranteedTextureSize,
            .OperatingSystem = system.OperatingSystem,
            .Platform = system.Platform,
            .ProcessorCount = system.ProcessorCount,
            .ProcessorType = system.Processor,
            .ScreenDpi = Engine::Runtime::Current().Display().Dpi,
            .StoreName = "Unknown store - " + system.Platform,
            .Supports2DArrayTextures = true,
            .SupportsInstancing = true,
            .SystemMemorySize = system.MemoryMegabytes};
}

} // namespace

void ENGINE_PLAYER::Init(const InitContext& context) {
    ThreadName::Set("GameMain");

    // The engine paces the frames itself, so the rate holds on a display of any refresh rate.
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.SetTargetFrameRate(FramesPerSecond);
    runtime.SetVSyncCount(VSyncCountFor(runtime.Display().RefreshRate));
    runtime.SetFixedStep(FixedStepSeconds);

    DeviceInfo::Initialise(DescribeDevice(context.Launch));
}

void UI::Init(InitContext& context) {
    context.AudioClipLibrary = Make<AudioClipLibrary>();
    context.GuiLayer = VtxLayers::OrthoGui;
    context.GuiCamera = GuiCamera::Create(context.GuiLayer);
    context.RootCanvas = RootCanvas::Create(*context.GuiCamera, ReferenceResolution, context.GuiLayer);

    const Engine::Canvas& canvas = *context.RootCanvas;
    // Worked out from the root canvas's pixels and scale, so that canvas has to exist first; the
    // safe-area canvas and DeviceScreen then share this one result.
    context.SafeArea = SafeAreaProvider::Get(canvas.PixelRect(), canvas.ScaleFactor());
    context.SafeAreaCanvas = SafeAreaCanvas::Create(canvas, context.GuiLayer, context.SafeArea);
    context.World = World::Create(VtxLayers::Default);

    const Engine::Display& display = Engine::Runtime::Current().Display();
    DeviceScreen::Initialise(ReferenceResolution, canvas.PixelRect(), canvas.ScaleFactor(), display.Width, display.Height,
                             display.RefreshRate, context.SafeArea);
}

} // namespace Quandrel::Games::Vtx

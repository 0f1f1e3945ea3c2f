#include "Engine/Runtime.h"

#include "Engine/Graphics/Graphic.h"
#include "Engine/Math/Fingerprint.h"
#include "Engine/Platform/Allocator.h"
#include "Engine/Platform/Console.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/Window.h"
#include "Engine/Renderer/Renderer.h"
#include "Engine/Text/Font.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Async/Meanwhile.h"
#include "Quandrel.Core/Async/RunningTime.h"
#include "Quandrel.Core/Lifetime/PostponedFrees.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr float DragThresholdUnits = 8;

/// A frame that fills, or moves into world space anew, more meshes than this shows a screen anew, or much of one: a quiet
/// frame fills or moves a handful.
constexpr int MeshesOfANewScreen = 32;

/// A frame that destroys more scene objects than this tears down a screen, or much of one: a quiet frame destroys a handful
/// at most.
constexpr int ObjectsOfAClosedScreen = 32;

/// What a frame did that tells whether it is among the costliest of a screen.
struct FrameWork {
    int MeshesFilled = 0;
    int ObjectsDestroyed = 0;
    /// Ended by earlier frames, whose components and children this one let go of.
    std::size_t ObjectsLetGo = 0;
    /// Into world space, by this frame and by the one before it.
    int MeshesMoved = 0;
    int MeshesMovedBefore = 0;
    /// As it is told: a new screen's first frame on top, say, whose meshes earlier frames filled and placed.
    bool BringsAScreenIn = false;
    /// As it is told: a screen's entrance that makes its hidden parts ready ahead of the frames that show them.
    bool ReadiesAhead = false;
};

/// A frame that fills a new screen's meshes or tears a screen down, or that moves many meshes into world space after a
/// frame that kept nearly all of its own, as the first frame that draws a screen whose meshes were filled ahead does, or
/// that brings a screen in. A list that scrolls moves as many in every frame, and only its first is such a frame.
bool IsHeavy(const FrameWork& work) {
    const bool bringsMeshesIntoView = work.MeshesMoved > MeshesOfANewScreen && work.MeshesMovedBefore <= MeshesOfANewScreen;
    return work.MeshesFilled > MeshesOfANewScreen || work.ObjectsDestroyed > ObjectsOfAClosedScreen || bringsMeshesIntoView ||
           work.BringsAScreenIn;
}

/// How many of the objects that it and earlier frames tore down a frame may free, a closed scene being thousands of them:
/// 20 to 50 microseconds mostly, under what the quietest screens take in their slowest frames. A count and not a time, so
/// that what a frame frees, and so how many frames anything that waits for the freeing lasts, is the same however fast or
/// busy the machine is. The costliest frames that the screens have free nothing, and what they let go is freed over the
/// frames after them; but never two frames in a row, or a screen that fills many meshes, or destroys many objects, in every
/// frame would hold the one before it for as long as it shows. Ending an object, or letting go of an ended one, costs about
/// as much as freeing one, so what the frame ended and let go of counts against the room: the frame that tears a screen down
/// right after one that put the freeing off, and the first frames of a screen, which let go of the one before it and make
/// their own hidden parts ready, free half as much, and the frames after them the rest. So do the frames that make a
/// screen's hidden parts ready ahead, which come in a row at its entrance: the quiet ones after them, before what they made
/// ready is shown, free the rest.
std::size_t FreeingBudget(const FrameWork& work, bool lastFramePutItOff) {
    constexpr std::size_t FreedPerFrame = 64;
    if (IsHeavy(work) && !lastFramePutItOff) {
        return 0;
    }
    if (work.ReadiesAhead) {
        return FreedPerFrame / 2;
    }
    const std::size_t spent = work.ObjectsLetGo + static_cast<std::size_t>(work.ObjectsDestroyed);
    return FreedPerFrame - std::min(spent, FreedPerFrame / 2);
}

/// How many ended objects a frame lets go of, once what could reach them has ended with the frame that destroyed them: a
/// screen of a thousand objects goes over the thirty frames after it, half a second, each paying about half what its freeing
/// costs. The next screen's first frames are its costliest, and a larger share would land on them. A count and not a time,
/// like the freeing's.
constexpr std::size_t LetGoPerFrame = 32;

/// How long a screen draws nothing before it is at rest: a pause in an animation is shorter.
constexpr float SecondsToRest = 1;

Runtime* current = nullptr;

/// The processor time that this thread has had, which other programs do not add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

Display HeadlessDisplay(const RuntimeOptions& options) {
    const Vector2 pixels = options.ScreenUnits * options.HeadlessScale;
    return {.Width = static_cast<int>(std::lround(pixels.x)),
            .Height = static_cast<int>(std::lround(pixels.y)),
            .PixelsPerUnit = options.HeadlessScale};
}

Renderer::Frame FrameOf(const RuntimeOptions& options, const Window& window, const Display& display) {
    const PixelSize size = options.Headless ? PixelSize(display.Width, display.Height) : window.ScreenArea().Size;
    return {.Size = size,
            .PixelsPerUnit = static_cast<float>(size.y) / options.ScreenUnits.y,
            .Time = static_cast<float>(Scene::Current().Time())};
}

/// A frame of the loop, which does not wait for pictures.
Renderer::Frame LoopFrameOf(const RuntimeOptions& options, const Window& window, const Display& display) {
    Renderer::Frame frame = FrameOf(options, window, display);
    frame.LeavesOutUndecoded = true;
    return frame;
}

} // namespace

Runtime::AllocatorTuning::AllocatorTuning() {
    TuneAllocator();
}

Runtime::Runtime(RuntimeOptions chosen)
    : options(std::move(chosen)),
      drawList(std::make_unique<DrawList>()),
      window(options.Headless ? nullptr : std::make_unique<Window>(options.Title, options.ScreenUnits, false)),
      display(window ? window->Display() : HeadlessDisplay(options)),
      input(DragThresholdUnits * display.PixelsPerUnit) {
    if (window && !options.Icon.empty()) {
        if (const auto icon = Bitmap::LoadPng(Resources::PathOf(options.Icon + ".png"))) {
            window->SetIcon(*icon);
        }
    }
    if (DrawsEveryFrame()) {
        RequireRenderer();
    }
    current = this;
}

Runtime::~Runtime() {
    Font::FinishPreparing();
    FreePostponed();
    Console::Guard([this] { quitting.Invoke(); });
    scope->Dispose();
    scene.Clear();
    MainThread::Clear();
    scene.Clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("Unable to use the engine without a runtime.");
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::SetVSyncCount(int count) {
    if (!options.Headless) {
        window->SetSwapInterval(count);
    }
}

void Runtime::Run() {
    FramePacer pacer;
    while (!quitRequested) {
        const float deltaTime = pacer.AwaitFrame(targetFrameRate);
        PollWindow();
        Step(deltaTime);
    }
}

void Runtime::Step(float deltaTime) {
    if (paused) {
        return;
    }

    // Reading the thread's processor time is a system call, made twice a frame; the short span of drawing is timed by
    // the wall clock, which is not one.
    const double start = ThreadMilliseconds();
    // A view may fill its meshes while it is hidden, ahead of the frame that first draws them: those count as much.
    const std::uint64_t fillingsBefore = Graphic::Fillings();
    const std::uint64_t finishingsBefore = SceneObject::Finishings();
    const std::size_t letGo = RunPhases(deltaTime);
    drawList->Build();
    const FrameWork work{.MeshesFilled = static_cast<int>(Graphic::Fillings() - fillingsBefore),
                         .ObjectsDestroyed = static_cast<int>(SceneObject::Finishings() - finishingsBefore),
                         .ObjectsLetGo = letGo,
                         .MeshesMoved = drawList->MeshesMoved(),
                         .MeshesMovedBefore = lastFrame.MeshesMoved,
                         .BringsAScreenIn = std::exchange(bringsAScreenIn, false),
                         .ReadiesAhead = std::exchange(readiesAhead, false)};
    const std::size_t freeing = FreeingBudget(work, freeingPutOff);
    freeingPutOff = freeing == 0;
    // What a frame frees the allocator sorts in the same frame, a share at a time, rather than all of it in a later one.
    const bool freesSome = freeing > 0 && PostponedFreesLeft() > 0;
    FreePostponed(freeing);
    if (freesSome) {
        TidyFreedBlocks();
    }
    // The device's compiler takes blocks by the megabyte and writes little of them: the heap's room, brought in under
    // them, would stay in memory for nothing.
    if (!compilerKept) {
        heapRoom.KeepUp();
    }

    lastFrame = {.DrawCalls = drawList->DrawCalls(), .MeshesRebuilt = work.MeshesFilled, .MeshesMoved = work.MeshesMoved};
    double milliseconds = 0;
    if (const std::optional<std::uint64_t> look = DrawsEveryFrame() ? ChangedLook() : std::nullopt) {
        milliseconds = ThreadMilliseconds() - start;
        Draw(*look);
        lastFrame.IsDrawn = true;
        const SteadyClock::time_point drawn = SteadyClock::now();
        FinishFrame(deltaTime);
        milliseconds += MillisecondsSince(drawn);
    } else {
        FinishFrame(deltaTime);
        milliseconds = ThreadMilliseconds() - start;
    }
    lastFrame.CpuMilliseconds = std::max(0.0, milliseconds - std::exchange(preparingMilliseconds, 0));
    if (DrawsEveryFrame()) {
        NoteRest(lastFrame.IsDrawn ? 0 : deltaTime);
    }
    audio.Advance(deltaTime);
}

std::size_t Runtime::RunPhases(float deltaTime) {
    // Whatever lets go of a closed screen, a tap's handler, a finished tween, a routine, a task's continuation or the
    // destruction of its objects, may hold the last reference to its presenter and views: the screen is freed over the
    // frames after this one, within their budget, rather than all in the frame that let it go.
    const PostponingFrees postpone;
    // Work of other threads that ends from here on, such as that begun by a touch, is taken up in the next frame: so a run
    // on a clock that waits for the work between frames is the same however quickly the work ended.
    MainThread::BeginFrame();
    scene.BeginFrame(deltaTime);
    input.Dispatch();
    RunFixedSteps(deltaTime);
    MainThread::RunPending();
    scene.RunPhase(FramePhase::Frame, deltaTime);
    scene.RunRoutines();
    scene.RunPhase(FramePhase::LateFrame, deltaTime);
    return scene.FinishDestruction(LetGoPerFrame);
}

void Runtime::NoteRest(float undrawnSeconds) {
    const float before =
        std::exchange(secondsAtRest, undrawnSeconds == 0 ? 0 : std::min(secondsAtRest + undrawnSeconds, SecondsToRest));
    // A screen that has closed leaves megabytes free in the allocator's pools, which the one after it may never take up.
    // Giving them back holds each pool in turn for some milliseconds, which a frame of a screen at rest can spare.
    if (before < SecondsToRest && secondsAtRest >= SecondsToRest) {
        renderer->Rest();
        GiveBackFreePages();
    }
}

void Runtime::GiveBackFreePages() {
    if (!givingBackFreePages.valid() || givingBackFreePages.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        givingBackFreePages = RunMeanwhile([] { HeapRoom::GiveBackFreePages(); });
    }
}

void Runtime::FinishFrame(float deltaTime) {
    drawList->Clear();
    scene.RunPhase(FramePhase::EndOfFrame, deltaTime);
    // What the frame handed to other threads begins now, when they no longer work beside it.
    MainThread::EndFrame();
}

bool Runtime::PrepareShader(std::string_view name) {
    if (!renderer) {
        return true;
    }

    compilerKept = true;
    // Reading the shader's file is the game's work; compiling it is the device's.
    const Shader* const shader = Shader::Find(name);
    const SteadyClock::time_point begun = SteadyClock::now();
    const bool isReady = renderer->Prepare(shader);
    preparingMilliseconds += MillisecondsSince(begun);
    return isReady;
}

void Runtime::ReleaseShaderCompiler() {
    if (!renderer) {
        return;
    }

    compilerKept = false;
    const SteadyClock::time_point begun = SteadyClock::now();
    Renderer::ReleaseCompiler();
    if (window) {
        Window::ReleaseDeviceCode();
    }
    preparingMilliseconds += MillisecondsSince(begun);

    // Compiling left megabytes free in the allocator's pools that later screens may never take up. Giving them back takes
    // some milliseconds, over which the allocator holds each pool in turn: a frame of the loading screen can spare them, a
    // frame of play could not.
    GiveBackFreePages();
}

std::size_t Runtime::ShaderPrograms() const {
    return renderer ? renderer->LinkedPrograms() : 0;
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) {
        return;
    }

    if (paused) {
        input.CancelTouches();
    } else {
        presented.reset();
    }
    RunningTime::SetSuspended(paused);
    audio.SetPaused(paused);
    Console::Guard([&] { pauseChanged.Invoke(value); });
}

Bitmap Runtime::Capture() {
    Bitmap picture;
    Capture(picture);
    return picture;
}

void Runtime::Capture(Bitmap& picture) {
    Renderer& ready = RequireRenderer();
    DrawList list;
    list.Build();
    ready.Render(list, FrameOf(options, *window, display)).Read(picture);
}

Bitmap Runtime::Capture(const Camera& camera, glm::ivec2 size) {
    Renderer& ready = RequireRenderer();
    DrawList list;
    list.Build(&camera);

    Renderer::Frame frame = FrameOf(options, *window, display);
    frame.Size = size;
    frame.PixelsPerUnit = static_cast<float>(size.y) / options.ScreenUnits.y;
    return ready.Render(list, frame).Read();
}

void Runtime::CaptureInto(Texture& target) {
    if (renderer) {
        DrawList list;
        list.Build();
        renderer->RenderInto(target, list, FrameOf(options, *window, display));
        target.NoteChange();
    }
}

void Runtime::RunFixedSteps(float deltaTime) {
    // The tolerance keeps a frame of exactly n steps from losing one to rounding.
    constexpr double Tolerance = 1e-7;
    for (unsteppedTime += deltaTime; unsteppedTime + Tolerance >= fixedStep; unsteppedTime -= fixedStep) {
        scene.RunPhase(FramePhase::FixedStep, static_cast<float>(fixedStep));
    }
}

void Runtime::PollWindow() {
    if (options.Headless) {
        return;
    }

    Window::News news = window->Poll();
    for (InputEvent& event : news.Input) {
        input.Post(std::move(event));
    }
    SetPaused(news.IsMinimised.value_or(paused));
    if (news.NeedsDrawing) {
        presented.reset();
    }
    quitRequested |= news.QuitRequested;
}

std::optional<std::uint64_t> Runtime::ChangedLook() const {
    const Renderer::Frame frame = LoopFrameOf(options, *window, display);
    Fingerprint look;
    look.Add(drawList->Hash()).Add(frame.Size).Add(frame.PixelsPerUnit);
    if (drawList->ShowsTime()) {
        look.Add(frame.Time);
    }
    look.Add(window->ScreenArea().Corner);
    return look.Value() == presented ? std::nullopt : std::optional(look.Value());
}

void Runtime::Draw(std::uint64_t look) {
    const Renderer::Frame frame = LoopFrameOf(options, *window, display);
    if (options.Headless) {
        renderer->Render(*drawList, frame);
        Renderer::Finish();
    } else {
        renderer->RenderToWindow(*drawList, frame, window->ScreenArea().Corner);
        window->Present();
    }
    // A picture that still lacks something is drawn again in the next frame, even though its list stays the same.
    presented = renderer->IsComplete() ? std::optional(look) : std::nullopt;
}

Renderer& Runtime::RequireRenderer() {
    if (!window) {
        window = std::make_unique<Window>(options.Title, options.ScreenUnits, true);
    }
    if (!renderer) {
        // Smooth edges are too slow for a processor that must also draw every frame.
        renderer = std::make_unique<Renderer>(!DrawsEveryFrame() || !Renderer::IsSoftware());
    }
    return *renderer;
}

} // namespace Quandrel::Engine

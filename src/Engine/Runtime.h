#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/HeapRoom.h"
#include "Engine/Scene/Scene.h"
#include "Quandrel.Core/Async/WorkResult.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Engine {

class Camera;
class DrawList;
class Renderer;
class Window;

struct RuntimeOptions {
    std::string Title;
    std::string Icon;              ///< The window's, as the path of a picture resource.
    Vector2 ScreenUnits{390, 844}; ///< The shape of the screen.
    /// Without a window. Nothing is drawn, and no graphics device is needed, until a picture is asked for.
    bool Headless = false;
    float HeadlessScale = 1;     ///< Pixels to a unit.
    bool DrawEveryFrame = false; ///< Headless only.
};

/// What one frame cost.
struct FrameStats {
    double CpuMilliseconds = 0; ///< On the main thread, outside the graphics device.
    int DrawCalls = 0;
    int MeshesRebuilt = 0; ///< Filled in the frame, by its drawing or ahead of it.
    int MeshesMoved = 0;   ///< Into world space, rather than kept from an earlier frame.
    /// Whether it went to the graphics device, known from the end-of-frame pass on. A frame that would look the same as the
    /// last one drawn is not drawn.
    bool IsDrawn = false;
};

/// The running engine: the scene, its input and its picture, and the loop that drives them. There is one at a time.
///
/// A frame is: input; fixed steps; posted work and delays; the frame pass; routines; the late pass; destruction; drawing;
/// the end-of-frame pass.
class Runtime {
public:
    static constexpr float DefaultFrameTime = 1.0f / 60;

    /// Throws, with a message for the player, when there is to be a window and none can be had.
    explicit Runtime(RuntimeOptions options);
    /// Raises `Quitting`, then destroys the scene.
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    bool IsHeadless() const { return options.Headless; }
    bool DrawsEveryFrame() const { return !options.Headless || options.DrawEveryFrame; }
    const Engine::Display& Display() const { return display; }
    Engine::Scene& Scene() { return scene; }
    Engine::Input& Input() { return input; }
    AudioDevice& Audio() { return audio; }

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    /// Tells that this frame is among the costliest of a screen though its work does not show it, as the one that brings the
    /// screen in is: it frees nothing of what earlier frames tore down, as such frames do.
    void PutOffFreeing() { bringsAScreenIn = true; }
    /// Tells that this frame makes hidden parts of a screen ready ahead of the frames that show them: it frees half as much
    /// of what earlier frames tore down, and leaves the rest to the quieter frames after it.
    void ShareFreeing() { readiesAhead = true; }
    /// How many refreshes of the display a frame stays for, at least.
    void SetVSyncCount(int count);
    void SetFixedStep(double seconds) { fixedStep = seconds; }
    /// Frames that are not a whole number of fixed steps long take one more step in some than in others, by turns that
    /// follow from the frame the run began in. From here on they follow from this frame instead: the next one takes its
    /// first step a whole step after it begins, so what starts now steps as often in each of its frames wherever it starts.
    void RestartFixedSteps() { unsteppedTime = 0; }

    /// Runs frames in real time until the window is closed, the process is told to end or `Quit` is called.
    void Run();
    void Quit() { quitRequested = true; }

    /// Runs one frame, unless paused. Whoever steps a headless runtime also advances the clock.
    void Step(float deltaTime = DefaultFrameTime);
    const FrameStats& LastFrame() const { return lastFrame; }

    /// Readies the shader of that name for drawing, so that the first frame that shows it need not wait for it to be
    /// compiled. Returns whether it is ready; otherwise ask again in a later frame. Without a graphics device there is
    /// nothing to do.
    bool PrepareShader(std::string_view name);
    /// Frees what the graphics device keeps for compiling shaders, once every shader has been prepared.
    void ReleaseShaderCompiler();
    /// How many programs the graphics device holds for the shaders drawn or prepared so far; shaders of the same source and
    /// blending share one.
    std::size_t ShaderPrograms() const;

    /// Sends the game to the background or brings it back, as minimising and restoring the window do.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    Games::IEvent<bool>& PauseChanged() { return pauseChanged; }
    Games::IEvent<>& Quitting() { return quitting; }

    /// Draws the scene as it is now. Throws when there is no graphics device.
    Bitmap Capture();
    /// Likewise, into a picture whose memory serves again for a frame of the same size.
    void Capture(Bitmap& picture);
    /// Likewise, but only what one camera sees, scaled to a size in pixels.
    Bitmap Capture(const Camera& camera, glm::ivec2 size);
    /// Draws the scene as it is now into a texture, leaving out whatever shows that texture. A headless runtime that has
    /// drawn nothing yet leaves the texture blank.
    void CaptureInto(Texture& target);

private:
    /// A frame's work up to drawing: input, fixed steps, posted work, the passes, routines and destruction. Gives how many
    /// ended objects it let go of.
    std::size_t RunPhases(float deltaTime);
    void RunFixedSteps(float deltaTime);
    void PollWindow();
    void FinishFrame(float deltaTime);
    /// What the frame built would look like, unless the same as the picture presented.
    std::optional<std::uint64_t> ChangedLook() const;
    void Draw(std::uint64_t look);
    /// Counts the seconds for which frames have not been drawn, and gives back free pages once a screen has come to rest.
    void NoteRest(float undrawnSeconds);
    /// Gives the allocator's free pages back to the system meanwhile, unless it is still at it.
    void GiveBackFreePages();
    Renderer& RequireRenderer();

    /// Before the window: the allocator fixes how many pools it may keep when a second thread first asks it for memory, and
    /// the window starts the software device's threads.
    struct AllocatorTuning {
        AllocatorTuning();
    };

    AllocatorTuning allocatorTuning;
    HeapRoom heapRoom;
    RuntimeOptions options;
    LocalScope scope;
    Games::Event<bool> pauseChanged{scope};
    Games::Event<> quitting{scope};
    std::unique_ptr<DrawList> drawList;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Engine::Display display;
    AudioDevice audio{options.Headless};
    Engine::Scene scene;
    Engine::Input input;
    FrameStats lastFrame;
    std::optional<std::uint64_t> presented; ///< How the picture last presented looks; none when it must be drawn again.
    double preparingMilliseconds = 0;       ///< Spent in the graphics calls of `PrepareShader` during this frame.
    bool compilerKept = false;              ///< From the first shader prepared until the device's compiler is let go.
    WorkResult<void> givingBackFreePages;
    float secondsAtRest = 0; ///< Over which no frame has been drawn, up to the time that it takes to come to rest.
    int targetFrameRate = 60;
    double fixedStep = 0.01;
    double unsteppedTime = 0;
    bool freeingPutOff = false;   ///< The last frame freed nothing of what earlier frames tore down.
    bool bringsAScreenIn = false; ///< This frame does, as `PutOffFreeing` says.
    bool readiesAhead = false;    ///< This frame makes hidden parts ready, as `ShareFreeing` says.
    bool paused = false;
    bool quitRequested = false;
};

} // namespace Quandrel::Engine

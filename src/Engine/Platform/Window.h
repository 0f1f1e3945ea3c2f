#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Platform/Display.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Quandrel::Engine {

/// The desktop window with its OpenGL ES 3 context. The game's screen keeps its shape in the middle of it.
class Window {
public:
    /// Where the screen is drawn, in the window's pixels.
    struct Area {
        glm::ivec2 Corner;
        glm::ivec2 Size;
    };

    /// What has happened since the last poll.
    struct News {
        std::vector<InputEvent> Input;
        std::optional<bool> IsMinimised;
        bool QuitRequested = false; ///< By the close button, SIGINT or SIGTERM.
        bool NeedsDrawing = false;  ///< What the window shows was lost or uncovered, so that it must be drawn again.
    };

    /// An offscreen window needs no desktop. Throws when there can be no window or no context.
    Window(const std::string& title, Vector2 screenUnits, bool offscreen);
    ~Window();

    const Engine::Display& Display() const { return display; }
    Area ScreenArea() const;

    void SetIcon(const Bitmap& icon);
    /// A driver that does not offer the interval keeps the one it has.
    void SetSwapInterval(int refreshes);

    News Poll();
    void Present();

    /// Gives back the pages of code of the libraries that windows and their contexts loaded, as when the device's compiler
    /// is let go: what draws comes back at the next frame, and the compiler only with a shader compiled later.
    static void ReleaseDeviceCode();

private:
    /// The video subsystem, for as long as it exists.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void MeasureDisplay();
    void Translate(const SDL_Event& event, News& news) const;
    /// From fractions of the window, counted from its top left, to the screen's pixels.
    Vector2 ToScreen(Vector2 fraction) const;
    Vector2 MouseToScreen(int x, int y) const;

    Video video;
    Vector2 screenUnits;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Engine::Display display;
};

} // namespace Quandrel::Engine

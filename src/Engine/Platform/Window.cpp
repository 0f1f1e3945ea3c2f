/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the engine's input.
 * Poll drains the event queue through Translate into one News, with pointer positions mapped by
 * MouseToScreen and ToScreen to the screen's pixels. ScreenArea works out the letterboxed area
 * afresh at each call, while the display that those pixels refer to is measured once, in the
 * constructor.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Platform/LinkingTables.h"
#include "Engine/Platform/LoadedCode.h"
#include "Engine/Platform/System.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Quandrel::Engine {

namespace {

constexpr std::int64_t MouseTouchId = -1;

// SDL keeps only its latest error, so this must come straight after the call that failed.
[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ").");
}

/// One unit to a point where the desktop is tall enough, more where it is much taller.
glm::ivec2 OpeningSize(Vector2 screenUnits) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return screenUnits;
    }

    // How often the screen's height fits into 92% of the usable desktop, rounded down to a half.
    // For 640 units, a desktop 1500 high gives 2.16 and so 2; one 600 high gives 0.86, taken
    // unrounded.
    const float room = 0.92f * static_cast<float>(desktop.h) / screenUnits.y;
    return glm::round(screenUnits * (room < 1 ? room : std::floor(room * 2) / 2));
}

SDL_Window* OpenWindow(const std::string& title, Vector2 screenUnits, bool offscreen) {
    // SDL chooses the window's pixel format from these attributes, so they are set before it is
    // made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The renderer draws into the window itself where it can, the world with depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, offscreen ? 0 : 24);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 size = offscreen ? glm::ivec2(1) : OpeningSize(screenUnits);
    const Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* const window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        Fail("Unable to open a window with OpenGL ES 3");
    }
    return window;
}

// Gives nothing for ordinary letters, which arrive as SDL_TEXTINPUT instead. A paste becomes typed
// text.
std::optional<InputEvent> TranslateKey(const SDL_Keysym& pressed) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

    if (pressed.sym == SDLK_v && (pressed.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        return TypedText{System::ClipboardText()};
    }
    return keys.contains(pressed.sym) ? std::optional<InputEvent>(keys.at(pressed.sym)) : std::nullopt;
}

TouchPhase PhaseOf(Uint32 eventType) {
    switch (eventType) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return TouchPhase::Began;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: return TouchPhase::Ended;
    default: return TouchPhase::Moved;
    }
}

} // namespace

Window::Video::Video(bool offscreen) {
    // The hints come before SDL_InitSubSystem, which reads some of them as it starts. Without this
    // one a finger would also arrive as a mouse and be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With "0", SDL turns SIGINT and SIGTERM into SDL_QUIT; offscreen, it leaves the signals
    // alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Unable to reach a display");
    }

    // Without a desktop the library falls back on a window that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A constructor that throws gets no destructor call, so the subsystem is closed by hand. A
        // driver named by hint or environment does not come here, even the offscreen one.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Unable to reach a display: neither X11 nor Wayland is running.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are made in the order of their declaration: video, window, context. They go in
// reverse, also when the body throws, so the context is deleted before its window and the
// subsystem closes last.
Window::Window(const std::string& title, Vector2 screenUnits, bool offscreen)
    : video(offscreen),
      screenUnits(screenUnits),
      window(OpenWindow(title, screenUnits, offscreen), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) {
        Fail("Unable to start OpenGL ES 3");
    }
    // Making the context loaded the device's driver and its compiler, the last of the large libraries: the loader is done
    // with their tables, and with those of everything loaded before them. Their setup ran all over their code, little of
    // which runs again: what the first frames draw and compile with comes back as they do.
    LinkingTables::Release();
    ReleaseDeviceCode();

    if (!offscreen) {
        SDL_GL_SetSwapInterval(1);
        SDL_SetWindowMinimumSize(window.get(), static_cast<int>(screenUnits.x / 4), static_cast<int>(screenUnits.y / 4));
        // Resizing does not measure again: the display keeps its size and ToScreen scales to it.
        MeasureDisplay();
    }
}

Window::~Window() = default;

void Window::ReleaseDeviceCode() {
    LoadedCode::ReleaseLoadedSince(LoadedCode::Linked());
}

void Window::SetSwapInterval(int refreshes) {
    SDL_GL_SetSwapInterval(refreshes);
}

// The largest area of the screen's shape that fits, centred. For 400 x 640 units in 1000 x 800
// pixels, room is 2.5 and 1.25; the lesser gives 500 x 800 at corner (250, 0). The minimum of one
// pixel keeps ToScreen from dividing by zero.
Window::Area Window::ScreenArea() const {
    glm::ivec2 whole;
    SDL_GL_GetDrawableSize(window.get(), &whole.x, &whole.y);

    const Vector2 room = Vector2(whole) / screenUnits;
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(screenUnits * std::min(room.x, room.y))), 1);
    return {(whole - size) / 2, size};
}

Window::News Window::Poll() {
    News news;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Translate(event, news);
    }
    return news;
}

void Window::SetIcon(const Bitmap& icon) {
    // The library only reads the pixels, and keeps a copy.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.Bytes.data()), icon.Width,
                                                                    icon.Height, 32, 4 * icon.Width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

// An area 800 pixels high for 640 units gives 1.25, rounded to 1, so a screen 400 units wide has a
// display of 400 x 640. A rate or DPI that SDL cannot tell leaves the value as it was.
void Window::MeasureDisplay() {
    // A whole number of pixels to a unit keeps the screen's shape exact.
    display.PixelsPerUnit = std::max(1.0f, std::round(static_cast<float>(ScreenArea().Size.y) / screenUnits.y));
    display.Width = static_cast<int>(screenUnits.x * display.PixelsPerUnit);
    display.Height = static_cast<int>(screenUnits.y * display.PixelsPerUnit);

    const int index = SDL_GetWindowDisplayIndex(window.get());
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
        display.RefreshRate = mode.refresh_rate;
    }
    if (float dpi = 0; SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0) {
        display.Dpi = dpi;
    }
}

void Window::Translate(const SDL_Event& event, News& news) const {
    switch (event.type) {
    case SDL_QUIT: news.QuitRequested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            // Stays empty unless one of these events came; the last in a poll wins.
            news.IsMinimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        }
        news.NeedsDrawing |= event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            news.Input.emplace_back(Touch{PhaseOf(event.type), MouseToScreen(event.button.x, event.button.y), MouseTouchId});
        }
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            news.Input.emplace_back(Touch{TouchPhase::Moved, MouseToScreen(event.motion.x, event.motion.y), MouseTouchId});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        news.Input.emplace_back(Touch{PhaseOf(event.type), ToScreen({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId});
        break;
    case SDL_MOUSEWHEEL:
        news.Input.emplace_back(
            WheelTurn{{event.wheel.preciseX, event.wheel.preciseY}, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY)});
        break;
    case SDL_TEXTINPUT: news.Input.emplace_back(TypedText{event.text.text}); break;
    case SDL_KEYDOWN:
        if (std::optional<InputEvent> key = TranslateKey(event.key.keysym)) {
            news.Input.push_back(std::move(*key));
        }
        break;
    default: break;
    }
}

// Flips y, so that the result counts from the bottom. With a 500 x 800 area at (250, 0) in 1000 x
// 800 pixels, (0.5, 0.25) is pixel (500, 600), which is (0.5, 0.75) of the area and (200, 480) on
// a 400 x 640 display. Points in the bars fall outside the display and are not clamped.
Vector2 Window::ToScreen(Vector2 fraction) const {
    glm::ivec2 whole;
    SDL_GL_GetDrawableSize(window.get(), &whole.x, &whole.y);

    const Area area = ScreenArea();
    const Vector2 pixel = Vector2(fraction.x, 1 - fraction.y) * Vector2(whole);
    return (pixel - Vector2(area.Corner)) / Vector2(area.Size) * display.Size();
}

Vector2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // The half aims at the middle of the point. Mouse positions are in window points, which high
    // DPI makes differ from drawable pixels, so they are divided by the window's size.
    return ToScreen((Vector2(x, y) + 0.5f) / Vector2(points));
}

} // namespace Quandrel::Engine

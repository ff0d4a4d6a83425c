/*
 * Opens an SDL window with an OpenGL ES 2 context, shows frames in it and measures it in pixels
 * and in mouse units. The order in open() matters: SDL picks its video driver by the hints when
 * video starts, and reads the context attributes when the window and context are made. If either
 * cannot be made, all is closed again and an exception carries SDL's reason.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

void startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // signals are the host's business
    // Keeps SDL from reporting a touch as the mouse as well, or the mouse as a touch, so that one
    // press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front reaches the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Where there is no ES 2, EGL says so, and quietly if asked. GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The 0 leaves a value that the environment already has.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const char* displays = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    // The list is tried in order and is only a default, so SDL_VIDEODRIVER in the environment
    // beats it. Offscreen overrides even that.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displays,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
}

void request(const ContextAttributes& attributes) {
    // Without the ES profile, 2.0 would mean desktop OpenGL 2.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size fitDisplay(Size wanted) {
    constexpr float kShare = 0.9f;  // the rest is for the title bar
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return wanted;
    const Size room = sizeOf(display.w, display.h) * kShare;
    // The smaller ratio keeps the shape, and the 1 keeps a small window from growing. 1000 x 2000
    // on a usable 1920 x 1000 has room for 1728 x 900, so the ratios are 1.728 and 0.45 and the
    // window becomes 450 x 900.
    return wanted * std::min({1.0f, room.width / wanted.width, room.height / wanted.height});
}

}  // namespace

Window& window() {
    return service<Window>();
}

void Window::open(const Options& options, const ContextAttributes& attributes) {
    startVideo(options.offscreen);
    request(attributes);
    const Size size = options.offscreen ? options.size : fitDisplay(options.size);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        // Copied before close(), whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error(fmt::format("OpenGL ES 2 is not available ({})", reason));
    }
    // Makes present() keep to the display's refresh. The result is not checked, so a driver that
    // refuses does not stop the game.
    SDL_GL_SetSwapInterval(1);
}

void Window::close() {
    // The context goes before its window. Both handles become null, so a second close() destroys
    // nothing twice.
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_Quit();
}

void Window::setIcon(std::string_view file) {
    // A missing or unreadable picture gives an empty image, and the window keeps the icon it has.
    const Image icon = Image::decode(files().read(file).value_or(""));
    if (!icon.empty()) SDL_SetWindowIcon(window_, icon.surface());
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return sizeOf(width, height);
}

Size Window::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return sizeOf(width, height);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine

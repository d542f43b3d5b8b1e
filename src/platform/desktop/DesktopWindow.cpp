/*
 * Wraps one GLFW window and turns its callbacks into a queue of window events. Open starts GLFW,
 * creates the window and its context, and registers static handlers that find their object through
 * the window's user pointer. The handlers convert cursor positions to drawing-surface pixels and
 * push events, which TakeEvents hands over in order of arrival. Close undoes all this and also
 * runs at the start of Open, after a failed window creation and in the destructor.
 */
#include "platform/desktop/DesktopWindow.h"

#include <cstdlib>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/shared/Utf8.h"

namespace desktop {
namespace {

// GLFW owns the text and keeps it only until the next error or glfwTerminate, hence the copy into
// a string.
std::string LastGlfwError() {
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "unknown error";
}

}  // namespace

DesktopWindow::~DesktopWindow() {
    Close();
}

bool DesktopWindow::Open(std::string_view title, int width, int height, std::string& error) {
    Close();
#if defined(__linux__)
    // Without either variable GLFW's X11 start-up fails with a message that does not say why.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        error = "no display: DISPLAY is not set";
        return false;
    }
#endif
    if (glfwInit() != GLFW_TRUE) {
        error = "no display: " + LastGlfwError();
        return false;
    }
    // Set before the window exists, so that Close also ends GLFW when window creation fails.
    glfwStarted_ = true;
#if defined(__EMSCRIPTEN__)
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
#else
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // macOS grants a core profile context only when forward compatibility is asked for too.
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
#endif
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    const std::string name(title);
    window_ = glfwCreateWindow(width, height, name.c_str(), nullptr, nullptr);
    if (!window_) {
        // The reason is read before Close, because glfwTerminate discards it.
        error = "no OpenGL 3.3 window: " + LastGlfwError();
        Close();
        return false;
    }
    // Must precede the callbacks, which reach this object through From.
    glfwSetWindowUserPointer(window_, this);
    glfwMakeContextCurrent(window_);
    // The interval belongs to the current context, so this has to follow glfwMakeContextCurrent.
    glfwSwapInterval(1);
    // The size callback reports changes only, so the first size is fetched here.
    glfwGetFramebufferSize(window_, &pixelWidth_, &pixelHeight_);
    glfwSetCursorPosCallback(window_, &DesktopWindow::OnCursor);
    glfwSetMouseButtonCallback(window_, &DesktopWindow::OnButton);
    glfwSetKeyCallback(window_, &DesktopWindow::OnKey);
    glfwSetCharCallback(window_, &DesktopWindow::OnChar);
    glfwSetFramebufferSizeCallback(window_, &DesktopWindow::OnFramebufferSize);
    return true;
}

// The window goes before GLFW itself, and each handle or flag is reset, so a second call finds
// nothing to release.
void DesktopWindow::Close() {
    if (window_) glfwDestroyWindow(window_);
    window_ = nullptr;
    if (glfwStarted_) glfwTerminate();
    glfwStarted_ = false;
    fullScreen_ = false;
    events_.clear();
}

void DesktopWindow::PollEvents() {
    glfwPollEvents();
}

std::vector<WindowEvent> DesktopWindow::TakeEvents() {
    std::vector<WindowEvent> out;
    // The swap leaves the queue empty, so each event is handed out once.
    out.swap(events_);
    return out;
}

bool DesktopWindow::closeRequested() const {
    // A missing window counts as a close request, which ends a loop that waits for one.
    return !window_ || glfwWindowShouldClose(window_) == GLFW_TRUE;
}

void DesktopWindow::RequestClose() {
    if (window_) glfwSetWindowShouldClose(window_, GLFW_TRUE);
}

void DesktopWindow::SwapBuffers() {
    if (window_) glfwSwapBuffers(window_);
}

void DesktopWindow::ToggleFullScreen() {
    if (!window_) return;
    if (fullScreen_) {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_,
                             windowedHeight_, GLFW_DONT_CARE);
        fullScreen_ = false;
    } else {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        // Without a video mode the window stays as it is, and the saved position and size are not
        // touched.
        if (!mode) return;
        // Saved before the switch, since afterwards GLFW would report the full-screen placement;
        // the other branch restores these values.
        glfwGetWindowPos(window_, &windowedX_, &windowedY_);
        glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
        fullScreen_ = true;
    }
    // Some drivers forget the swap interval when the window changes monitor.
    glfwSwapInterval(1);
}

DesktopWindow& DesktopWindow::From(GLFWwindow* window) {
    return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
}

void DesktopWindow::SetSize(int width, int height) {
    if (window_) glfwSetWindowSize(window_, width, height);
}

// For an 800x600 window on a 1600x1200 surface both scales are 2, so cursor (100, 50) becomes
// (200, 1100). A window side of zero uses scale 1 to avoid dividing by zero.
host::Vec2 DesktopWindow::CursorToPixels(double x, double y, int windowWidth, int windowHeight,
                                         int pixelWidth, int pixelHeight) {
    const double sx = windowWidth > 0 ? static_cast<double>(pixelWidth) / windowWidth : 1.0;
    const double sy = windowHeight > 0 ? static_cast<double>(pixelHeight) / windowHeight : 1.0;
    return {static_cast<float>(x * sx), static_cast<float>(pixelHeight - y * sy)};
}

host::Vec2 DesktopWindow::ToPixels(double x, double y) const {
    int w = 1, h = 1;
    glfwGetWindowSize(window_, &w, &h);
    return CursorToPixels(x, y, w, h, pixelWidth_, pixelHeight_);
}

void DesktopWindow::Push(WindowEvent::Kind kind, host::Vec2 position, std::string text) {
    events_.push_back({kind, position, std::move(text)});
}

void DesktopWindow::OnCursor(GLFWwindow* window, double x, double y) {
    DesktopWindow& self = From(window);
    self.Push(WindowEvent::Kind::PointerMove, self.ToPixels(x, y));
}

void DesktopWindow::OnButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    DesktopWindow& self = From(window);
    double x = 0, y = 0;
    // The button callback carries no position, so the cursor is asked for it.
    glfwGetCursorPos(window, &x, &y);
    self.Push(action == GLFW_PRESS ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp,
              self.ToPixels(x, y));
}

// Escape and F11 act on the first press only, so holding F11 does not flip the mode again and
// again. Backspace also acts on repeats and travels as the text "\b", because GLFW's character
// callback does not report it.
void DesktopWindow::OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    DesktopWindow& self = From(window);
    if (action == GLFW_PRESS && key == GLFW_KEY_ESCAPE) {
        self.Push(WindowEvent::Kind::BackKey, {});
    } else if (action == GLFW_PRESS && key == GLFW_KEY_F11) {
        self.ToggleFullScreen();
    } else if ((action == GLFW_PRESS || action == GLFW_REPEAT) && key == GLFW_KEY_BACKSPACE) {
        self.Push(WindowEvent::Kind::Text, {}, "\b");
    }
}

void DesktopWindow::OnChar(GLFWwindow* window, unsigned codepoint) {
    From(window).Push(WindowEvent::Kind::Text, {}, Utf8::Encode(static_cast<char32_t>(codepoint)));
}

void DesktopWindow::OnFramebufferSize(GLFWwindow* window, int width, int height) {
    DesktopWindow& self = From(window);
    self.pixelWidth_ = width;
    self.pixelHeight_ = height;
}

}  // namespace desktop

#pragma once
// The GLFW window with its OpenGL context: opened with vsync on, resizable, F11 between a
// window and the full screen. Mouse, keys and typed characters are queued as window events
// for the frame loop to hand to the game. GLFW is started and stopped with the window, so
// there is one window at a time.

#include <string>
#include <string_view>
#include <vector>

#include "platform/shared/WindowEvent.h"

struct GLFWwindow;

namespace desktop {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window and makes its context current. False, with a one-line reason in
    // `error`, when there is no display or no OpenGL 3.3 (ES 3.0 on the web).
    bool Open(std::string_view title, int width, int height, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Gathers what happened since the last call.
    void PollEvents();
    std::vector<WindowEvent> TakeEvents();
    bool closeRequested() const;
    // As if the user closed the window: the frame loop ends after the current frame.
    void RequestClose();
    void SwapBuffers();
    void ToggleFullScreen();
    bool fullScreen() const { return fullScreen_; }
    // Asks for a window of that size (the system may give another).
    void SetSize(int width, int height);

    // A cursor position in window units from the top-left corner, as pixels of a drawing
    // surface from its bottom-left corner, y up.
    static host::Vec2 CursorToPixels(double x, double y, int windowWidth, int windowHeight,
                                     int pixelWidth, int pixelHeight);

    // The drawing surface in pixels (on high-density screens larger than the window).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

private:
    static DesktopWindow& From(GLFWwindow* window);
    static void OnCursor(GLFWwindow* window, double x, double y);
    static void OnButton(GLFWwindow* window, int button, int action, int mods);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* window, unsigned codepoint);
    static void OnFramebufferSize(GLFWwindow* window, int width, int height);

    host::Vec2 ToPixels(double x, double y) const;
    void Push(WindowEvent::Kind kind, host::Vec2 position, std::string text = {});

    GLFWwindow* window_ = nullptr;
    bool glfwStarted_ = false;
    bool fullScreen_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    std::vector<WindowEvent> events_;
};

}  // namespace desktop

#pragma once
// The size of the screen in pixels, set by the backend (the headless one keeps 1920 x 1080).

namespace host {

class World;

class Screen {
public:
    explicit Screen(World&) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

private:
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace host

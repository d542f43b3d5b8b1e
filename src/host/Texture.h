#pragma once
// A picture in memory: 8-bit channels, rows from the bottom up (as the screen is read).
// The backend uploads it when it draws; `version` tells it when the pixels changed.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class Texture {
public:
    enum class Format { RGB24, RGBA32 };

    Texture(int width, int height, Format format = Format::RGBA32, bool mipmaps = false)
        : width_(width), height_(height), format_(format), mipmaps_(mipmaps),
          pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * channels(), 0) {}

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool mipmaps() const { return mipmaps_; }
    int channels() const { return format_ == Format::RGB24 ? 3 : 4; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Marks the pixels as changed, so a backend uploads them again.
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

private:
    int width_;
    int height_;
    Format format_;
    bool mipmaps_;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 1;
};

}  // namespace host

#pragma once
// A picture in memory: 8-bit channels, rows from the bottom up (as the screen is read).
// The backend uploads it when it draws; `version` tells it when the pixels changed.
// A picture may be painted on first use: its size is known up front and a painter fills the
// pixels the first time they are read (the backend, to draw it), so a picture nobody draws,
// or any picture in a run without a screen, costs no painting. A painter may need groundwork
// first (setting up what it paints with); a backend preparing a scene can do it a step a frame
// ahead of the painting, so no one frame pays for all of it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

class Texture {
public:
    enum class Format { RGB24, RGBA32 };
    // Fills the pixels, handed over zeroed at the picture's full size.
    using Painter = std::function<void(std::vector<std::uint8_t>& pixels)>;
    // One step of a painter's groundwork, or a share of it: true once the step is done.
    using Groundwork = std::function<bool()>;

    Texture(int width, int height, Format format = Format::RGBA32, bool mipmaps = false)
        : width_(width), height_(height), format_(format), mipmaps_(mipmaps),
          pixels_(byteCount(), 0) {}
    Texture(int width, int height, Format format, bool mipmaps, Painter painter,
            std::vector<Groundwork> groundwork = {})
        : width_(width), height_(height), format_(format), mipmaps_(mipmaps),
          groundwork_(std::move(groundwork)), painter_(std::move(painter)) {}

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool mipmaps() const { return mipmaps_; }
    int channels() const { return format_ == Format::RGB24 ? 3 : 4; }
    // Painted on the first call for a picture painted on first use.
    std::vector<std::uint8_t>& pixels() {
        Paint();
        return pixels_;
    }
    const std::vector<std::uint8_t>& pixels() const {
        Paint();
        return pixels_;
    }
    // Whether the pixels exist yet.
    bool painted() const { return !painter_; }
    // The next step of the groundwork (or a share of it), or the painting once none is left;
    // true once painted.
    bool PaintStep();
    // Marks the pixels as changed, so a backend uploads them again.
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

private:
    size_t byteCount() const {
        return static_cast<size_t>(width_) * static_cast<size_t>(height_) *
               static_cast<size_t>(channels());
    }
    void Paint() const;

    int width_;
    int height_;
    Format format_;
    bool mipmaps_;
    // Filled (and the painter let go) the first time the pixels are read.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<Groundwork> groundwork_;  // steps not yet done, in order
    size_t groundworkDone_ = 0;
    mutable Painter painter_;
    unsigned version_ = 1;
};

}  // namespace host

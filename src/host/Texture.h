#pragma once
// A picture in memory: 8-bit channels, rows from the bottom up (as the screen is read).
// The backend uploads it when it draws; `version` tells it when the pixels changed.
// A picture may be painted on first use: its size is known up front and a painter fills the
// pixels the first time they are read (the backend, to draw it), so a picture nobody draws,
// or any picture in a run without a screen, costs no painting. A painter may need groundwork
// first (setting up what it paints with), and may paint a band of rows at a time: a backend
// preparing a scene can do the groundwork a step a frame and the painting a few bands a
// frame ahead of the picture's first use, so no one frame pays for all of it.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace host {

class Texture {
public:
    enum class Format { RGB24, RGBA32 };
    // Fills the pixels, handed over zeroed at the picture's full size.
    using Painter = std::function<void(std::vector<std::uint8_t>& pixels)>;
    // Fills rows [firstRow, endRow) of the pixels (handed over zeroed at the picture's full
    // size) and leaves the others as they are; called for each band in turn, bottom up.
    using BandPainter =
        std::function<void(std::vector<std::uint8_t>& pixels, int firstRow, int endRow)>;
    // One step of a painter's groundwork, or a share of it: true once the step is done.
    using Groundwork = std::function<bool()>;

    Texture(int width, int height, Format format = Format::RGBA32, bool mipmaps = false)
        : width_(width), height_(height), format_(format), mipmaps_(mipmaps),
          pixels_(byteCount(), 0), bandRows_(height) {}
    // Painted whole, in one call.
    Texture(int width, int height, Format format, bool mipmaps, Painter painter,
            std::vector<Groundwork> groundwork = {});
    // Painted in bands of `bandRows` rows (the last may be shorter).
    Texture(int width, int height, Format format, bool mipmaps, int bandRows,
            BandPainter painter, std::vector<Groundwork> groundwork = {});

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
    // The next step of the groundwork (or a share of it), or once none is left the next bands
    // of the painting, as many as fit in about `pixels` pixels but one at least; true once
    // painted.
    bool PaintStep(int pixels = std::numeric_limits<int>::max());
    // Rows painted so far: all of them once painted.
    int rowsPainted() const { return painter_ ? nextRow_ : height_; }
    // Marks the pixels as changed, so a backend uploads them again.
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

private:
    size_t byteCount() const {
        return static_cast<size_t>(width_) * static_cast<size_t>(height_) *
               static_cast<size_t>(channels());
    }
    void Paint() const;
    // Paints the next `bands` bands.
    void PaintBands(int bands) const;

    int width_;
    int height_;
    Format format_;
    bool mipmaps_;
    // Filled (and the painter let go) the first time the pixels are read.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<Groundwork> groundwork_;  // steps not yet done, in order
    size_t groundworkDone_ = 0;
    mutable BandPainter painter_;
    int bandRows_;
    mutable int nextRow_ = 0;  // the first row not yet painted
    unsigned version_ = 1;
};

}  // namespace host

/*
 * Fills a picture's pixels on demand, whole or in bands of rows. PaintStep spends its calls on the
 * groundwork first and then on bands, while Paint finishes the rest at once; both end in
 * PaintBands, and an empty painter_ means that the picture is complete.
 */
#include "host/Texture.h"

#include <algorithm>

namespace host {

// A whole-picture painter is a band painter whose single band covers the full height.
Texture::Texture(int width, int height, Format format, bool mipmaps, Painter painter,
                 std::vector<Groundwork> groundwork)
    : Texture(width, height, format, mipmaps, std::max(height, 1),
              [painter = std::move(painter)](std::vector<std::uint8_t>& pixels, int, int) {
                  painter(pixels);
              },
              std::move(groundwork)) {}

Texture::Texture(int width, int height, Format format, bool mipmaps, int bandRows,
                 BandPainter painter, std::vector<Groundwork> groundwork)
    : width_(width), height_(height), format_(format), mipmaps_(mipmaps),
      groundwork_(std::move(groundwork)), painter_(std::move(painter)),
      bandRows_(std::max(bandRows, 1)) {}

bool Texture::PaintStep(int pixels) {
    if (!painter_) return true;
    if (groundworkDone_ < groundwork_.size()) {
        if (groundwork_[groundworkDone_]()) ++groundworkDone_;
        return false;
    }
    // At 256 wide with 16 rows a band holds 4096 pixels, so a budget of 10000 paints two bands and
    // one of 100 still paints one.
    const long long bandPixels = static_cast<long long>(bandRows_) * std::max(width_, 1);
    PaintBands(static_cast<int>(std::max(1LL, pixels / bandPixels)));
    return !painter_;
}

void Texture::Paint() const {
    if (painter_) PaintBands(std::numeric_limits<int>::max());
}

void Texture::PaintBands(int bands) const {
    // The painter sets up whatever its groundwork would have; the steps left are not needed.
    groundwork_.clear();
    // Let go while painting: a painter that reads the picture sees the zeroed pixels, not
    // itself again.
    BandPainter painter = std::move(painter_);
    painter_ = nullptr;
    if (nextRow_ == 0) pixels_.assign(byteCount(), 0);
    for (; bands > 0 && nextRow_ < height_; --bands) {
        const int end = std::min(height_, nextRow_ + bandRows_);
        painter(pixels_, nextRow_, end);
        // Restores the full size in case the painter resized the vector.
        pixels_.resize(byteCount(), 0);
        nextRow_ = end;
    }
    if (nextRow_ < height_) painter_ = std::move(painter);
}

}  // namespace host

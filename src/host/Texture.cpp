#include "host/Texture.h"

namespace host {

bool Texture::PaintStep() {
    if (groundworkDone_ < groundwork_.size()) {
        if (groundwork_[groundworkDone_]()) ++groundworkDone_;
        return false;
    }
    Paint();
    return true;
}

void Texture::Paint() const {
    if (!painter_) return;
    // The painter sets up whatever its groundwork would have; the steps left are not needed.
    groundwork_.clear();
    // Let go first: a painter that reads the picture sees the zeroed pixels, not itself again.
    const Painter painter = std::move(painter_);
    painter_ = nullptr;
    pixels_.assign(byteCount(), 0);
    painter(pixels_);
    pixels_.resize(byteCount(), 0);
}

}  // namespace host

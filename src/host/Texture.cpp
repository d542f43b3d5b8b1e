#include "host/Texture.h"

namespace host {

void Texture::Paint() const {
    if (!painter_) return;
    // Let go first: a painter that reads the picture sees the zeroed pixels, not itself again.
    const Painter painter = std::move(painter_);
    painter_ = nullptr;
    pixels_.assign(byteCount(), 0);
    painter(pixels_);
    pixels_.resize(byteCount(), 0);
}

}  // namespace host

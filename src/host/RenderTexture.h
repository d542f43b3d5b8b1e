#pragma once
// An off-screen target a camera can draw into, then used as a material's texture (the mirror's
// reflection). The backend keeps the drawn picture on its side; it copies it into
// `colorTexture` only when `readBack` is set, since reading pixels back stalls the drawing.

#include <memory>
#include <string>

#include "host/Texture.h"

namespace host {

class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits)
        : width_(width > 0 ? width : 1),
          height_(height > 0 ? height : 1),
          depthBits_(depthBits > 0 ? depthBits : 0),
          colorTexture_(std::make_shared<Texture>(width_, height_, Texture::Format::RGBA32)) {}

    std::string name;
    bool isPowerOfTwo = false;
    bool readBack = false;

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }  // 0: no depth buffer
    const std::shared_ptr<Texture>& colorTexture() const { return colorTexture_; }

private:
    int width_;
    int height_;
    int depthBits_;
    std::shared_ptr<Texture> colorTexture_;
};

}  // namespace host

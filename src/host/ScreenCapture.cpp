/*
 * Makes a picture of the asked size, lets the installed reader or a plain triplet-by-triplet fill
 * write its pixels, and applies it once after that, so the applied picture holds them.
 */
#include "host/ScreenCapture.h"

namespace host {

std::shared_ptr<Texture> ScreenCapture::CaptureScreen(int width, int height) const {
    auto texture = std::make_shared<Texture>(width > 0 ? width : 1, height > 0 ? height : 1,
                                             Texture::Format::RGB24, false);
    if (reader_) {
        reader_(*texture);
    } else {
        auto& px = texture->pixels();
        for (size_t i = 0; i + 2 < px.size(); i += 3) {
            px[i] = plainColor[0];
            px[i + 1] = plainColor[1];
            px[i + 2] = plainColor[2];
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace host

#pragma once
// Reads the drawn screen into a picture. The backend installs the reader (it owns the pixels);
// without one, as when running headless, the picture is a plain colour of the asked size.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/Texture.h"

namespace host {

class World;

class ScreenCapture {
public:
    // Fills the texture from the last drawn frame, from the bottom-left corner; parts beyond
    // the screen stay as they are.
    using Reader = std::function<void(Texture& into)>;

    explicit ScreenCapture(World&) {}

    void SetReader(Reader reader) { reader_ = std::move(reader); }
    bool hasReader() const { return static_cast<bool>(reader_); }

    // A 24-bit picture of width x height (at least 1 x 1), without mipmaps, already applied.
    std::shared_ptr<Texture> CaptureScreen(int width, int height) const;

    // What a capture without a reader shows.
    std::array<std::uint8_t, 3> plainColor{64, 64, 64};

private:
    Reader reader_;
};

}  // namespace host

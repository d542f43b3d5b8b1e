#pragma once
// GL textures for the host's pictures, uploaded the first time they are drawn and again when
// their version moves on; entries whose picture is gone are freed by Sweep.

#include <memory>
#include <unordered_map>

#include "platform/shared/GlObject.h"

namespace host {
class Texture;
}

namespace desktop {

class TextureCache {
public:
    // The GL name for the picture; a plain white texel for none, or for one whose pixels do
    // not fill its size (drawing it would read past them).
    GLuint Get(const std::shared_ptr<host::Texture>& texture);
    GLuint white();
    void Sweep();

    // Sends a picture's pixels to `texture` (already made), with mipmaps when it asks.
    static void Upload(GLuint texture, const host::Texture& picture);
    // Whether the picture holds all the pixels its size says.
    static bool Whole(const host::Texture& picture);

private:
    struct Entry {
        std::weak_ptr<host::Texture> source;
        unsigned version = 0;
        GlTexture texture;
    };
    std::unordered_map<const host::Texture*, Entry> entries_;
    GlTexture white_;
};

}  // namespace desktop

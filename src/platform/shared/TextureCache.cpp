/*
 * Maps each host picture to a GL texture that is made and filled on demand. Get looks a picture up
 * by its address, uploads it through Upload when the entry is new or stale, and falls back to the
 * one-texel white texture when there is nothing drawable. Entries hold the picture weakly, so the
 * cache never keeps one alive. These calls need a current GL context.
 */
#include "platform/shared/TextureCache.h"

#include <cstdint>

#include "host/Texture.h"

namespace desktop {

// The positive checks come first so that the casts to size_t cannot turn a negative size into a
// huge one, and the product is taken in size_t so that it does not overflow int. A 2 by 2 picture
// of three channels needs 12 bytes.
bool TextureCache::Whole(const host::Texture& picture) {
    return picture.width() > 0 && picture.height() > 0 &&
           picture.pixels().size() >= static_cast<size_t>(picture.width()) *
                                          static_cast<size_t>(picture.height()) *
                                          static_cast<size_t>(picture.channels());
}

void TextureCache::Upload(GLuint texture, const host::Texture& picture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // RGB rows are tightly packed: 5 pixels take 15 bytes, where GL's default alignment of 4 would
    // step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgb = picture.format() == host::Texture::Format::RGB24;
    // Rows are stored bottom first, which is where GL starts too.
    glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, picture.width(), picture.height(), 0,
                 rgb ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (picture.mipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

GLuint TextureCache::white() {
    if (!white_) {
        white_ = GlTexture::Make();
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        glBindTexture(GL_TEXTURE_2D, white_.id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_.id();
}

GLuint TextureCache::Get(const std::shared_ptr<host::Texture>& texture) {
    if (!texture || !Whole(*texture)) return white();
    const host::Texture& picture = *texture;
    Entry& e = entries_[&picture];
    // A new picture, one made where a freed one lived, or changed pixels.
    if (!e.texture || e.source.lock() != texture || e.version != picture.version()) {
        // A changed picture is uploaded again into the same GL name.
        if (!e.texture) e.texture = GlTexture::Make();
        e.source = texture;
        e.version = picture.version();
        Upload(e.texture.id(), picture);
    }
    return e.texture.id();
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace desktop

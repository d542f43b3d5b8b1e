/*
 * Keeps one set of GL objects per render texture and rebuilds it when the texture behind a key
 * turns out to be a different one. Get is the way in: Spare, Swap and ReadBack go through it, so
 * they work on a target that exists. A spare is filled by the caller and exchanged with the shown
 * picture by Swap, which copies no pixels. Making a picture and reading one back both leave
 * framebuffer 0 bound, so a caller binds its own target afterwards.
 */
#include "platform/shared/RenderTargetCache.h"

#include "host/RenderTexture.h"
#include "platform/shared/TextureCache.h"

namespace desktop {
namespace {

void MakePicture(int width, int height, int depthBits, GlFramebuffer& framebuffer,
                 GlTexture& color, GlRenderbuffer& depth) {
    framebuffer = GlFramebuffer::Make();
    color = GlTexture::Make();
    glBindTexture(GL_TEXTURE_2D, color.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
    if (depthBits > 0) {
        depth = GlRenderbuffer::Make();
        glBindRenderbuffer(GL_RENDERBUFFER, depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.id());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

RenderTargetCache::Target& RenderTargetCache::Get(
    const std::shared_ptr<host::RenderTexture>& texture) {
    Target& t = targets_[texture.get()];
    // The map is keyed by address, which a new render texture can take over from a freed one; the
    // weak pointer tells them apart, and the old target is then replaced.
    if (t.framebuffer && t.source.lock() == texture) return t;
    t = Target{};
    t.source = texture;
    t.width = texture->width();
    t.height = texture->height();
    MakePicture(t.width, t.height, texture->depthBits(), t.framebuffer, t.color, t.depth);
    return t;
}

GLuint RenderTargetCache::Spare(const std::shared_ptr<host::RenderTexture>& texture) {
    Target& t = Get(texture);
    if (!t.spareFramebuffer)
        MakePicture(t.width, t.height, texture->depthBits(), t.spareFramebuffer, t.spareColor,
                    t.spareDepth);
    return t.spareFramebuffer.id();
}

void RenderTargetCache::Swap(const std::shared_ptr<host::RenderTexture>& texture) {
    // Spare must have been called first: swapping in an empty framebuffer would make the next Get
    // start the target afresh.
    Target& t = Get(texture);
    std::swap(t.framebuffer, t.spareFramebuffer);
    std::swap(t.color, t.spareColor);
    std::swap(t.depth, t.spareDepth);
}

void RenderTargetCache::ReadBack(const std::shared_ptr<host::RenderTexture>& texture) {
    if (!texture || !texture->readBack) return;
    Target& t = Get(texture);
    host::Texture& picture = *texture->colorTexture();
    // The read writes width x height x 4 bytes, 131072 for 256 by 128, so size and format must
    // match exactly.
    if (picture.format() != host::Texture::Format::RGBA32 || picture.width() != t.width ||
        picture.height() != t.height || !TextureCache::Whole(picture))
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.id());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    picture.Apply();
}

void RenderTargetCache::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.source.expired())
            it = targets_.erase(it);
        else
            ++it;
    }
}

}  // namespace desktop

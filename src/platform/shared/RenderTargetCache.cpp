#include "platform/shared/RenderTargetCache.h"

#include "host/RenderTexture.h"
#include "platform/shared/TextureCache.h"

namespace desktop {

RenderTargetCache::Target& RenderTargetCache::Get(
    const std::shared_ptr<host::RenderTexture>& texture) {
    Target& t = targets_[texture.get()];
    if (t.framebuffer && t.source.lock() == texture) return t;
    t = Target{};
    t.source = texture;
    t.width = texture->width();
    t.height = texture->height();
    t.framebuffer = GlFramebuffer::Make();
    t.color = GlTexture::Make();
    glBindTexture(GL_TEXTURE_2D, t.color.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.id(), 0);
    if (texture->depthBits() > 0) {
        t.depth = GlRenderbuffer::Make();
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  t.depth.id());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void RenderTargetCache::ReadBack(const std::shared_ptr<host::RenderTexture>& texture) {
    if (!texture || !texture->readBack) return;
    Target& t = Get(texture);
    host::Texture& picture = *texture->colorTexture();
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

/*
 * Turns the interface's draw list into batches of triangles and draws them with two programs, one
 * for pictures and one for glyphs. Draw loads the font, makes the atlas texture, has Build fill
 * the mesh through AddImage and AddText, uploads the glyphs baked on the way and then issues a
 * draw per batch. Laid-out texts are kept between frames and tied to the atlas generation, because
 * their quads hold atlas coordinates. PreparePictures and PrepareGlyphs do the slow painting and
 * baking ahead of time, within a budget, on the same texture cache and atlas.
 */
#include "platform/shared/UiRenderer.h"

#include <algorithm>

#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Log.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "host/World.h"
#include "platform/shared/GlProgram.h"
#include "platform/shared/TextureCache.h"
#include "platform/shared/Utf8.h"

namespace desktop {
namespace {

// Reads the enum value as row * 3 + column, so it must lie in 0 to 8. Value 5 is row 1, column 2,
// which gives {1, 0.5}: right, middle.
host::Vec2 AlignmentOf(host::Text::Alignment a) {
    const int i = static_cast<int>(a);
    const float across[3] = {0.0f, 0.5f, 1.0f};
    const float up[3] = {1.0f, 0.5f, 0.0f};  // upper, middle, lower rows of the enum
    return {across[i % 3], up[i / 3]};
}

// Where a radial fill starts, in degrees counterclockwise from the right.
float RadialStart(host::Image::FillOrigin origin) {
    switch (origin) {
        case host::Image::FillOrigin::Left:
            return 180.0f;
        case host::Image::FillOrigin::Right:
            return 0.0f;
        case host::Image::FillOrigin::Top:
            return 90.0f;
        case host::Image::FillOrigin::Bottom:
            break;
    }
    return 270.0f;
}

}  // namespace

// The programs and the texture cache are held by reference and must outlive the renderer; the font
// source is owned.
UiRenderer::UiRenderer(GlProgram& pictures, GlProgram& texts, TextureCache& textures,
                       std::unique_ptr<host::FontSource> font)
    : pictures_(pictures), texts_(texts), textures_(textures), font_(std::move(font)) {}

void UiRenderer::EnsureFont(host::Log& log) {
    if (fontTried_) return;
    // Set before loading, so that a font that fails is tried and logged once and not in every
    // frame.
    fontTried_ = true;
    std::string error;
    if (!atlas_.Load(*font_, error)) log.Write("Interface texts are not drawn: " + error);
}

void UiRenderer::AddImage(const host::Image& image, const host::Interface::DrawItem& item) {
    // Without a sprite the cache returns its white texel, so the rectangle shows the plain item
    // colour.
    const std::uint32_t texture =
        textures_.Get(image.sprite ? image.sprite->texture : std::shared_ptr<host::Texture>{});
    if (image.type == host::Image::Type::Filled &&
        image.fillMethod == host::Image::FillMethod::Radial360) {
        if (image.fillAmount() <= 0.0f) return;
        // A clockwise fill of 0.25 sweeps -90 degrees; starting from the top at 90 it ends at 0
        // and covers the upper right quarter.
        const float sweep = 360.0f * image.fillAmount() * (image.fillClockwise ? -1.0f : 1.0f);
        mesh_.AddSector(texture, item.clip, item.drawRect, item.uv, item.color,
                        RadialStart(image.fillOrigin), sweep);
        return;
    }
    mesh_.AddQuad(texture, item.clip, item.drawRect, item.uv.min, item.uv.max(), item.color);
}

void UiRenderer::AddText(const host::Text& text, const host::Interface::DrawItem& item,
                         float scale) {
    // Returning before the entry is marked as seen lets Build drop the layout of a text that has
    // become empty.
    if (text.text.empty() || !atlas_.loaded()) return;
    LaidText& laid = laid_[&text];
    laid.seen = true;
    const float pixelSize = static_cast<float>(text.fontSize) * scale;
    const host::Vec2 align = AlignmentOf(text.alignment);
    // Laying out is the costly part, and most texts stay as they are from frame to frame.
    if (laid.text != text.text || laid.pixelSize != pixelSize || !(laid.box == item.rect) ||
        laid.align != align || laid.generation != atlas_.generation()) {
        laid.text = text.text;
        laid.pixelSize = pixelSize;
        laid.box = item.rect;
        laid.align = align;
        laid.quads = TextLayout::Lay(atlas_, text.text, pixelSize, item.rect, align);
        laid.generation = atlas_.generation();
    }
    // The quads give the atlas corners top-left and bottom-right, while AddQuad wants bottom-left
    // and top-right, so the v values change places: (0.1, 0.2) and (0.3, 0.4) become (0.1, 0.4)
    // and (0.3, 0.2).
    for (const TextLayout::Quad& q : laid.quads)
        mesh_.AddQuad(atlasTexture_.id(), item.clip, q.rect, {q.uvMin.x, q.uvMax.y},
                      {q.uvMax.x, q.uvMin.y}, item.color, UiMesh::Kind::Text);
}

void UiRenderer::Build(const std::vector<host::Interface::CanvasLayer>& layers) {
    mesh_.Clear();
    // Marks every layout unseen, lets AddText mark those in use and erases the rest below. The
    // keys of texts that are gone are only compared as addresses, never followed.
    for (auto& [text, laid] : laid_) laid.seen = false;
    for (const auto& layer : layers) {
        const float scale = layer.canvas ? layer.canvas->scaleFactor() : 1.0f;
        for (const auto& item : layer.items) {
            if (const auto* image = dynamic_cast<const host::Image*>(item.graphic))
                AddImage(*image, item);
            else if (const auto* text = dynamic_cast<const host::Text*>(item.graphic))
                AddText(*text, item, scale);
        }
    }
    for (auto it = laid_.begin(); it != laid_.end();)
        it = it->second.seen ? std::next(it) : laid_.erase(it);
}

void UiRenderer::UploadAtlas() {
    if (!atlasTexture_) {
        atlasTexture_ = GlTexture::Make();
        glBindTexture(GL_TEXTURE_2D, atlasTexture_.id());
        // Reserves storage without contents; the rows are filled from the atlas's pixels below.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    int first = 0, end = 0;
    // The range is half open: 10 and 14 send four rows, starting 10 * size bytes into the pixels.
    // An empty range sends nothing.
    atlas_.TakeDirtyRows(first, end);
    if (end <= first) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, first, atlas_.size(), end - first, GL_RED, GL_UNSIGNED_BYTE,
        atlas_.pixels().data() + static_cast<size_t>(first) * static_cast<size_t>(atlas_.size()));
}

bool UiRenderer::PreparePictures(const host::Scene& scene, int pixels,
                                 std::chrono::steady_clock::time_point until) {
    std::vector<host::Image*> images;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren(images, true);
    std::vector<std::shared_ptr<host::Texture>> pictures;
    for (const host::Image* image : images)
        if (image->sprite && image->sprite->texture) pictures.push_back(image->sprite->texture);
    pictures.insert(pictures.end(), scene.paintedAhead().begin(), scene.paintedAhead().end());
    for (const auto& picture : pictures) {
        // A picture that is already painted passes straight through and costs no budget, so one
        // shared by several images is painted once.
        while (!picture->painted()) {
            // Steps of groundwork and bands of painting, until the pixels or the time run out.
            if (pixels <= 0 || std::chrono::steady_clock::now() >= until) return false;
            const int rows = picture->rowsPainted();
            // Handed to the GL once whole.
            if (picture->PaintStep(1)) textures_.Get(picture);
            // Charges the rows this step finished: 16 rows of a picture 512 wide take 8192 off the
            // budget. Steps that finish no row cost nothing here, so only the clock limits them.
            pixels -= (picture->rowsPainted() - rows) * picture->width();
        }
    }
    return true;
}

bool UiRenderer::PrepareGlyphs(host::World& world, const host::Scene& scene, int glyphs,
                               std::chrono::steady_clock::time_point until) {
    std::vector<host::Text*> texts;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren(texts, true);
    EnsureFont(world.log());
    // Without a font there is nothing to bake, so this counts as done; false would keep the caller
    // asking for work that cannot finish.
    if (!atlas_.loaded()) return true;
    for (const host::Text* text : texts)
        for (const char32_t c : Utf8::Decode(text->text)) {
            if (atlas_.Holds(c)) continue;
            // Checked before baking and only for characters the atlas lacks. With a budget of 2,
            // the third missing one ends the call with false, and a later call skips those already
            // held.
            if (glyphs-- == 0 || std::chrono::steady_clock::now() >= until) return false;
            atlas_.Get(c);
        }
    return true;
}

// Leaves blending and the scissor test off and depth writes on, but depth testing and culling stay
// disabled, so whatever draws next must enable what it needs.
void UiRenderer::Draw(host::World& world, const std::vector<host::Interface::CanvasLayer>& layers,
                      int screenWidth, int screenHeight, DrawStats& stats) {
    if (layers.empty()) return;
    EnsureFont(world.log());
    // The atlas texture must exist before its name goes into the batches.
    UploadAtlas();
    // Remembered so that a change during Build, which makes coordinates already in the mesh stale,
    // can be noticed.
    const unsigned generation = atlas_.generation();
    Build(layers);
    // A full atlas started over while this frame's texts were laid out: lay them all out
    // again on the fresh atlas, which now has room for them.
    if (atlas_.generation() != generation) Build(layers);
    // Glyphs baked during Build must reach the texture before the draws below sample it.
    UploadAtlas();
    if (mesh_.vertices().empty()) return;

    if (!vao_) {
        vao_ = GlVertexArray::Make();
        vertices_ = GlBuffer::Make();
        glBindVertexArray(vao_.id());
        // The buffer must be bound before the attribute pointers are set, as each pointer records
        // the buffer bound at that moment. Growing the storage later keeps the buffer's name, so
        // the vertex array stays valid.
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
        const GLsizei stride = sizeof(UiMesh::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(UiMesh::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(UiMesh::Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(UiMesh::Vertex, color)));
    }
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    const size_t bytes = mesh_.vertices().size() * sizeof(UiMesh::Vertex);
    if (bytes > vertexCapacity_) {
        // Doubling leaves room to grow: a frame of 10,000 bytes reserves 20,000, and later frames
        // up to that size reuse the storage.
        vertexCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), mesh_.vertices().data());

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over 0 leaves 0.5, where
    // the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, screenWidth, screenHeight);
    // Uniforms belong to a program and are set on the one in use, so each program is made current
    // and given its own values.
    for (GlProgram* program : {&pictures_, &texts_}) {
        program->Use();
        glUniform2f(program->Uniform("uScreen"), static_cast<float>(screenWidth),
                    static_cast<float>(screenHeight));
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
    const GlProgram* current = nullptr;
    for (const UiMesh::Batch& b : mesh_.batches()) {
        const GlProgram& program = b.kind == UiMesh::Kind::Text ? texts_ : pictures_;
        if (current != &program) {
            program.Use();
            current = &program;
        }
        // Rounds outwards so that partly covered edge pixels are kept: 10.4 to 20.2 becomes 10 to
        // 21, a width of 11. The size is held at zero or more because glScissor rejects negative
        // ones.
        const host::Vec2 lo = glm::floor(b.clip.min);
        const host::Vec2 hi = glm::ceil(b.clip.max());
        const host::Vec2 size = glm::max(hi - lo, host::Vec2(0.0f));
        glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(size.x),
                  static_cast<GLsizei>(size.y));
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask, so leaving it off would break the next clear.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace desktop

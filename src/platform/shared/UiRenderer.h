#pragma once
// Draws the interface over the 3D picture: every active canvas from the interface's draw
// list, bottom to top. Images show their sprite (or plain colour) times colour and state tint;
// radial fills are cut here; texts are laid out in the interface font, whose glyphs are baked
// the first time they are shown. One draw per run of items sharing a texture and clip.

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Interface.h"
#include "platform/shared/DrawStats.h"
#include "platform/shared/GlObject.h"
#include "platform/shared/GlyphAtlas.h"
#include "platform/shared/TextLayout.h"
#include "platform/shared/UiMesh.h"

namespace host {
class Image;
class Log;
class Scene;
class Text;
class World;
}  // namespace host

namespace desktop {

class GlProgram;
class TextureCache;

class UiRenderer {
public:
    // `font` offers the interface font, read on first use.
    UiRenderer(GlProgram& pictures, GlProgram& texts, TextureCache& textures,
               std::unique_ptr<host::FontSource> font);

    // Draws `layers`, the interface's draw list or what of it shows.
    void Draw(host::World& world, const std::vector<host::Interface::CanvasLayer>& layers,
              int screenWidth, int screenHeight, DrawStats& stats);
    // Paints pictures painted on first use that `scene` will show (its images', shown or
    // hidden, and those it was handed to paint ahead), in steps of a picture's groundwork and
    // bands of rows, while fewer than about `pixels` pixels are painted and `until` has not
    // come; bakes up to `glyphs` of the characters its texts hold, while `until` has not come:
    // a scene being built then shows without doing either. A step begins only before
    // `until`, so the last may end a little after it. True once nothing is left.
    bool PreparePictures(const host::Scene& scene, int pixels,
                         std::chrono::steady_clock::time_point until);
    bool PrepareGlyphs(host::World& world, const host::Scene& scene, int glyphs,
                       std::chrono::steady_clock::time_point until);
    // The font, loaded on first use; empty until then or when none was found.
    GlyphAtlas& atlas() { return atlas_; }

private:
    struct LaidText {
        std::string text;
        float pixelSize = 0.0f;
        host::Rect box;
        host::Vec2 align{0.0f};
        unsigned generation = 0;
        std::vector<TextLayout::Quad> quads;
        bool seen = false;
    };

    void EnsureFont(host::Log& log);
    void Build(const std::vector<host::Interface::CanvasLayer>& layers);
    void AddImage(const host::Image& image, const host::Interface::DrawItem& item);
    void AddText(const host::Text& text, const host::Interface::DrawItem& item, float scale);
    void UploadAtlas();

    GlProgram& pictures_;
    GlProgram& texts_;
    TextureCache& textures_;
    std::unique_ptr<host::FontSource> font_;
    bool fontTried_ = false;
    GlyphAtlas atlas_;
    GlTexture atlasTexture_;
    UiMesh mesh_;
    GlVertexArray vao_;
    GlBuffer vertices_;
    size_t vertexCapacity_ = 0;
    std::unordered_map<const host::Text*, LaidText> laid_;
};

}  // namespace desktop

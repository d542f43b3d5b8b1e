#pragma once
// Draws the 3D world for each camera: the renderers on the layers in its culling mask that lie
// in its view, lit per pixel, then particles. Before a camera draws an object the object's
// pre-draw hooks run (the mirror renders its reflection there), so those nested renders are
// done before this camera binds its target. A mirror looks its reflection up by screen
// position, so a reflection rendered from its hook draws only the part of the picture the
// mirror covers on screen, and only what lies in that part of the view. Renderers that share a mesh
// and a material become one draw, however many there are (copies of a small mesh placed into one
// mesh, others instanced); opaque batches draw first, near to far, blended ones after, far to near.

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/Math.h"
#include "platform/shared/DrawStats.h"
#include "platform/shared/GlObject.h"
#include "platform/shared/GpuMesh.h"

namespace host {
class Camera;
class Light;
class Material;
class ParticleEffect;
class RenderTexture;
class Renderer;
class World;
}  // namespace host

namespace desktop {

class GlProgram;
class MeshCache;
class PlacedCopies;
class RenderTargetCache;
class ShaderLibrary;
class TextureCache;

class SceneRenderer {
public:
    SceneRenderer(ShaderLibrary& shaders, TextureCache& textures, RenderTargetCache& targets,
                  MeshCache& meshes, PlacedCopies& placed);
    ~SceneRenderer();

    // What cameras without a target texture draw into: the window's framebuffer (0), or a
    // smaller picture that is stretched over it afterwards.
    struct Screen {
        GLuint framebuffer = 0;
        int width = 1;
        int height = 1;
    };
    void SetScreen(const Screen& screen);

    // Draws every running camera in increasing depth.
    void DrawCameras(host::World& world, DrawStats& stats);
    // Draws one camera now, into its target texture or the screen.
    void DrawCamera(host::World& world, host::Camera& camera, DrawStats& stats);

private:
    // What the world holds to draw, gathered once per frame and reused by nested renders.
    struct Gathered {
        std::vector<host::Renderer*> renderers;
        std::vector<host::Light*> lights;
        std::vector<host::ParticleEffect*> effects;
    };
    enum class Program { Lit, Hair, Unlit, Mirror };
    // The lights a camera's lit surfaces get, brightest first.
    struct LightSet {
        int count = 0;  // lit at all, the first `pixel` of them per pixel
        int pixel = 0;
        host::Vec4 vectors[4]{};
        host::Vec4 colors[4]{};
        host::Vec3 keyColor{0.0f};
        host::Vec3 ambient{0.0f};
        int directional = 0;  // how many of the first lights are directional
    };
    struct Batch {
        const GpuMesh* mesh = nullptr;
        const host::Material* material = nullptr;
        Program program = Program::Lit;
        bool textured = false;
        bool blended = false;
        float length = 1.0f;
        float distance = 0.0f;  // of the nearest copy, for ordering
        std::vector<GpuMesh::Instance> instances;
        bool placed = false;  // `mesh` holds every copy, drawn once in place
        size_t offset = 0;    // bytes into the instance buffer
    };
    struct CameraView {
        host::Mat4 viewProjection{1.0f};
        host::Vec3 position{0.0f};
        host::Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
        host::Vec4 planes[6];
        int mask = -1;
        int camera = 0;  // instance number
        host::Vec4 viewport{0.0f};
        const host::RenderTexture* target = nullptr;
        bool scissored = false;
        host::Vec4 scissor{0.0f};  // x, y, width, height in the target's pixels
    };
    // The part of the view, in normalised device x and y (min, max), that a mirror drawn by
    // the current camera covers, and the picture it looks its reflection up in.
    struct Focus {
        const host::RenderTexture* target = nullptr;
        host::Vec4 area{-1.0f, -1.0f, 1.0f, 1.0f};
    };
    // Scratch kept per nesting level, so a nested render does not clobber its caller's.
    struct Visible {
        host::Renderer* renderer;
        float distance;  // from the camera to the centre of its bounds
    };
    struct Scratch {
        std::vector<Visible> visible;
        std::vector<Batch> batches;
        std::vector<GpuMesh::Instance> instanceData;
        std::vector<host::Vec4> particleData;
    };

    void Gather(host::World& world, Gathered& out) const;
    CameraView ViewOf(const host::Camera& camera, int width, int height) const;
    // Where `renderer`, drawn by `view`, looks a reflection up by screen position; no target
    // when it does not.
    Focus FocusOf(const CameraView& view, const host::Renderer& renderer) const;
    // Narrows the view to the focus when the view draws into the focus's picture.
    void Narrow(CameraView& view, const host::Camera& camera) const;
    // Whether the renderer's bounds reach into the view, and how far their centre is.
    bool InView(const CameraView& view, const host::Renderer& renderer, float& distance) const;
    void BuildBatches(Scratch& s);
    // Puts the copies of small meshes in place and the rest into the instance buffer.
    void PackInstances(const CameraView& view, Scratch& s);
    void BindTarget(host::Camera& camera, const CameraView& view);
    LightSet LightsFor(host::World& world, const CameraView& view, const Gathered& scene) const;
    void SetFrameUniforms(GlProgram& program, Program kind, const CameraView& view,
                          const LightSet& lights);
    void SetMaterialUniforms(GlProgram& program, const Batch& batch, const CameraView& view,
                             const LightSet& lights);
    GLuint TextureOf(const host::Material& material, const char* property, const CameraView& view);
    GlProgram& ProgramOf(const Batch& batch, const LightSet& lights);
    void DrawBatches(host::World& world, const CameraView& view, Scratch& s, const Gathered& scene,
                     DrawStats& stats);
    void DrawParticles(const CameraView& view, Scratch& s, const Gathered& scene, DrawStats& stats);

    ShaderLibrary& shaders_;
    TextureCache& textures_;
    RenderTargetCache& targets_;
    MeshCache& meshes_;
    PlacedCopies& placed_;
    std::shared_ptr<host::Material> fallback_;
    Screen screen_;
    Gathered frame_;
    bool inFrame_ = false;
    bool shaderFailureLogged_ = false;
    int depth_ = 0;
    Focus focus_;
    std::vector<Scratch> scratch_;
    GlBuffer instanceBuffer_;
    size_t instanceCapacity_ = 0;
    GlVertexArray particleVao_;
    GlBuffer particleCorners_;
    GlBuffer particleBuffer_;
    size_t particleCapacity_ = 0;
};

}  // namespace desktop
